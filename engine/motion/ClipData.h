#pragma once
// One named movement of a character (idle, a tap reaction, a walk): keyframe
// tracks that turn, move and scale bones, switch the pictures of slots, and
// events that call the character's handlers at given times. A clip names
// bones and slots, not indices, so one clip serves every rig of the shared
// skeleton; a rig that lacks a bone or slot simply ignores its tracks.
//
// The file (YAML):
//   length: 2.4                                   # seconds
//   bones:
//     body:
//       rotate: [{t: 0, v: 0}, {t: 0.6, v: -4, ease: outBack}]     # degrees, counter-clockwise
//       move:   [{t: 0, v: [0, 0]}, {t: 0.3, v: [0, 12]}]          # added to the bone's `at`
//       scale:  [{t: 0, v: [1, 1]}, {t: 1.2, v: [1.03, 0.97]}]
//   slots:
//     eyes: [{t: 0, sprite: eyes-open}, {t: 2.2, sprite: eyes-closed}]   # "" shows nothing
//   events: [{t: 1.2, name: OnHalfAnimation}]
// A key's `ease` (linear when left out) shapes the segment that ends at it;
// before the first key the first value holds, after the last the last.

#include "engine/motion/Ease.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo::Engine {

template <class Value>
struct Keyframe {
    float time = 0;  // seconds from the clip's start
    Value value{};
    Ease ease = Ease::Linear;  // shapes the segment that ends here
};

struct BoneTrack {
    std::string bone;
    std::vector<Keyframe<float>> rotate;     // degrees, counter-clockwise
    std::vector<Keyframe<glm::vec2>> move;   // canvas units, y up, added to the joint
    std::vector<Keyframe<glm::vec2>> scale;  // factors of the bone's own picture
};

struct SlotKey {
    float time = 0;
    std::string sprite;  // short name; empty shows nothing
};

struct SlotTrack {
    std::string slot;
    std::vector<SlotKey> keys;
};

struct ClipEvent {
    float time = 0;  // seconds from the clip's start
    std::string name;
};

class ClipData {
public:
    /// Reads and checks a clip file; logs every error with the file and line
    /// and returns nothing if there was one.
    static std::optional<ClipData> Load(const std::filesystem::path& file);
    /// The same from text; `fileName` names the text in messages.
    static std::optional<ClipData> Parse(std::string_view text, const std::string& fileName);

    float Length() const { return length; }
    const std::vector<BoneTrack>& BoneTracks() const { return boneTracks; }
    const std::vector<SlotTrack>& SlotTracks() const { return slotTracks; }
    /// In time order.
    const std::vector<ClipEvent>& Events() const { return events; }

private:
    float length = 0;
    std::vector<BoneTrack> boneTracks;
    std::vector<SlotTrack> slotTracks;
    std::vector<ClipEvent> events;
};

/// The events that a playing entry passes between two of its play times,
/// from <= time < to, in order. Play times count seconds since the entry
/// started and are not wrapped: a looping clip fires its events again on
/// every round (from 2.3 to 2.5 in a 2.4 s loop passes an event at 0.05); a
/// clip played once holds at its end and fires an event placed at its very
/// end on the frame that reaches the end, and nothing after that.
std::vector<ClipEvent> EventsBetween(const ClipData& clip, double from, double to, bool looping);

}  // namespace Tolvo::Engine
