#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose member names are known at run time. Values, where given, are
/// decimal numbers. Use it at namespace scope.
///
///     NAMED_ENUM(Tide, Low, High = 10);
#define NAMED_ENUM(Name, ...)                                \
  enum class Name : int { __VA_ARGS__ };                     \
  inline const ::tl::EnumTable& TableOf(Name) {              \
    static const ::tl::EnumTable table(#Name, #__VA_ARGS__); \
    return table;                                            \
  }                                                          \
  static_assert(true)

namespace tl {

/// The members of one enumeration, in the order declared.
class EnumTable {
 public:
  struct Member {
    std::string name;
    int value;
  };

  EnumTable(std::string_view name, std::string_view declaration);

  const std::string& Name() const { return name_; }
  const std::vector<Member>& Members() const { return members_; }

  /// The number itself when no member has it.
  std::string NameOf(int value) const;

  /// A member's name, or any decimal number.
  std::optional<int> TryParse(std::string_view text) const;

  /// Throws std::invalid_argument where `TryParse` gives none.
  int Parse(std::string_view text) const;

 private:
  std::string name_;
  std::vector<Member> members_;
};

template <class E>
concept NamedEnum = requires(E value) {
  TableOf(value);
};

template <NamedEnum E>
std::string NameOf(E value) {
  return TableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
E ParseEnum(std::string_view text) {
  return static_cast<E>(TableOf(E{}).Parse(text));
}

template <NamedEnum E>
std::vector<E> MembersOf() {
  std::vector<E> members;
  for (const auto& member : TableOf(E{}).Members()) members.push_back(static_cast<E>(member.value));
  return members;
}

}  // namespace tl
