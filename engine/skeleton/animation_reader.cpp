/*
 * Turns one animation node of a skeleton file into an Animation, resolving bone, slot and
 * attachment names to indexes in the skeleton's data. ReadAnimation walks the bones, slots and
 * events; each timeline goes through ReadTimeline, which finds its channel by name and reads
 * either a wave or a list of keys. The channel says how many numbers a value takes. Errors are
 * reported through the node they concern, and the duration is worked out last because it may
 * depend on everything read before.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/codec.h"
#include "engine/core/counted.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/skeleton/skeleton_reader.h"

namespace tl {
namespace {

using Property = Timeline::Property;
using Words = std::vector<std::string_view>;

constexpr float kDefaultMix = 0.15f;

/// A timeline as files name it.
struct Channel {
  std::string_view name;
  Property property;
  std::size_t numbers;
  float neutral;  // what a wave swings about, unless it says otherwise
};
constexpr Channel kChannels[] = {
    {"move", Property::Move, 2, 0},   {"turn", Property::Turn, 1, 0},
    {"scale", Property::Scale, 2, 1}, {"color", Property::Color, 4, 1},
    {"alpha", Property::Alpha, 1, 1}, {"show", Property::Attachment, 1, 0}};

Words WordsOf(const Node& node) {
  Words words = Split(node.AsText(), ' ');
  // Repeated spaces split into empty words, which would otherwise count as values.
  std::erase(words, "");
  return words;
}

float ParseNumber(std::string_view word, const Node& place) {
  const char* const end = word.data() + word.size();
  float number = 0;
  const auto result = std::from_chars(word.data(), end, number);
  // The end check refuses trailing characters, as in "1.5x"; the finite check refuses "inf" and
  // "nan", which from_chars accepts.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) {
    place.Fail(fmt::format("expected a number, found '{}'", word));
  }
  return number;
}

float ParseSeconds(std::string_view word, const Node& place) {
  const float seconds = ParseNumber(word, place);
  if (seconds < 0) place.Fail("a time cannot be negative");
  return seconds;
}

float SecondsUnder(const Node& node, std::string_view key, float fallback) {
  const Node* value = node.Find(key);
  return value ? ParseSeconds(value->AsText(), *value) : fallback;
}

/// The time that keys `entry`, which must come after those before it.
template <class Timed>
float NextTime(const Node& entry, const std::vector<Timed>& before) {
  const float time = ParseSeconds(entry.Key(), entry);
  // Equal times are refused too. The rising order lets LastMoment take the last entry as the
  // latest.
  if (!before.empty() && time <= before.back().time) entry.Fail("the times must rise");
  return time;
}

Color ParseColor(std::string_view word, const Node& place) {
  try {
    return ReadValue<Color>(Node(Node::Kind::Text, std::string(word)));
  } catch (const DataError&) {
    place.Fail(fmt::format("expected a colour, found '{}'", word));
  }
}

Timeline::Value ParseValue(Words words, const Channel& channel, const Node& place) {
  // A colour may be one word or four separate numbers; with four, the general path below reads it.
  if (words.size() == 1 && channel.property == Property::Color) {
    const Color color = ParseColor(words[0], place);
    return {color.r, color.g, color.b, color.a};
  }
  // A single scale serves both axes: "2" is read as "2 2".
  if (words.size() == 1 && channel.property == Property::Scale) words.push_back(words[0]);
  if (words.size() != channel.numbers) {
    place.Fail(fmt::format("'{}' takes {}, and an ease if any; found '{}'", channel.name,
                           Counted(channel.numbers, "number"), place.AsText()));
  }
  Timeline::Value value{};
  // Components the channel does not use stay zero.
  for (std::size_t i = 0; i < words.size(); ++i) value[i] = ParseNumber(words[i], place);
  return value;
}

Timeline::Key ReadKey(const Node& entry, float time, const Channel& channel) {
  Words words = WordsOf(entry);
  KeyEase ease = KeyEase::smooth;
  for (const KeyEase each : MembersOf<KeyEase>()) {
    // A lone word is always the value, never an ease. So "10 step" gives 10 with the step ease,
    // and "10" gives 10 with smooth.
    if (words.size() < 2 || words.back() != NameOf(each)) continue;
    ease = each;
    words.pop_back();
    break;
  }
  return {time, ParseValue(words, channel, entry), ease};
}

Timeline::Key ReadAttachmentKey(const Node& entry, float time, const SlotData& slot) {
  if (entry.IsNull()) return {time, {SlotPose::kHidden}, KeyEase::step};
  const auto index = ResolveName(slot.attachments, entry.AsText(), "attachment", entry);
  // The index travels as a float in the first component. It takes the step ease because a number
  // between two indexes would name no attachment.
  return {time, {static_cast<float>(index)}, KeyEase::step};
}

Timeline::Wave ReadWave(const Node& node, const Channel& channel) {
  node.ExpectKeys({"wave", "around", "period", "phase"});
  const auto valueOf = [&](const Node& text) { return ParseValue(WordsOf(text), channel, text); };
  Timeline::Wave wave;
  wave.centre.fill(channel.neutral);
  if (const Node* around = node.Find("around")) wave.centre = valueOf(*around);
  wave.amplitude = valueOf(node.At("wave"));
  wave.period = SecondsUnder(node, "period", 0);
  // A missing period and one written as 0 both end here; a negative one has already failed in
  // SecondsUnder.
  if (wave.period == 0) node.Fail("a wave needs a period");
  if (const Node* phase = node.Find("phase")) wave.phase = ParseNumber(phase->AsText(), *phase);
  return wave;
}

Timeline ReadTimeline(const Node& node, std::size_t target, const SkeletonDataAsset& data) {
  // The result of the search is used unchecked. That holds because ReadAnimation admits only
  // listed names through ExpectKeys, so a name added there needs an entry in kChannels too.
  const Channel& channel = *std::ranges::find(kChannels, node.Key(), &Channel::name);
  const bool shows = channel.property == Property::Attachment;
  Timeline timeline{channel.property, target, {}, {}};
  // Attachments cannot swing: under "show", a "wave" key is read as a time and fails.
  if (!shows && node.IsMap() && node.Find("wave")) {
    timeline.wave = ReadWave(node, channel);
    return timeline;
  }
  for (const Node& entry : node.AsMap()) {
    const float time = NextTime(entry, timeline.keys);
    timeline.keys.push_back(shows ? ReadAttachmentKey(entry, time, data.slots[target])
                                  : ReadKey(entry, time, channel));
  }
  // Since a keyed timeline is never empty, LastMoment can take empty keys to mean a wave.
  if (timeline.keys.empty()) node.Fail("a timeline needs a key");
  return timeline;
}

float LastMoment(const Animation& animation) {
  float last = animation.events.empty() ? 0 : animation.events.back().time;
  for (const Timeline& timeline : animation.timelines) {
    // A wave counts with one full period. With the last event at 0.8, keys up to 1.2 and a wave of
    // period 2, the result is 2.
    last = std::max(last, timeline.keys.empty() ? timeline.wave.period : timeline.keys.back().time);
  }
  return last;
}

}  // namespace

Animation ReadAnimation(const Node& node, const SkeletonDataAsset& data) {
  node.ExpectKeys({"duration", "mix", "bones", "slots", "events"});
  Animation animation;
  animation.name = node.Key();

  const auto addTimelines = [&](const Node& owner, std::size_t target) {
    for (const Node& timeline : owner.AsMap()) {
      animation.timelines.push_back(ReadTimeline(timeline, target, data));
    }
  };
  for (const Node& bone : EntriesUnder(node, "bones")) {
    bone.ExpectKeys({"move", "turn", "scale"});
    addTimelines(bone, ResolveName(data.bones, bone.Key(), "bone", bone));
  }
  for (const Node& slot : EntriesUnder(node, "slots")) {
    slot.ExpectKeys({"color", "alpha", "show"});
    addTimelines(slot, ResolveName(data.slots, slot.Key(), "slot", slot));
  }
  for (const Node& event : EntriesUnder(node, "events")) {
    // An event's key is its time and its text is what it carries; events share the rising-time
    // rule, so two cannot fall on the same moment.
    animation.events.push_back({event.AsText(), NextTime(event, animation.events)});
  }

  animation.duration = SecondsUnder(node, "duration", LastMoment(animation));
  animation.mix = SecondsUnder(node, "mix", kDefaultMix);
  return animation;
}

}  // namespace tl
