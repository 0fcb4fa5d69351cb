#pragma once
// Easing curves: each maps progress 0..1 to an eased 0..1 (some overshoot).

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
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    Step,
};

float Evaluate(Ease ease, float t);
/// By name ("outQuad", "inOutSine", ...); false when unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace Tolvo::Engine
