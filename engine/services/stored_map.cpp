#include "engine/services/stored_map.h"

#include "engine/core/debug.h"
#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/services/file_store.h"

namespace tl {
namespace {

constexpr float kSecondsBetweenLooks = 0.5f;

}  // namespace

StoredMap::StoredMap(std::string file) : file_(std::move(file)) {
  TakeInOrSetAside();
  changedOutside_ = false;
}

const Node* StoredMap::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void StoredMap::Set(std::string_view key, Node value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  unflushed_.emplace(key);
}

void StoredMap::Erase(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) unflushed_.emplace(key);
}

void StoredMap::Clear() {
  for (const auto& entry : values_) unflushed_.insert(entry.first);
  values_.clear();
}

bool StoredMap::Flush() {
  if (unflushed_.empty()) return true;
  if (!TakeInOrSetAside()) return false;

  Node map(Node::Kind::Map);
  for (const auto& [key, value] : values_) map.Set(key, value);
  const std::string contents = WriteJson(map) + "\n";
  try {
    if (contents != lastSeen_) Device<FileStore>::Get().Replace(file_, contents);
  } catch (const std::runtime_error& error) {
    Debug::LogError("Not saved: {}", error.what());
    return false;
  }
  lastSeen_ = contents;
  unflushed_.clear();
  return true;
}

bool StoredMap::CanSave(const std::string& file) {
  try {
    Device<FileStore>::Get().CheckWritable(file);
    return true;
  } catch (const std::runtime_error& error) {
    Debug::LogError("{} cannot be saved: {}", file, error.what());
    return false;
  }
}

void StoredMap::TakeInOutsideChanges() {
  try {
    TakeInFile();
  } catch (const std::runtime_error&) {
    // The other writer may be half way through. If the damage stays, the next flush deals with it.
  }
}

bool StoredMap::PollOutsideChange() {
  TakeInOutsideChanges();
  return std::exchange(changedOutside_, false);
}

bool StoredMap::LookForOutsideChange() {
  if (Time::UnscaledTime() < nextLook_) return false;
  nextLook_ = Time::UnscaledTime() + kSecondsBetweenLooks;
  return PollOutsideChange();
}

void StoredMap::TakeInFile() {
  std::optional<std::string> contents = Device<FileStore>::Get().Read(file_);
  if (contents == lastSeen_) return;
  if (contents) {
    const Node map = ParseJson(*contents);
    if (!map.IsMap()) throw DataError("not a JSON object");
    std::erase_if(values_, [this](const auto& entry) { return !unflushed_.contains(entry.first); });
    for (const Node& value : map.AsMap()) {
      if (!unflushed_.contains(value.Key())) values_[value.Key()] = value;
    }
    changedOutside_ = true;
  }
  lastSeen_ = std::move(contents);
}

bool StoredMap::TakeInOrSetAside() {
  std::string damage;
  try {
    TakeInFile();
    return true;
  } catch (const std::runtime_error& error) {
    damage = error.what();
  }
  try {
    const std::string place = Device<FileStore>::Get().SetAside(file_);
    Debug::LogError("{} is damaged ({}); it is kept as {}", file_, damage, place);
    lastSeen_.reset();
    return true;
  } catch (const std::runtime_error& error) {
    Debug::LogError("{} is damaged ({}) and in the way: {}", file_, damage, error.what());
    return false;
  }
}

}  // namespace tl
