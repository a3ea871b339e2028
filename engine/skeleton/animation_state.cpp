/*
 * Plays one animation at a time on a skeleton and tells listeners what happens to it. Update moves
 * the track time, applies the pose, retires the entry if it has reached its end, and delivers the
 * notices. Notices are queued while the state changes and raised afterwards, so listeners run once
 * the change is complete and may call back in.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/debug.h"

namespace tl {

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name,
                                                         bool loop) {
  if (track != 0) throw std::out_of_range("a skeleton has no track " + std::to_string(track));
  const auto entry = std::make_shared<TrackEntry>(skeleton_.Data().GetAnimation(name), loop);
  if (current_) {
    // Notices are posted for current_, so the old entry's must be queued before the new one takes
    // its place.
    Post(Interrupt);
    Retire();
  }
  current_ = entry;
  fadingPose_ = skeleton_.GetPose();
  // The first animation does not fade, as no pose has been applied yet to fade from.
  fadeLeft_ = everPosed_ ? entry->animation.mix : 0;
  posedTime_ = -1;
  Post(Start);
  Deliver();
  return entry;
}

void AnimationState::Update(float seconds) {
  if (!current_) return;
  TrackEntry& entry = *current_;
  float step = seconds * entry.timeScale;
  const float toEnd = entry.trackEnd - entry.trackTime;
  // The quotient works for both directions, as the signs cancel. With 0.1 left and a step of 0.2
  // it is 0.5, so the step is cut to 0.1 and the entry ends.
  const bool ends = step != 0 && toEnd / step >= 0 && toEnd / step <= 1;
  if (ends) step = toEnd;

  if (seconds != 0) Advance(step);
  fadeLeft_ = ends ? 0 : std::max(0.0f, fadeLeft_ - std::abs(seconds));
  ApplyPose();
  if (ends) Retire();
  Deliver();
}

void AnimationState::Advance(float step) {
  TrackEntry& entry = *current_;
  const float duration = entry.AnimationEnd();
  const bool forward = step == 0 ? entry.timeScale >= 0 : step > 0;
  const float last = forward ? duration : 0;
  const float from = Mathf::Clamp(entry.trackTime, 0.0f, duration);
  const float to = from + step;
  const bool playedThrough = forward ? to >= last : to <= last;

  entry.trackTime = playedThrough ? last : to;
  // Only the first step includes its starting point. Later steps start where the last one stopped,
  // and an event there has already been queued.
  PassEvents(from, entry.trackTime, !std::exchange(entry.begun_, true));
  // An entry held at its end plays through again in each update; holding_ keeps Complete from
  // being repeated.
  if (playedThrough && !entry.holding_) Post(Complete);

  const bool wraps = playedThrough && entry.loop && duration > 0;
  entry.holding_ = playedThrough && !wraps;
  if (!wraps) return;
  // A step that spans several turns counts as one.
  const float excess = std::fmod(to - last, duration);
  // With a duration of 1, going from 0.9 by 0.3 reaches 1.2 and wraps to 0.2. Backwards, from 0.1
  // by -0.3 reaches -0.2 and wraps to 0.8.
  const float first = duration - last;
  entry.trackTime = first + excess;
  PassEvents(first, entry.trackTime, true);
}

void AnimationState::PassEvents(float from, float to, bool includingFrom) {
  const auto& events = current_->animation.events;
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Backwards play walks the list from its end, so events are queued in the order they are
    // passed.
    const SkeletonEvent& event = events[from <= to ? i : events.size() - 1 - i];
    const bool within = event.time >= std::min(from, to) && event.time <= std::max(from, to);
    if (within && (includingFrom || event.time != from)) {
      notices_.push_back({current_, nullptr, &event});
    }
  }
}

void AnimationState::ApplyPose() {
  const Animation& animation = current_->animation;
  const float time = current_->trackTime;
  if (time == posedTime_) return;

  pose_ = skeleton_.Data().setupPose;
  for (const Timeline& timeline : animation.timelines) timeline.Apply(time, pose_);
  // With a mix of 0.15 and 0.05 left, the factor is about 0.67. fadeLeft_ starts at the mix, so it
  // is above zero only if the mix is, and the division holds.
  if (fadeLeft_ > 0) pose_.BlendFrom(fadingPose_, 1 - fadeLeft_ / animation.mix);
  skeleton_.SetPose(pose_);
  // During a fade the pose changes even while the track time stands still, so -1 forces the next
  // update to apply it again.
  posedTime_ = fadeLeft_ > 0 ? -1 : time;
  everPosed_ = true;
}

void AnimationState::Retire() {
  Post(End);
  Post(Dispose);
  current_ = nullptr;
}

void AnimationState::Post(tl::Event<TrackEntry&>& listeners) {
  notices_.push_back({current_, &listeners, nullptr});
}

void AnimationState::Deliver() {
  // A listener that calls back in ends up here; its notices are left to the loop already running.
  if (std::exchange(delivering_, true)) return;
  // Listeners add to the list while it is walked.
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    // Copied, because a notice added by a listener may move the list's storage.
    const Notice notice = notices_[i];
    try {
      notice.event ? Event.Raise(*notice.entry, *notice.event)
                   : notice.listeners->Raise(*notice.entry);
    } catch (const std::exception& error) {
      Debug::LogError("a listener of '{}' failed: {}", skeleton_.Data().path, error.what());
    }
  }
  notices_.clear();
  delivering_ = false;
}

}  // namespace tl
