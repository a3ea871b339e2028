/*
 * Gathers the per-frame, save and shutdown steps of the services into three calls, each of which
 * forwards to the service concerned.
 */
#include "engine/services/services.h"

#include "engine/core/device.h"
#include "engine/services/alert_view.h"
#include "engine/services/native_messages.h"
#include "engine/services/player_prefs.h"
#include "engine/services/ubiquitous_store.h"
#include "engine/services/www.h"

namespace tl::Services {

void BeginFrame() {
  // Without an HttpClient device there is nothing to poll, and the frame carries on.
  if (HttpClient* web = Device<HttpClient>::Find()) web->Poll();
  NSUbiquitousKeyValueStore::WatchDefault();
  PlayerPrefs::Watch();
  UIAlertView::PresentNewest();
  DeliverNativeMessages();
}

void Flush() {
  PlayerPrefs::Save();
  NSUbiquitousKeyValueStore::SynchronizeDefault();
}

void EndRun() {
  Flush();
  DropNativeMessages();
}

}  // namespace tl::Services
