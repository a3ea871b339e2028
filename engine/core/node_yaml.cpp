/*
 * Turns YAML text into a Node tree in which each node knows its file and line. Convert copies the
 * yaml-cpp tree recursively, and all nodes share one string with the file's name.
 */
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/errors.h"
#include "engine/core/node.h"

namespace tl {
namespace {

/// An alias can make a YAML tree contain itself.
constexpr int kMaxDepth = 64;

Node Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file, int depth) {
  Node node(source.IsScalar()     ? Node::Kind::Plain
            : source.IsSequence() ? Node::Kind::List
            : source.IsMap()      ? Node::Kind::Map
                                  : Node::Kind::Null,
            source.IsScalar() ? source.Scalar() : "");
  node.SetPlace(file, source.Mark().line + 1);
  // The place is set first, so that this failure can name its line.
  if (depth > kMaxDepth) node.Fail("nested too deeply");

  for (const auto& entry : source) {
    if (node.IsList()) {
      node.Append(Convert(entry, file, depth + 1));
      continue;
    }
    const std::string& key = entry.first.Scalar();
    Node value = Convert(entry.second, file, depth + 1);
    // The value takes its key's line, which may lie above its own; its children keep theirs.
    value.SetPlace(file, entry.first.Mark().line + 1);
    // Set would quietly replace the earlier value, so the duplicate has to be caught before it.
    if (node.Find(key)) value.Fail(fmt::format("'{}' is given twice", key));
    node.Set(key, std::move(value));
  }
  return node;
}

}  // namespace

Node ParseYaml(const std::string& text, const std::string& file) {
  try {
    return Convert(YAML::Load(text), std::make_shared<const std::string>(file), 0);
  } catch (const YAML::Exception& error) {
    throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

}  // namespace tl
