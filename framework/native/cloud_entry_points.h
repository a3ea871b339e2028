#pragma once

// The native plugin's C interface to the shared key-value store. Every argument is UTF-8, never
// null, and stays the caller's.

extern "C" {

/// A change that the store joins into the text that it holds under a key, at each of its writes
/// until one keeps it, so that it never writes over what other devices stored there.
struct IcloudJoin {
  /// Given the text stored by then, or NULL for none, answers the text to keep, from `malloc`.
  char* (*join)(const char* stored, void* context);
  /// Once a write has kept the joined text.
  void (*kept)(void* context);
  /// When the store lets go of the change, kept or not: the last call with `context`.
  void (*release)(void* context);
  void* context;
};

void icloudInit(const char* gameObjectName, const char* handlerMethodName);
void icloudSaveString(const char* key, const char* value);
/// The answer comes from `malloc`, and the caller frees it.
char* icloudGetString(const char* key, const char* defaultValue);
bool icloudHasString(const char* key);
void icloudDeleteString(const char* key);
void icloudJoinString(const char* key, IcloudJoin join);
/// Takes in what other devices have written and writes this one's changes; false when they could
/// not be written.
bool icloudSynchronize();
}
