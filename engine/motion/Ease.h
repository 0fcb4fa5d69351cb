#pragma once
// The easing curves that shape a movement between two values: keyframe
// segments of clips name them, and tweens use the same ones.

#include <optional>
#include <string_view>

namespace Tolvo::Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutBack,
    InBack,
    InOutBack,
    OutElastic,
    Step,  // holds the start value until the end, then jumps
};

/// Maps progress 0..1 to eased progress: 0 gives 0 and 1 gives 1; the back and
/// elastic curves leave 0..1 on the way (that is their overshoot).
float ApplyEase(Ease ease, float progress);

/// The ease of a name as data files write it ("inOutSine"), or nothing.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Tolvo::Engine
