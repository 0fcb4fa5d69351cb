#pragma once
// Where a rig's bones stand at one moment and which picture each slot shows:
// a clip evaluated at a time gives one, two mixed give the cross-fade between
// clips, and ComposeWorld turns one into what the renderer draws.

#include "engine/motion/ClipData.h"
#include "engine/motion/RigData.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Tolvo::Engine {

struct BonePose {
    glm::vec2 move{0, 0};   // canvas units, y up, added to the bone's joint
    float rotate = 0;       // degrees, counter-clockwise, on top of the parent's turn
    glm::vec2 scale{1, 1};  // stretches the bone's own pictures; children keep their shape
};

struct Pose {
    std::vector<BonePose> bones;     // by the rig's bone index
    std::vector<std::string> slots;  // short sprite names by the rig's slot index; empty shows nothing

    /// The rig at rest: no bone moved, every slot showing its picture from the draw list.
    static Pose Rest(const RigData& rig);
    /// The same in place, keeping the storage.
    void ResetToRest(const RigData& rig);
};

/// Sets `pose` to the rig at rest and then to the clip at `time` seconds
/// (clamped to the clip; a looping player wraps its time itself). Tracks of
/// bones or slots that the rig lacks are ignored.
void EvaluateClip(const RigData& rig, const ClipData& clip, float time, Pose& pose);

/// The cross-fade from one pose to another: weight 0 gives `from`, 1 gives
/// `to`, between them each bone's values are blended straight (angles too,
/// without wrapping) and each slot shows `from`'s picture below one half and
/// `to`'s from one half on. Both poses must be of the same rig. `out` may be
/// one of the two.
void MixPoses(const Pose& from, const Pose& to, float weight, Pose& out);

}  // namespace Tolvo::Engine
