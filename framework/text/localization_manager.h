#pragma once

#include <optional>

#include "framework/behaviour/ruvo_behaviour.h"
#include "framework/text/csv_table.h"

namespace tl {

/// A second, simpler source of texts: the one table "text/localization".
class LocalizationManager : public RuvoBehaviour {
 public:
  /// The one that woke last.
  static inline Static<Ref<LocalizationManager>> Instance;

  const CsvTable& Table() const { return table_.value(); }

  /// Empty for an unknown key. Throws std::out_of_range for an unknown column.
  std::string Get(const std::string& key, const std::string& column) const;
  std::string Get(const std::string& key) const;

 protected:
  void Awake() override;

 private:
  std::optional<CsvTable> table_;
};

}  // namespace tl
