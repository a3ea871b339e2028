#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// A tree of plain data, as YAML and JSON hold it. It remembers where it was read, so that whoever
/// finds fault with a value can name the place. Every `As...` throws `DataError` on a wrong kind.
class Node {
 public:
  /// JSON says of each value whether it is true or false, a number or a text, and a reader must
  /// take it as such. A YAML scalar is `Plain`: `3` reads as a number or as a text, whichever the
  /// reader asks for.
  enum class Kind { Null, Bool, Number, Text, Plain, List, Map };

  Node() = default;
  explicit Node(Kind kind, std::string scalar = {}) : kind_(kind), scalar_(std::move(scalar)) {}

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

  /// A text, or a plain scalar as it was written.
  const std::string& AsText() const;
  /// A bool, or a plain `true` or `false`.
  bool AsBool() const;
  /// A number, or a plain scalar that spells one.
  int AsInt() const;
  float AsFloat() const;
  /// Any scalar as it was written, whatever its kind: for whoever has looked at the kind first.
  const std::string& Literal() const;

  /// Null counts as an empty list and as an empty map.
  const std::vector<Node>& AsList() const;
  /// The values of a map in the order written; each knows its `Key`.
  const std::vector<Node>& AsMap() const;

  const std::string& Key() const { return key_; }
  const Node* Find(std::string_view key) const;
  /// Fails when the key is missing.
  const Node& At(std::string_view key) const;
  /// Fails at the first key of this map that is not one of `known`.
  void ExpectKeys(std::initializer_list<std::string_view> known) const;

  void Append(Node item);
  /// Replaces the key's value where it stands, or adds it at the end.
  void Set(std::string key, Node value);

  void SetPlace(std::shared_ptr<const std::string> file, int line);
  /// Throws `DataError`: "file:line: message".
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  /// Throws: "expected <wanted>, found <this value>".
  [[noreturn]] void FailKind(std::string_view wanted) const;
  /// The text of a scalar that may be read as a number.
  const std::string& NumberText(std::string_view wanted) const;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  std::string key_;
  std::string scalar_;
  std::vector<Node> children_;
  std::shared_ptr<const std::string> file_;
};

/// Both throw `DataError`. `file` only names the source in messages.
Node ParseYaml(const std::string& text, const std::string& file);
Node ParseJson(std::string_view text);

/// Compact, with the keys in their order.
std::string WriteJson(const Node& node);

}  // namespace tl
