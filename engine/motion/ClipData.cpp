/*
 * Turns the YAML text of a clip into tracks and events, and finds the events a playing clip
 * passes. Load reads the file and hands its text to Parse, which reads the length first because
 * each key time is checked against it. One MotionFileReader goes through all the read functions
 * and gathers failures; they carry on after a bad entry, and Parse drops the whole clip at the end
 * if anything failed. EventsBetween works on a finished clip and relies on its events being in
 * time order.
 */
#include "engine/motion/ClipData.h"

#include "engine/motion/MotionFileReader.h"

#include <algorithm>
#include <cmath>

namespace Tolvo::Engine {
namespace {

/// Reads a key's time and checks it lies in the clip and after the key before.
std::optional<float> ReadKeyTime(MotionFileReader& reader, const YAML::Node& key, float length,
                                 float previous) {
    auto time = reader.Number(key, "t");
    if (!time) {
        return std::nullopt;
    }
    // Both ends are allowed: in a 2.4 s clip, 0 and 2.4 pass and 2.5 is refused.
    if (*time < 0 || *time > length) {
        reader.Error(key["t"], fmt::format("the time {} lies outside the clip (0 to {} s)", *time, length));
        return std::nullopt;
    }
    // Only an earlier time is refused; two keys may share one time.
    if (*time < previous) {
        reader.Error(key["t"],
                     fmt::format("the time {} comes before the key above it ({})", *time, previous));
        return std::nullopt;
    }
    return time;
}

// Chooses the reader by the type of a track's values: one number for `rotate`, a pair for `move`
// and `scale`. The general form has no body, so a track of another type needs its own
// specialisation.
template <class Value>
std::optional<Value> ReadValue(MotionFileReader& reader, const YAML::Node& key);

template <>
std::optional<float> ReadValue<float>(MotionFileReader& reader, const YAML::Node& key) {
    return reader.Number(key, "v");
}

template <>
std::optional<glm::vec2> ReadValue<glm::vec2>(MotionFileReader& reader, const YAML::Node& key) {
    return reader.Vec2(key, "v");
}

template <class Value>
std::vector<Keyframe<Value>> ReadTrack(MotionFileReader& reader, const YAML::Node& list, float length) {
    std::vector<Keyframe<Value>> keys;
    if (!reader.ExpectSequence(list, "a track")) {
        return keys;
    }
    float previous = 0;
    for (const YAML::Node& node : list) {
        if (!reader.ExpectMap(node, "a key")) {
            continue;
        }
        reader.CheckKeys(node, {"t", "v", "ease"});
        auto time = ReadKeyTime(reader, node, length, previous);
        auto value = ReadValue<Value>(reader, node);
        // A key with a bad time or value is filled in and kept, so that the keys after it are
        // still checked. If the key before was at 0.6, a bad time becomes 0.6 and the next key is
        // compared with that.
        Keyframe<Value> key{.time = time.value_or(previous), .value = value.value_or(Value{})};
        if (node["ease"]) {
            auto name = reader.Name(node, "ease");
            Ease ease = Ease::Linear;
            if (name && !ParseEase(*name, ease)) {
                reader.Error(node["ease"], fmt::format("unknown ease '{}'", *name));
            }
            key.ease = ease;
        }
        previous = key.time;
        keys.push_back(key);
    }
    return keys;
}

std::vector<BoneTrack> ReadBoneTracks(MotionFileReader& reader, const YAML::Node& bones, float length) {
    std::vector<BoneTrack> tracks;
    if (!reader.ExpectMap(bones, "'bones'")) {
        return tracks;
    }
    // Bone names are free, so unlike the channel names below they have no fixed list to be checked
    // against. Whether a rig has the bone is not asked here.
    reader.CheckUniqueKeys(bones);
    for (const auto& entry : bones) {
        const YAML::Node& channels = entry.second;
        if (!reader.ExpectMap(channels, fmt::format("the tracks of '{}'", entry.first.Scalar()))) {
            continue;
        }
        reader.CheckKeys(channels, {"rotate", "move", "scale"});
        BoneTrack track{.bone = entry.first.Scalar()};
        if (channels["rotate"]) {
            track.rotate = ReadTrack<float>(reader, channels["rotate"], length);
        }
        if (channels["move"]) {
            track.move = ReadTrack<glm::vec2>(reader, channels["move"], length);
        }
        if (channels["scale"]) {
            track.scale = ReadTrack<glm::vec2>(reader, channels["scale"], length);
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

std::vector<SlotTrack> ReadSlotTracks(MotionFileReader& reader, const YAML::Node& slots, float length) {
    std::vector<SlotTrack> tracks;
    if (!reader.ExpectMap(slots, "'slots'")) {
        return tracks;
    }
    reader.CheckUniqueKeys(slots);
    for (const auto& entry : slots) {
        SlotTrack track{.slot = entry.first.Scalar()};
        if (!reader.ExpectSequence(entry.second, "a slot track")) {
            continue;
        }
        float previous = 0;
        for (const YAML::Node& node : entry.second) {
            if (!reader.ExpectMap(node, "a slot key")) {
                continue;
            }
            reader.CheckKeys(node, {"t", "sprite"});
            auto time = ReadKeyTime(reader, node, length, previous);
            const YAML::Node sprite = node["sprite"];
            // Hiding a slot has to be written out: `sprite: ""` is an empty scalar and passes,
            // while a missing `sprite` or one with nothing after the colon is an error. With no
            // sprite node to point at, the message points at the key.
            if (!sprite || !sprite.IsScalar()) {
                reader.Error(sprite ? sprite : node,
                             "a slot key needs 'sprite': a picture's name, or \"\" for none");
            }
            SlotKey key{.time = time.value_or(previous),
                        .sprite = sprite && sprite.IsScalar() ? sprite.Scalar() : ""};
            previous = key.time;
            track.keys.push_back(std::move(key));
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

std::vector<ClipEvent> ReadEvents(MotionFileReader& reader, const YAML::Node& list, float length) {
    std::vector<ClipEvent> events;
    if (!reader.ExpectSequence(list, "'events'")) {
        return events;
    }
    for (const YAML::Node& node : list) {
        if (!reader.ExpectMap(node, "an event")) {
            continue;
        }
        reader.CheckKeys(node, {"t", "name"});
        // Events may stand in any order in the file, so each is compared with 0 and not with the
        // event above it.
        auto time = ReadKeyTime(reader, node, length, 0);
        auto name = reader.Name(node, "name");
        if (time && name) {
            events.push_back({*time, *name});
        }
    }
    // The sort is stable, so events at the same time keep their order in the file.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return events;
}

}  // namespace

std::optional<ClipData> ClipData::Load(const std::filesystem::path& file) {
    auto text = ReadMotionFile(file, "clip");
    if (!text) {
        return std::nullopt;
    }
    return Parse(*text, file.string());
}

std::optional<ClipData> ClipData::Parse(std::string_view text, const std::string& fileName) {
    MotionFileReader reader(fileName);
    auto document = reader.Parse(text);
    if (!document || !reader.ExpectMap(*document, "a clip file")) {
        return std::nullopt;
    }
    const YAML::Node& root = *document;
    reader.CheckKeys(root, {"length", "bones", "slots", "events"});
    ClipData clip;
    auto length = reader.Number(root, "length");
    // Written as "not more than 0" so that a NaN length is refused too.
    if (length && !(*length > 0)) {
        reader.Error(root["length"], "'length' should be more than 0 seconds");
        length.reset();
    }
    // Without a length no key time can be checked, so the sections below are not read.
    if (!length) {
        return std::nullopt;
    }
    clip.length = *length;
    if (root["bones"]) {
        clip.boneTracks = ReadBoneTracks(reader, root["bones"], clip.length);
    }
    if (root["slots"]) {
        clip.slotTracks = ReadSlotTracks(reader, root["slots"], clip.length);
    }
    if (root["events"]) {
        clip.events = ReadEvents(reader, root["events"], clip.length);
    }
    // Asked only after all sections are read, so that one attempt reports the errors of all of
    // them.
    if (reader.Failed()) {
        return std::nullopt;
    }
    return clip;
}

// Because `from` is included and `to` is not, calls that pass each `to` on as the next `from` meet
// at a boundary without firing its event twice.
std::vector<ClipEvent> EventsBetween(const ClipData& clip, double from, double to, bool looping) {
    std::vector<ClipEvent> passed;
    const double length = clip.Length();
    // The negated tests also turn away NaN, and a length of 0 must not reach the divisions below.
    if (!(to > from) || !(length > 0)) {
        return passed;
    }
    if (!looping) {
        // The entry holds at its end: an event placed there fires once, when the end is reached.
        const double end = std::min(to, length);
        for (const ClipEvent& event : clip.Events()) {
            const bool inside = event.time >= from && event.time < end;
            // Covers what the half-open range leaves out. With a length of 2.4 and an event at
            // 2.4, a step from 2.3 to 2.5 has `end` 2.4, so `inside` is false and `atEnd` is true;
            // the next step starts at 2.5 and fires nothing.
            const bool atEnd = event.time >= length && from < length && to >= length;
            if (inside || atEnd) {
                passed.push_back(event);
            }
        }
        return passed;
    }
    // Each round shifts the events by one length. From 0 to 5 in a 2.4 s loop covers rounds 0 to
    // 2, so an event at 0.05 is passed at 0.05, 2.45 and 4.85: a step longer than the clip reports
    // it several times.
    const auto firstRound = static_cast<long>(std::floor(from / length));
    const auto lastRound = static_cast<long>(std::floor(to / length));
    for (long round = firstRound; round <= lastRound; ++round) {
        for (const ClipEvent& event : clip.Events()) {
            const double time = static_cast<double>(round) * length + event.time;
            if (time >= from && time < to) {
                passed.push_back(event);
            }
        }
    }
    return passed;
}

}  // namespace Tolvo::Engine
