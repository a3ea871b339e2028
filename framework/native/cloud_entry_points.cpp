/*
 * Forwards the plugin's C calls to the single `RuvoViewCtl`, whose `std::string` parameters copy
 * the C strings, so callers may reuse their buffers afterwards. Before `icloudInit` there is no
 * store, and reads fall back to the default.
 */
#include "framework/native/cloud_entry_points.h"

#include <cstring>

#include "framework/native/ruvo_view_ctl.h"

using tl::RuvoViewCtl;

void icloudInit(const char* gameObjectName, const char* handlerMethodName) {
  RuvoViewCtl::getInstance().icloudInit(gameObjectName, handlerMethodName);
}

void icloudSaveString(const char* key, const char* value) {
  RuvoViewCtl::getInstance().icloudSaveString(key, value);
}

char* icloudGetString(const char* key, const char* defaultValue) {
  // The string returned is a temporary that dies with this statement, hence the copy.
  return strdup(RuvoViewCtl::getInstance().icloudGetString(key, defaultValue).c_str());
}

bool icloudHasString(const char* key) { return RuvoViewCtl::getInstance().icloudHasString(key); }

void icloudDeleteString(const char* key) { RuvoViewCtl::getInstance().icloudDeleteString(key); }

void icloudJoinString(const char* key, IcloudJoin join) {
  RuvoViewCtl::getInstance().icloudJoinString(key, join);
}

bool icloudSynchronize() { return RuvoViewCtl::getInstance().icloudSynchronize(); }
