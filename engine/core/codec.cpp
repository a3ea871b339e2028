/*
 * Turns field values into nodes and back. The Decode and Encode overloads hold the form of each
 * plain type, and the generic Codec members forward to them. Vectors, rectangles, colours and
 * curve keys share ReadFloats and WriteFloats. Calls stored in files are different: they are
 * resolved by name to a registered method, a target and an optional argument, and copying one
 * redirects its object references.
 */
#include "engine/core/codec.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace tl {
namespace {

/// `[1, 2, 3]` into the first of `targets`; those beyond `least` may be left out.
void ReadFloats(const Node& node, std::size_t least, std::initializer_list<float*> targets) {
  const auto& items = node.AsList();
  if (items.size() < least || items.size() > targets.size()) {
    node.Fail(fmt::format("expected {} numbers, found {}", targets.size(), items.size()));
  }
  // Targets past the end of the list keep the value they had.
  for (std::size_t i = 0; i < items.size(); ++i) *targets.begin()[i] = items[i].AsFloat();
}

Node WriteFloats(std::initializer_list<float> values) {
  return Codec<std::vector<float>>::Write(values);
}

void Decode(const Node& node, bool& value) { value = node.AsBool(); }
Node Encode(bool value) { return Node(Node::Kind::Bool, value ? "true" : "false"); }

void Decode(const Node& node, int& value) { value = node.AsInt(); }
Node Encode(int value) { return Node(Node::Kind::Number, std::to_string(value)); }

void Decode(const Node& node, float& value) { value = node.AsFloat(); }
Node Encode(float value) {
  // Infinity and not-a-number become an empty node.
  return std::isfinite(value) ? Node(Node::Kind::Number, fmt::format("{}", value)) : Node();
}

void Decode(const Node& node, std::string& value) { value = node.AsText(); }
Node Encode(const std::string& value) { return Node(Node::Kind::Text, value); }

void Decode(const Node& node, Vector2& v) { ReadFloats(node, 2, {&v.x, &v.y}); }
Node Encode(Vector2 v) { return WriteFloats({v.x, v.y}); }

// [x, y] leaves z as it was.
void Decode(const Node& node, Vector3& v) { ReadFloats(node, 2, {&v.x, &v.y, &v.z}); }
Node Encode(Vector3 v) { return WriteFloats({v.x, v.y, v.z}); }

void Decode(const Node& node, Vector4& v) { ReadFloats(node, 4, {&v.x, &v.y, &v.z, &v.w}); }
Node Encode(Vector4 v) { return WriteFloats({v.x, v.y, v.z, v.w}); }

void Decode(const Node& node, Rect& r) { ReadFloats(node, 4, {&r.x, &r.y, &r.width, &r.height}); }
Node Encode(Rect r) { return WriteFloats({r.x, r.y, r.width, r.height}); }

// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
void Decode(const Node& node, Color& color) {
  // Set first so that a list of three numbers takes its alpha from here and not from the old
  // value.
  color = Color::kBlack;
  if (node.IsList()) return ReadFloats(node, 3, {&color.r, &color.g, &color.b, &color.a});
  // YAML takes an unquoted # as the start of a comment, which leaves no value.
  if (node.IsNull()) node.Fail("a colour that starts with # needs quotes");

  const std::string digits = node.AsText().size() == 7 ? node.AsText() + "FF" : node.AsText();
  const char* const end = digits.data() + digits.size();
  std::uint32_t rgba = 0;
  // from_chars stops at the first character that is no hex digit, so reaching the end proves that
  // all eight are.
  if (digits.size() != 9 || digits[0] != '#' ||
      std::from_chars(&digits[1], end, rgba, 16).ptr != end) {
    node.Fail(fmt::format("expected a colour, found '{}'", node.AsText()));
  }
  // For "#336699" rgba is 0x336699FF: byte(24) is 0x33, byte(8) is 0x99 and byte(0) is 0xFF.
  const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  color = Color32{byte(24), byte(16), byte(8), byte(0)}.ToColor();
}
Node Encode(Color c) { return WriteFloats({c.r, c.g, c.b, c.a}); }

void Decode(const Node& node, Color32& color) { color = Color32::From(ReadValue<Color>(node)); }
Node Encode(Color32 color) { return Encode(color.ToColor()); }

// A name from the table, or a list of keys [time, value, inTangent, outTangent].
void Decode(const Node& node, AnimationCurve& curve) {
  struct Shape {
    std::string_view name;
    float leaving, arriving;
  };
  // The numbers are the slopes at (0, 0) and (1, 1). In Evaluate, easeIn gives t * t, and
  // overshoot rises to 1.08 at t = 0.6 before it settles at 1.
  constexpr Shape kShapes[] = {{"linear", 1, 1},
                               {"easeIn", 0, 2},
                               {"easeOut", 2, 0},
                               {"easeInOut", 0, 0},
                               {"overshoot", 4.5f, 0}};
  curve.keys.clear();
  if (node.IsScalar()) {
    const Shape* shape = std::ranges::find(kShapes, node.AsText(), &Shape::name);
    if (shape == std::end(kShapes)) node.Fail(fmt::format("unknown curve '{}'", node.AsText()));
    curve.keys = {{0, 0, 0, shape->leaving}, {1, 1, shape->arriving, 0}};
    return;
  }
  for (const Node& item : node.AsList()) {
    Keyframe key;
    ReadFloats(item, 2, {&key.time, &key.value, &key.inTangent, &key.outTangent});
    // Equal times are refused too; the search in Evaluate needs the keys in order.
    if (curve && key.time <= curve.keys.back().time) item.Fail("the keys' times must rise");
    curve.keys.push_back(key);
  }
}
Node Encode(const AnimationCurve& curve) {
  Node node(Node::Kind::List);
  for (const Keyframe& key : curve.keys) {
    node.Append(WriteFloats({key.time, key.value, key.inTangent, key.outTangent}));
  }
  return node;
}

}  // namespace

// The overloads must stand above this template: lookup at instantiation does not reach later ones
// in an unnamed namespace.
template <class V>
void Codec<V>::Read(const Node& node, V& value, const ReadContext&) {
  Decode(node, value);
}

template <class V>
Node Codec<V>::Write(const V& value) {
  return Encode(value);
}

// Only the types listed here get a definition; a new plain type needs its Decode, its Encode and a
// line here.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<float>;
template struct Codec<std::string>;
template struct Codec<Vector2>;
template struct Codec<Vector3>;
template struct Codec<Vector4>;
template struct Codec<Rect>;
template struct Codec<Color>;
template struct Codec<Color32>;
template struct Codec<AnimationCurve>;

void FailReference(const Node& reference, const std::type_info& wanted) {
  reference.Fail("the object referred to has no " + ReadableName(wanted));
}

void Codec<PersistentCall>::Read(const Node& node, PersistentCall& call,
                                 const ReadContext& context) {
  node.ExpectKeys({"target", "call", "with"});
  const std::string& name = node.At("call").AsText();
  const auto dot = name.find('.');
  const TypeInfo* type = TypeInfo::Find(name.substr(0, dot));
  // For "AudioSource.Stop" the type is AudioSource and the method Stop. The npos test matters
  // because npos + 1 is 0, which would search for the whole name.
  call.method = type && dot != name.npos ? type->FindMethod(name.substr(dot + 1)) : nullptr;
  if (!call.method) node.Fail(fmt::format("unknown method '{}'", name));

  if (!call.method->isStatic) {
    // Without a target key, the path "." is looked up instead.
    const Node self(Node::Kind::Text, ".");
    const Node* target = node.Find("target");
    const auto candidates = context.Candidates(target ? *target : self);
    const auto match =
        std::ranges::find_if(candidates, [&](Object* each) { return each->GetType().IsA(*type); });
    if (match == candidates.end()) node.Fail("the call's target has no " + type->name);
    call.target = *match;
  }
  if (const Node* argument = node.Find("with")) {
    if (!call.method->readArgument) argument->Fail(name + " takes no argument");
    call.fixedArgument = call.method->readArgument(*argument, context);
  }
}

void Codec<PersistentCall>::Copy(const PersistentCall& from, PersistentCall& to,
                                 const Remap& remap) {
  // The plain copy brings the method and any number or text; the object references in it still
  // point to the originals and are remapped below.
  to = from;
  to.target = remap(from.target.Get());
  if (!from.fixedArgument) return;
  // A number or text reads as an empty Ref, so it stays as copied.
  if (const auto object = from.fixedArgument->As<Ref<Object>>()) {
    to.fixedArgument = Ref<Object>(remap(object.Get()));
  }
}

}  // namespace tl
