#pragma once

#include <string>
#include <vector>

#include "engine/core/animation_curve.h"
#include "engine/core/color.h"
#include "engine/core/named_enum.h"
#include "engine/core/rect.h"
#include "engine/core/type_info.h"
#include "engine/core/unity_event.h"

namespace tl {

/// How values of one type are read from a `Node` and written to one. To make a new kind of field,
/// specialise it with `Read` and `Write`, and with `Copy` if the value can hold a `Ref`. This
/// general form serves the plain values; codec.cpp lists them and the way each is written.
template <class V>
struct Codec {
  static void Read(const Node& node, V& value, const ReadContext& context);
  static Node Write(const V& value);
};

template <class V>
V ReadValue(const Node& node, const ReadContext& context = ReadContext(true)) {
  V value{};
  Codec<V>::Read(node, value, context);
  return value;
}

template <class V>
void CopyValue(const V& from, V& to, const Remap& remap) {
  if constexpr (requires { &Codec<V>::Copy; }) {
    Codec<V>::Copy(from, to, remap);
  } else {
    to = from;
  }
}

/// A member's name, or its number.
template <NamedEnum E>
struct Codec<E> {
  static void Read(const Node& node, E& value, const ReadContext&) {
    const std::string& text = node.GetKind() == Node::Kind::Number ? node.Literal() : node.AsText();
    const auto number = TableOf(value).TryParse(text);
    if (!number) node.Fail("'" + text + "' is not a " + TableOf(value).Name());
    value = static_cast<E>(*number);
  }
  static Node Write(E value) { return Codec<int>::Write(static_cast<int>(value)); }
};

template <class V>
struct Codec<std::vector<V>> {
  static void Read(const Node& node, std::vector<V>& items, const ReadContext& context) {
    items.clear();
    for (const Node& item : node.AsList()) items.push_back(ReadValue<V>(item, context));
  }
  static Node Write(const std::vector<V>& items) {
    Node node(Node::Kind::List);
    for (const V& item : items) node.Append(Codec<V>::Write(item));
    return node;
  }
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const Remap& remap) {
    to.assign(from.size(), V{});
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remap);
  }
};

[[noreturn]] void FailReference(const Node& reference, const std::type_info& wanted);

/// A path to an object; docs/scenes.md has the forms. References are not written.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Node& node, Ref<T>& value, const ReadContext& context) {
    value = nullptr;
    if (node.IsNull()) return;
    for (Object* candidate : context.Candidates(node)) {
      if ((value = dynamic_cast<T*>(candidate))) return;
    }
    FailReference(node, typeid(T));
  }
  static Node Write(const Ref<T>&) { return {}; }
  static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
    to = dynamic_cast<T*>(remap(dynamic_cast<Object*>(from.Get())));
  }
};

template <>
struct Codec<PersistentCall> {
  static void Read(const Node& node, PersistentCall& call, const ReadContext& context);
  static Node Write(const PersistentCall&) { return {}; }
  static void Copy(const PersistentCall& from, PersistentCall& to, const Remap& remap);
};

/// A list of calls. Listeners added by code are neither saved nor copied.
template <class... Args>
struct Codec<UnityEventOf<Args...>> {
  using Value = UnityEventOf<Args...>;
  static void Read(const Node& node, Value& event, const ReadContext& context) {
    event.persistentCalls = ReadValue<std::vector<PersistentCall>>(node, context);
  }
  static Node Write(const Value&) { return {}; }
  static void Copy(const Value& from, Value& to, const Remap& remap) {
    CopyValue(from.persistentCalls, to.persistentCalls, remap);
  }
};

}  // namespace tl
