#pragma once

#include <memory>
#include <string>

namespace tl {

class AsyncOperation;

/// Wires the game's parts to one another and asks for the first scene: the splash, unless another
/// is named. Call it once in a run that has begun.
std::shared_ptr<AsyncOperation> LaunchGame(const std::string& scene = {});

}  // namespace tl
