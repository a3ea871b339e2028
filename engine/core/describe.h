#pragma once

#include "engine/core/codec.h"

// A type lists its saved fields and callable methods once, beside the type:
//
//     static void Describe(Type<Blink>& type);                  // in the class
//
//     REGISTER_TYPE(Blink, RuvoBehaviour);                      // in blink.cpp
//     void Blink::Describe(Type<Blink>& type) {
//       type.Field("times", &Blink::times).Tooltip("How often").Method("Play", &Blink::Play);
//     }
//
// That one list serves scene files, `Instantiate`, JSON, calls by name and menu commands. Every
// class of `Object` is registered, with its base, even if it has no `Describe`. A plain record has
// a `Describe` and no registration. Only source files need this header.

#define REGISTER_TYPE_JOIN(a, b) a##b
#define REGISTER_TYPE_NAME(line) REGISTER_TYPE_JOIN(kRegistered, line)
#define REGISTER_TYPE(Class, ...)                                      \
  [[maybe_unused]] static const bool REGISTER_TYPE_NAME(__COUNTER__) = \
      ::tl::RegisterType<Class, __VA_ARGS__>(#Class)

namespace tl {

/// What `Describe` writes on.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  template <class V, class Owner>
  Type& Field(const char* name, V Owner::*member) {
    info_.fields.push_back({name,
                            {},
                            ErasedPointer(member),
                            &Address<V Owner::*>,
                            &ValueOperations<V>::Read,
                            &ValueOperations<V>::Write,
                            &ValueOperations<V>::Copy});
    return *this;
  }

  /// These five speak of the field before them.
  Type& Label(const char* text) { return Notes().label = text, *this; }
  Type& Tooltip(const char* text) { return Notes().tooltip = text, *this; }
  Type& Header(const char* text) { return Notes().header = text, *this; }
  Type& Multiline(int lines) { return Notes().lines = lines, *this; }
  Type& Hidden() { return Notes().hidden = true, *this; }

  /// A member or static function with one parameter at most, of a kind that `Argument` carries.
  /// To pick an overload or fix an argument, pass `+[](T& self) { ... }`.
  template <class R, class Owner, class... P>
  Type& Method(const char* name, R (Owner::*function)(P...)) {
    return AddMethod<false, decltype(function), P...>(name, function);
  }
  template <class R, class Owner, class... P>
  Type& Method(const char* name, R (Owner::*function)(P...) const) {
    return AddMethod<false, decltype(function), P...>(name, function);
  }
  template <class R, class... P>
  Type& Method(const char* name, R (*function)(T&, P...)) {
    return AddMethod<false, decltype(function), P...>(name, function);
  }
  template <class R, class... P>
  Type& Method(const char* name, R (*function)(P...)) {
    return AddMethod<true, decltype(function), P...>(name, function);
  }

  /// An entry of the type's context menu. `CallByName` runs it by its label.
  template <class F>
  Type& Command(const char* label, F function) {
    Method(label, function);
    info_.methods.back().isCommand = true;
    return *this;
  }

  /// Where an editor would offer the type.
  Type& Menu(const char* path) { return info_.menuPath = path, *this; }

 private:
  template <class V>
  struct ValueOperations {
    static void Read(const Node& node, void* value, const ReadContext& context) {
      Codec<V>::Read(node, *static_cast<V*>(value), context);
    }
    static Node Write(const void* value) { return Codec<V>::Write(*static_cast<const V*>(value)); }
    static void Copy(const void* from, void* to, const Remap& remap) {
      CopyValue(*static_cast<const V*>(from), *static_cast<V*>(to), remap);
    }
  };

  static T& Self(void* owner) {
    using Passed = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
    return static_cast<T&>(*static_cast<Passed*>(owner));
  }

  template <class Member>
  static void* Address(const ErasedPointer& member, void* owner) {
    return &(Self(owner).*member.As<Member>());
  }

  template <bool isStatic, class F, class... P>
  static void Call(const ErasedPointer& erased, Object* target, const Argument& argument) {
    const auto function = erased.As<F>();
    if constexpr (isStatic) {
      function(argument.As<std::remove_cvref_t<P>>()...);
    } else if constexpr (std::is_member_function_pointer_v<F>) {
      (Self(target).*function)(argument.As<std::remove_cvref_t<P>>()...);
    } else {
      function(Self(target), argument.As<std::remove_cvref_t<P>>()...);
    }
  }

  template <class P>
  static Argument ReadArgument(const Node& node, const ReadContext& context) {
    return ReadValue<std::conditional_t<std::is_same_v<P, std::string_view>, std::string, P>>(
        node, context);
  }

  template <bool isStatic, class F, class... P>
  Type& AddMethod(const char* name, F function) {
    static_assert(sizeof...(P) <= 1, "a call by name carries one argument at most");
    info_.methods.push_back(
        {name, isStatic, false, ErasedPointer(function), &Call<isStatic, F, P...>, nullptr});
    ((info_.methods.back().readArgument = &ReadArgument<std::remove_cvref_t<P>>), ...);
    return *this;
  }

  FieldNotes& Notes() { return info_.fields.back().notes; }

  TypeInfo& info_;
};

template <class T>
concept Described = requires(Type<T>& type) {
  T::Describe(type);
};

template <class T, class Base>
bool RegisterType(const char* name) {
  TypeInfo& info = TypeInfo::Register(typeid(T), name);
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T>);
    info.baseId = &typeid(Base);
  }
  if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Object* { return new T; };
  if constexpr (Described<T>) {
    Type<T> type(info);
    T::Describe(type);
  }
  return true;
}

/// A record: a map of its described fields.
template <class R>
requires(Described<R> && !std::is_base_of_v<Object, R>) struct Codec<R> {
  static const TypeInfo& Info() {
    static const TypeInfo info = [] {
      TypeInfo described;
      described.name = ReadableName(typeid(R));
      Type<R> type(described);
      R::Describe(type);
      return described;
    }();
    return info;
  }
  static void Read(const Node& node, R& record, const ReadContext& context) {
    Info().Read(node, &record, context);
  }
  static Node Write(const R& record) { return Info().Write(&record); }
  static void Copy(const R& from, R& to, const Remap& remap) { Info().Copy(&from, &to, remap); }
};

}  // namespace tl
