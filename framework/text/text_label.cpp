/*
 * Builds a label under a parent and turns marked-up text into what the rich text component shows.
 * `Create` comes first, since the text, size and alignment calls use the label unchecked, while
 * the position and scale calls test for it. A text passes through the choice of alignment, which
 * strips its marker, and then through the expansion of colour tokens. Layouts come from the
 * `TextTables`, which must have loaded them before.
 */
#include "framework/text/text_label.h"

#include "engine/core/debug.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/scene/prefab.h"
#include "framework/text/font_table.h"
#include "framework/text/text_tables.h"
#include "framework/tools/object_tools.h"

namespace tl {
namespace {

constexpr std::string_view kLeftMarker = "[left]";
constexpr std::string_view kTokenOpening = "[#";

}  // namespace

void TextLabel::Create(const Ref<Transform>& parent) {
  const Ref<GameObject> prefab = Prefab::Load(PrefabPath);
  // The prefab is checked before it is instantiated, so a failure leaves no stray object under the
  // parent.
  if (!prefab || !prefab->GetComponent<TMP_Text>()) {
    throw DataError(PrefabPath + ": there is no such prefab with a text");
  }
  label_ = CommonTools::InstantiateUnder(prefab, parent)->GetComponent<TMP_Text>();
  FontTable::ApplyTmpFont(label_);
}

void TextLabel::ApplyLayout(const std::string& name) {
  const auto found = TextTables::Layouts().find(name);
  // A name without a layout leaves the label where it is and as large as it is.
  if (found == TextTables::Layouts().end()) return;
  const LabelLayoutRecord& layout = found->second;
  SetLocalPosition(layout.x, layout.y, layout.z);
  SetSize(layout.width, layout.height);
}

void TextLabel::SetSize(float width, float height) {
  label_->GetRectTransform()->SetSizeDelta({width, height});
}

Vector2 TextLabel::GetSize() const { return label_->GetRectTransform()->SizeDelta(); }

void TextLabel::SetText(const std::string& text) {
  // Every text sets the alignment anew, so a call to `SetAlignment` lasts only until the next
  // `SetText`.
  label_->text = ExpandTokens(ChooseAlignment(text));
}

std::string TextLabel::ChooseAlignment(const std::string& text) {
  const bool left = text.find(kLeftMarker) != text.npos;
  SetAlignment(left ? TextAlignmentOptions::Left : TextAlignmentOptions::Center);
  return ReplaceAll(text, kLeftMarker, "");
}

// Copies plain stretches and swaps each token for a tag: "a[#D1495B]b[#]c" becomes
// "a<color=#D1495B>b</color>c". What stands between the brackets is not checked.
std::string TextLabel::ExpandTokens(std::string_view text) {
  std::string expanded;
  while (true) {
    // Without an opening, the search for the bracket starts at npos and finds nothing either. One
    // test of `close` therefore covers both a text without tokens and a token that is never
    // closed; the rest is copied as it stands.
    const std::size_t open = text.find(kTokenOpening), close = text.find(']', open);
    expanded += text.substr(0, close == text.npos ? close : open);
    if (close == text.npos) return expanded;

    const std::size_t digits = open + kTokenOpening.size();
    const std::string inner(text.substr(digits, close - digits));
    const std::string tag = inner.empty() ? "</color>" : "<color=#" + inner + ">";
    Debug::Log("A label's token became {}", tag);
    expanded += tag;
    // Dropping everything up to the bracket shortens the text on each round, so the loop ends.
    text.remove_prefix(close + 1);
  }
}

void TextLabel::SetLocalPosition(float x, float y, float z) {
  if (label_) label_->GetRectTransform()->SetLocalPosition({x, y, z});
}

void TextLabel::SetLocalScale(float x, float y, float z) {
  if (label_) label_->GetRectTransform()->SetLocalScale({x, y, z});
}

Vector3 TextLabel::GetLocalPosition() const { return Read(&Transform::LocalPosition); }
Vector3 TextLabel::GetLocalScale() const { return Read(&Transform::LocalScale); }

// Takes the getter as a member pointer, so that position and scale share one check for a missing
// label.
Vector3 TextLabel::Read(Vector3 (Transform::*property)() const) const {
  if (label_) return (*label_->GetRectTransform().*property)();
  Debug::Log("The label has not been created");
  return Vector3::kZero;
}

}  // namespace tl
