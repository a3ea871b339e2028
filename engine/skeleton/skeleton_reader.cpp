/*
 * Builds skeleton data from a parsed file in a single pass. Names are resolved to indices as they
 * are met, so each section has to be read after those it refers to: bones, then slots, then skins
 * and animations. The setup pose grows alongside the bones and slots and so shares their indices.
 */
#include "engine/skeleton/skeleton_reader.h"

#include "engine/core/codec.h"
#include "engine/render/sprite.h"

namespace tl {
namespace {

// `V` follows from the fallback unless it is given: 0.0f reads a float, while a string literal
// needs `std::string` spelt out.
template <class V>
V ValueOr(const Node& node, std::string_view key, V fallback) {
  const Node* value = node.Find(key);
  return value ? ReadValue<V>(*value) : fallback;
}

class SkeletonReader {
 public:
  explicit SkeletonReader(const Node& root) {
    root.ExpectKeys({"art", "bones", "slots", "skins", "animations"});
    // Read before the slots and skins, whose sprite paths are built from it.
    artFolder_ = ValueOr<std::string>(root, "art", "art");
    for (const Node& node : EntriesUnder(root, "bones")) AddBone(node);
    for (const Node& node : EntriesUnder(root, "slots")) AddSlot(node);
    for (const Node& node : EntriesUnder(root, "skins")) AddSkin(node);
    for (const Node& node : EntriesUnder(root, "animations")) {
      data.animations.push_back(ReadAnimation(node, data));
    }
  }

  SkeletonDataAsset data;

 private:
  std::optional<std::size_t> BoneUnder(const Node& node, std::string_view key) const {
    const Node* name = node.Find(key);
    if (!name) return std::nullopt;
    // Searches the bones added so far. A parent must therefore stand earlier in the file, which
    // `Skeleton::PlaceBones` relies on.
    return ResolveName(data.bones, name->AsText(), "bone", *name);
  }

  AssetRef<Sprite> ReadSprite(const Node& node) const {
    const Node* name = node.Find("sprite");
    // An explicit null means no picture, whereas a missing key falls back to the entry's own name.
    if (name && name->IsNull()) return nullptr;
    std::string path = name ? name->AsText() : node.Key();
    // A bare name is sought in the art folder, so `arm` becomes `art/arm` by default; a name with
    // a slash is taken as a full path.
    if (path.find('/') == path.npos) path = artFolder_ + '/' + path;
    AssetRef<Sprite> sprite = Resources::Load<Sprite>(path);
    if (!sprite) node.Fail("cannot load '" + path + "'");
    return sprite;
  }

  // Leaves the check of keys to its callers, because a slot keeps its own attachment's keys among
  // the slot's.
  Attachment ReadAttachment(const Node& node) const {
    Attachment attachment{node.Key(), ReadSprite(node), ValueOr(node, "at", Vector2{}),
                          std::nullopt, ValueOr(node, "turn", 0.0f)};
    if (const Node* size = node.Find("size")) attachment.size = ReadValue<Vector2>(*size);
    return attachment;
  }

  Attachment ReadLoneAttachment(const Node& node) const {
    node.ExpectKeys({"sprite", "at", "size", "turn"});
    return ReadAttachment(node);
  }

  void AddBone(const Node& node) {
    node.ExpectKeys({"parent", "at"});
    data.bones.push_back({node.Key(), BoneUnder(node, "parent"), ValueOr(node, "at", Vector2{})});
    // One neutral bone pose for each bone, to keep the two lists in step.
    data.setupPose.bones.emplace_back();
  }

  void AddSlot(const Node& node) {
    node.ExpectKeys({"bone", "color", "hidden", "others", "sprite", "at", "size", "turn"});
    // The slot's own attachment goes in first, as index 0 is what skins and replaced sprites stand
    // in for.
    SlotData slot{node.Key(), BoneUnder(node, "bone"), {ReadAttachment(node)}};
    for (const Node& other : EntriesUnder(node, "others")) {
      slot.attachments.push_back(ReadLoneAttachment(other));
    }
    data.slots.push_back(std::move(slot));
    // A hidden slot still has its attachments, and an animation can show it by setting an index
    // from 0 up.
    data.setupPose.slots.push_back({ValueOr(node, "color", Color::kWhite),
                                    ValueOr(node, "hidden", false) ? SlotPose::kHidden : 0});
  }

  void AddSkin(const Node& node) {
    // Sized for all slots, with gaps where the skin changes nothing, so that drawing can index it
    // by slot.
    Skin skin{node.Key(), std::vector<std::optional<Attachment>>(data.slots.size())};
    for (const Node& entry : node.AsMap()) {
      const std::size_t slot = ResolveName(data.slots, entry.Key(), "slot", entry);
      // The entry's key is the slot's name, so without `sprite` a skin's entry for `head` loads
      // `art/head`.
      skin.attachments[slot] = ReadLoneAttachment(entry);
    }
    data.skins.push_back(std::move(skin));
  }

  std::string artFolder_;
};

}  // namespace

// The data is a member of a temporary, so it is moved out and not copied.
SkeletonDataAsset ReadSkeleton(const Node& root) { return SkeletonReader(root).data; }

const std::vector<Node>& EntriesUnder(const Node& node, std::string_view key) {
  // Static, because the returned reference must outlive the call.
  static const std::vector<Node> kNone;
  const Node* map = node.Find(key);
  return map ? map->AsMap() : kNone;
}

}  // namespace tl
