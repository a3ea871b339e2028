/*
 * Loads the label layouts from their resource on first use, keeps them for later callers, and
 * names the fields under which they are read and written. `TextTables` indexes the records by
 * name.
 */
#include "framework/text/label_layout_asset.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"

namespace tl {
namespace {

Static<AssetRef<LabelLayoutAsset>> instance;

}  // namespace

void LabelLayoutRecord::Describe(Type<LabelLayoutRecord>& type) {
  type.Field("name", &LabelLayoutRecord::name)
      .Field("x", &LabelLayoutRecord::x)
      .Field("y", &LabelLayoutRecord::y)
      .Field("z", &LabelLayoutRecord::z)
      .Field("width", &LabelLayoutRecord::width)
      .Field("height", &LabelLayoutRecord::height);
}

REGISTER_TYPE(LabelLayoutAsset, ScriptableObject);
void LabelLayoutAsset::Describe(Type<LabelLayoutAsset>& type) {
  type.Field("Records", &LabelLayoutAsset::Records);
}

AssetRef<LabelLayoutAsset> LabelLayoutAsset::Instance() {
  // A failed load leaves `instance` empty, so the next call tries again. The records are logged
  // only when a load succeeds.
  if (!*instance) {
    *instance = Resources::Load<LabelLayoutAsset>("text/label_layouts");
    if (*instance) {
      Debug::Log("Label layouts: {}",
                 WriteJson(Codec<std::vector<LabelLayoutRecord>>::Write(instance->Records)));
    }
  }
  return *instance;
}

void LabelLayoutAsset::SetRecords(const std::map<std::string, LabelLayoutRecord>& layouts) {
  Records.clear();
  // The map's key is dropped and only `record.name` remains, so the two should agree. The records
  // end up sorted by key.
  for (const auto& [name, record] : layouts) Records.push_back(record);
}

}  // namespace tl
