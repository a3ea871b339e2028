/*
 * Mirrors a JSON file in memory and keeps this copy's unsaved edits in a separate list. Reads go
 * through Find, which looks at the edits first and the mirrored values second. Flush reads the
 * file again under the lock, lays the edits over it, writes the result and only then forgets the
 * edits. The last contents seen, as text, decide whether the file has changed and whether a write
 * is needed at all.
 */
#include "engine/services/stored_map.h"

#include <vector>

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
  try {
    TakeInOrSetAside();
  } catch (const std::runtime_error& error) {
    Debug::LogError("{}", error.what());
  }
  // The first read marks the file as changed; clearing the mark keeps the first poll from
  // reporting it as someone else's work.
  changedOutside_ = false;
}

const Node* StoredMap::Find(std::string_view key) const {
  if (const auto change = changes_.find(key); change != changes_.end() && !change->second.join) {
    return change->second.value ? &*change->second.value : nullptr;
  }
  const auto found = stored_.find(key);
  return found == stored_.end() ? nullptr : &found->second;
}

void StoredMap::Set(std::string_view key, Node value) {
  changes_.insert_or_assign(std::string(key), Change{std::move(value), nullptr, nullptr});
}

void StoredMap::Erase(std::string_view key) {
  // The second test matters for a join waiting on a key the file lacks: Find gives nothing there,
  // yet the erasure must replace the join. A key unknown to both lists adds no change, so Flush
  // gets no needless work.
  if (Find(key) || changes_.contains(key)) changes_.insert_or_assign(std::string(key), Change{});
}

void StoredMap::Clear() {
  // The first loop marks the keys the file holds, the second those known only from unsaved
  // changes. Waiting joins are dropped with their callbacks.
  for (const auto& entry : stored_) changes_.insert_or_assign(entry.first, Change{});
  for (auto& entry : changes_) entry.second = Change{};
}

void StoredMap::Update(std::string_view key, Join join, std::function<void()> kept) {
  changes_.insert_or_assign(std::string(key),
                            Change{std::nullopt, std::move(join), std::move(kept)});
}

StoredMap::Join StoredMap::OfText(TextJoin join) {
  return [join = std::move(join)](const Node* stored) {
    const bool text = stored && stored->GetKind() == Node::Kind::Text;
    return Node(Node::Kind::Text, join(text ? std::optional(stored->AsText()) : std::nullopt));
  };
}

bool StoredMap::Flush() {
  if (changes_.empty()) return true;
  try {
    FileStore& files = Device<FileStore>::Get();
    const std::unique_ptr<FileStore::Lock> lock = files.LockFor(file_);
    TakeInOrSetAside();
    Values joined = Joined();
    Node map(Node::Kind::Map);
    for (const auto& [key, value] : joined) map.Set(key, value);
    std::string contents = WriteJson(map) + "\n";
    // A file that does not exist compares as different from every text, so it is written even for
    // an empty map.
    if (contents != lastSeen_) files.Replace(file_, contents);
    stored_ = std::move(joined);
    lastSeen_ = std::move(contents);
  } catch (const std::runtime_error& error) {
    LogFailure(error.what());
    return false;
  }
  lastFailure_.clear();
  // The callbacks are moved out and run after the changes are cleared. One that sets or updates a
  // key again then leaves a fresh change for the next flush, instead of losing it to the clear or
  // disturbing the loop.
  std::vector<std::function<void()>> kept;
  for (auto& entry : changes_) {
    if (entry.second.kept) kept.push_back(std::move(entry.second.kept));
  }
  changes_.clear();
  for (const auto& call : kept) call();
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
  // The mark also covers changes that a flush or TakeInOutsideChanges took in earlier, so they are
  // still reported here, once.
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
    // Parsing and the check come before the old values are cleared, so damaged contents throw with
    // the values and lastSeen_ untouched.
    const Node map = ParseJson(*contents);
    if (!map.IsMap()) throw DataError("not a JSON object");
    stored_.clear();
    for (const Node& value : map.AsMap()) stored_.insert_or_assign(value.Key(), value);
    changedOutside_ = true;
  }
  // For a missing file only this is updated: the values read before stay, and the next flush that
  // has changes writes them out again.
  lastSeen_ = std::move(contents);
}

void StoredMap::TakeInOrSetAside() {
  std::string damage;
  try {
    return TakeInFile();
  } catch (const std::runtime_error& error) {
    damage = error.what();
  }
  try {
    FileStore& files = Device<FileStore>::Get();
    const std::string place = files.SetAside(file_);
    Debug::LogError("{} is damaged ({}); it is kept as {}", file_, damage, place);
    // Moved, it is none now. Copied, as where a link names it, it stays for the next write to
    // replace, and reading it again must not set it aside again.
    lastSeen_ = files.Read(file_);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(
        fmt::format("{} is damaged ({}) and in the way: {}", file_, damage, error.what()));
  }
}

StoredMap::Values StoredMap::Joined() const {
  Values joined = stored_;
  for (const auto& [key, change] : changes_) {
    if (change.join) {
      const auto found = stored_.find(key);
      // The join is given the file's value and not an earlier edit, since a key has at most one
      // change.
      joined.insert_or_assign(key, change.join(found == stored_.end() ? nullptr : &found->second));
    } else if (change.value) {
      joined.insert_or_assign(key, *change.value);
    } else {
      joined.erase(key);
    }
  }
  return joined;
}

void StoredMap::LogFailure(const std::string& why) {
  if (why == lastFailure_) return;
  Debug::LogError("Not saved: {}", why);
  lastFailure_ = why;
}

}  // namespace tl
