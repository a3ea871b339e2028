#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace tl {

/// Gives a controller a list of players, which it keeps in one named state: each plays the entry
/// of its own list that has the state's index.
template <class Base, class Player>
class StateController : public Base {
 public:
  std::vector<Ref<Player>> children;
  int mainChild = 0;  // for whoever edits the scene: the child that leads the others
  int defaultState = 0;
  int currentState = 0;
  std::vector<std::string> stateNames;

  /// -1 when there is no such state.
  int FindState(const std::string& name) const {
    const auto found = std::find(stateNames.begin(), stateNames.end(), name);
    return found == stateNames.end() ? -1 : static_cast<int>(found - stateNames.begin());
  }

 protected:
  template <class T>
  static void DescribeController(Type<T>& type, const char* header) {
    type.Field("children", &T::children)
        .Header(header)
        .Field("mainChild", &T::mainChild)
        .Tooltip("主控制动画")
        .Field("defaultState", &T::defaultState)
        .Field("currentState", &T::currentState)
        .Hidden()
        .Field("stateNames", &T::stateNames)
        .Method("ApplyState", &T::ApplyState);
  }

  /// Those that still exist. What `action` sets off may change the list.
  template <class Action>
  void ForEachChild(Action action) const {
    for (const Ref<Player>& child : std::vector(children)) {
      if (child) action(*child);
    }
  }

  void PlayStateOnChildren() const {
    ForEachChild([this](Player& child) { child.PlayIndex(currentState); });
  }
};

}  // namespace tl
