/*
 * Turns JSON text into a Node tree and a tree back into compact JSON. Parsing goes through an
 * ordered nlohmann document, which Convert then copies recursively into nodes that have no file or
 * line. Write walks a tree the same way and appends to one string. Library errors leave ParseJson
 * as DataError.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/node.h"

namespace tl {
namespace {

using Json = nlohmann::ordered_json;

/// JSON comes from outside, and must not be able to exhaust the stack.
constexpr int kMaxDepth = 64;

Node Convert(const Json& source) {
  if (source.is_null()) return {};
  if (source.is_string()) return Node(Node::Kind::Text, source.get<std::string>());
  if (source.is_boolean()) return Node(Node::Kind::Bool, source.dump());
  // The digits are kept as text, so 5000000000 is still whole here and fails only when AsInt reads
  // it.
  if (source.is_number_integer()) return Node(Node::Kind::Number, to_string(source));
  if (source.is_number()) return Node(Node::Kind::Number, fmt::format("{}", source.get<double>()));

  // The kind is set before any child is added, so that an empty `[]` or `{}` does not end up null.
  Node node(source.is_array() ? Node::Kind::List : Node::Kind::Map);
  for (auto entry = source.begin(); entry != source.end(); ++entry) {
    if (source.is_array()) {
      node.Append(Convert(*entry));
    } else {
      node.Set(entry.key(), Convert(*entry));
    }
  }
  return node;
}

void Quote(const std::string& text, std::string& out) {
  // Bytes that are not UTF-8 come out as U+FFFD; the library's default handler would throw on
  // them.
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Write(const Node& node, std::string& out) {
  if (node.IsNull()) {
    out += "null";
  } else if (node.GetKind() == Node::Kind::Text || node.GetKind() == Node::Kind::Plain) {
    // A plain scalar is quoted as well, so a YAML `3` is written as "3".
    Quote(node.AsText(), out);
  } else if (node.IsScalar()) {
    out += node.Literal();
  } else {
    const auto& children = node.IsMap() ? node.AsMap() : node.AsList();
    out += node.IsMap() ? '{' : '[';
    for (const Node& child : children) {
      if (&child != children.data()) out += ',';
      if (node.IsMap()) {
        Quote(child.Key(), out);
        out += ':';
      }
      Write(child, out);
    }
    out += node.IsMap() ? '}' : ']';
  }
}

}  // namespace

Node ParseJson(std::string_view text) {
  // The limit applies during parsing, before Convert starts to recurse.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw DataError("JSON is nested too deeply");
    return true;
  };
  // The parser's own messages quote the text, which may hold personal data.
  try {
    return Convert(Json::parse(text, limitDepth));
  } catch (const Json::parse_error& error) {
    throw DataError(fmt::format("malformed JSON at byte {}", error.byte));
  } catch (const Json::exception&) {
    throw DataError("JSON holds a number that is out of range");
  }
}

std::string WriteJson(const Node& node) {
  std::string out;
  Write(node, out);
  return out;
}

}  // namespace tl
