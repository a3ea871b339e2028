/*
 * Reads values out of a tree of nodes and builds that tree. A scalar is stored as text, which a
 * reader returns or parses anew on each call once the kind fits. Wrong kinds, missing keys and
 * unknown keys end in Fail, which throws DataError. Only Append and Set add children, and both
 * change the kind, so a null node has none and can be read as an empty list or map.
 */
#include "engine/core/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace tl {

const std::string& Node::AsText() const {
  if (kind_ != Kind::Text && kind_ != Kind::Plain) FailKind("a text");
  return scalar_;
}

bool Node::AsBool() const {
  const bool spelt = scalar_ == "true" || scalar_ == "false";
  if (kind_ != Kind::Bool && !(kind_ == Kind::Plain && spelt)) FailKind("true or false");
  return scalar_ == "true";
}

int Node::AsInt() const {
  const auto value = TryParseInt(NumberText("an integer"));
  if (!value) FailKind("an integer");
  return *value;
}

float Node::AsFloat() const {
  const std::string& text = NumberText("a number");
  const char* const end = text.data() + text.size();
  float value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so `3px` leaves `stop` short of `end`.
  // It also accepts `inf` and `nan`, which the finite check turns away.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) FailKind("a number");
  return value;
}

const std::string& Node::Literal() const {
  if (!IsScalar()) Fail("expected a single value");
  return scalar_;
}

const std::string& Node::NumberText(std::string_view wanted) const {
  if (kind_ != Kind::Number && kind_ != Kind::Plain) FailKind(wanted);
  return scalar_;
}

void Node::FailKind(std::string_view wanted) const {
  if (!IsScalar()) Fail("expected a single value");
  const std::string found = kind_ == Kind::Text    ? fmt::format("the text '{}'", scalar_)
                            : kind_ == Kind::Plain ? fmt::format("'{}'", scalar_)
                                                   : scalar_;
  Fail(fmt::format("expected {}, found {}", wanted, found));
}

const std::vector<Node>& Node::AsList() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children_;
}

const std::vector<Node>& Node::AsMap() const {
  if (!IsMap() && !IsNull()) Fail("expected keys and values");
  return children_;
}

// The pointer leads into children_, so a later Append or Set on this node can invalidate it.
const Node* Node::Find(std::string_view key) const {
  for (const Node& value : AsMap()) {
    if (value.key_ == key) return &value;
  }
  return nullptr;
}

const Node& Node::At(std::string_view key) const {
  const Node* value = Find(key);
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return *value;
}

void Node::ExpectKeys(std::initializer_list<std::string_view> known) const {
  for (const Node& value : AsMap()) {
    if (std::ranges::count(known, value.key_) == 0) {
      // Failing on the child, not on the map, reports the place of the offending key.
      value.Fail(fmt::format("unknown key '{}'", value.key_));
    }
  }
}

void Node::Append(Node item) {
  kind_ = Kind::List;
  children_.push_back(std::move(item));
}

// The value gets its key before the search, so a replacement carries it too. Setting `a` in {a, b}
// leaves `a` first.
void Node::Set(std::string key, Node value) {
  kind_ = Kind::Map;
  value.key_ = std::move(key);
  const auto existing = std::ranges::find(children_, value.key_, &Node::key_);
  if (existing == children_.end()) {
    children_.push_back(std::move(value));
  } else {
    *existing = std::move(value);
  }
}

void Node::SetPlace(std::shared_ptr<const std::string> file, int line) {
  file_ = std::move(file);
  line_ = line;
}

void Node::Fail(std::string_view message) const {
  if (file_) throw DataError(fmt::format("{}:{}: {}", *file_, line_, message));
  throw DataError(key_.empty() ? std::string(message) : fmt::format("{}: {}", key_, message));
}

}  // namespace tl
