#pragma once

// The native plugin's C interface to the shared key-value store. Every argument is UTF-8, never
// null, and stays the caller's.

extern "C" {

void icloudInit(const char* gameObjectName, const char* handlerMethodName);
void icloudSaveString(const char* key, const char* value);
/// The answer comes from `malloc`, and the caller frees it.
char* icloudGetString(const char* key, const char* defaultValue);
bool icloudHasString(const char* key);
void icloudDeleteString(const char* key);
/// Takes in what other devices have written and writes this one's changes; false when they could
/// not be written.
bool icloudSynchronize();
}
