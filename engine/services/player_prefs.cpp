#include "engine/services/player_prefs.h"

#include "engine/core/codec.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "engine/services/number_text.h"

namespace tl::PlayerPrefs {
namespace {

Static<std::optional<StoredMap>> opened;

StoredMap& Values() { return *opened ? **opened : (*opened).emplace(kFile); }

const std::string* TextOf(std::string_view key, Node::Kind kind) {
  const Node* value = Values().Find(key);
  return value && value->GetKind() == kind ? &value->Literal() : nullptr;
}

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* text = TextOf(key, Node::Kind::Text);
  return text ? *text : std::string(fallback);
}

void SetString(std::string_view key, std::string_view value) {
  Values().Set(key, Node(Node::Kind::Text, std::string(value)));
}

int GetInt(std::string_view key, int fallback) {
  const std::string* number = TextOf(key, Node::Kind::Number);
  return number ? TryParseInt(*number).value_or(fallback) : fallback;
}

void SetInt(std::string_view key, int value) { Values().Set(key, Codec<int>::Write(value)); }

float GetFloat(std::string_view key, float fallback) {
  const std::string* number = TextOf(key, Node::Kind::Number);
  return number ? TryParseFloat(*number).value_or(fallback) : fallback;
}

void SetFloat(std::string_view key, float value) { Values().Set(key, Codec<float>::Write(value)); }

void JoinString(std::string_view key, StoredMap::TextJoin join, std::function<void()> kept) {
  Values().Update(key, StoredMap::OfText(std::move(join)), std::move(kept));
}

bool HasKey(std::string_view key) { return Values().Find(key) != nullptr; }
void DeleteKey(std::string_view key) { Values().Erase(key); }
void DeleteAll() { Values().Clear(); }

bool Save() { return !*opened || Values().Flush(); }

void TakeInOutsideChanges() { Values().TakeInOutsideChanges(); }

void Watch() {
  if (*opened && Values().LookForOutsideChange()) ChangedOutside->Raise();
}

bool CanSave() { return StoredMap::CanSave(kFile); }

}  // namespace tl::PlayerPrefs
