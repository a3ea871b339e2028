/*
 * Looks up texts in a single table that is loaded on waking, by key and by column.
 */
#include "framework/text/localization_manager.h"

#include "engine/core/describe.h"
#include "framework/text/build_switches.h"
#include "framework/text/game_settings.h"
#include "framework/text/text_tables.h"

namespace tl {

REGISTER_TYPE(LocalizationManager, RuvoBehaviour);

void LocalizationManager::Awake() {
  RuvoBehaviour::Awake();
  *Instance = this;
  // Until this has run, `Table` and both forms of `Get` throw std::bad_optional_access.
  table_.emplace(Resources::Load<TextAsset>("text/localization"));
}

std::string LocalizationManager::Get(const std::string& key, const std::string& column) const {
  return Table().Get(key, column);
}

std::string LocalizationManager::Get(const std::string& key) const {
  // Without the single column, the columns must be headed by the member names of `LanguageId`,
  // such as "Japanese".
  return Get(key, BuildSwitches::SingleTextColumn ? TextTables::kTextColumn
                                                  : NameOf(GameSettings::CurrentLanguage()));
}

}  // namespace tl
