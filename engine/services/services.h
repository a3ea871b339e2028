#pragma once

/// What the run does for this folder.
namespace tl::Services {

/// Brings in what happened outside: web answers, changes to the shared store, the player's answer
/// to an alert, and native messages.
void BeginFrame();

/// Writes whatever is not yet saved.
void Flush();

void EndRun();

}  // namespace tl::Services
