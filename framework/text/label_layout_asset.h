#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/scriptable_object.h"

namespace tl {

/// A local position and a size for the label of that name.
struct LabelLayoutRecord {
  std::string name;
  float x = 0, y = 0, z = 0, width = 0, height = 0;

  static void Describe(Type<LabelLayoutRecord>& type);
};

/// The places of the labels that do not simply fill what they are on.
class LabelLayoutAsset : public ScriptableObject {
 public:
  std::vector<LabelLayoutRecord> Records;

  /// The resource "text/label_layouts"; none when it is missing.
  static AssetRef<LabelLayoutAsset> Instance();

  void SetRecords(const std::map<std::string, LabelLayoutRecord>& layouts);

  static void Describe(Type<LabelLayoutAsset>& type);
};

}  // namespace tl
