/*
 * Turns the names of layers and sorting layers into numbers by their position in two lists. The
 * lists come from a settings asset, loaded at the first question and then held, with built-in
 * defaults if it cannot be loaded.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/assets/scriptable_object.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"

namespace tl {
namespace {

struct LayerSettings : ScriptableObject {
  // The position is the layer number, so "UI" has to stand at 5 to agree with `Layers::kUi`.
  std::vector<std::string> layers = {"Default", "", "", "", "", "UI"};
  std::vector<std::string> sortingLayers = {"Default"};  // back to front

  static void Describe(Type<LayerSettings>& type) {
    type.Field("layers", &LayerSettings::layers)
        .Field("sortingLayers", &LayerSettings::sortingLayers);
  }
};
REGISTER_TYPE(LayerSettings, ScriptableObject);

const LayerSettings& Settings() {
  static Static<AssetRef<LayerSettings>> settings;
  if (!*settings) *settings = Resources::Load<LayerSettings>("settings/layers");
  if (!*settings) *settings = MakeAsset<LayerSettings>();
  return **settings;
}

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  // Unused layers have empty names, so without the `empty()` test an empty name would find layer
  // 1.
  return found == names.end() || name.empty() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

int Layers::NameToLayer(std::string_view name) { return IndexOf(Settings().layers, name); }

int Layers::SortingLayerValue(std::string_view name) {
  const int index = IndexOf(Settings().sortingLayers, name);
  // With the list Back, Default, Front, the name Back gives 0 - 1 = -1 and Front gives 2 - 1 = 1.
  if (index >= 0) return index - IndexOf(Settings().sortingLayers, "Default");
  if (!name.empty()) Debug::LogError("unknown sorting layer '{}'", name);
  return 0;
}

}  // namespace tl
