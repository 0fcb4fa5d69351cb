/*
 * Turns linear progress into eased progress with closed formulas, and finds a curve by the name
 * that data files use. Both functions share only the constants and the name table, so a result
 * depends on nothing but the arguments.
 */
#include "engine/motion/Ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace Tolvo::Engine {
namespace {

constexpr float pi = 3.14159265358979f;
// How far the back curves swing past their ends (about 10 %).
constexpr float backOvershoot = 1.70158f;
constexpr float backOvershootInOut = backOvershoot * 1.525f;
// The elastic curve rings three times in its span.
constexpr float elasticPeriod = 2 * pi / 3;

// The array's size is part of its type, so a new curve needs a larger count as well as its line;
// without the line EaseFromName gives nothing for it.
constexpr std::array<std::pair<std::string_view, Ease>, 12> easeNames{{
    {"linear", Ease::Linear},
    {"inSine", Ease::InSine},
    {"outSine", Ease::OutSine},
    {"inOutSine", Ease::InOutSine},
    {"inQuad", Ease::InQuad},
    {"outQuad", Ease::OutQuad},
    {"inOutQuad", Ease::InOutQuad},
    {"outBack", Ease::OutBack},
    {"inBack", Ease::InBack},
    {"inOutBack", Ease::InOutBack},
    {"outElastic", Ease::OutElastic},
    {"step", Ease::Step},
}};

}  // namespace

float ApplyEase(Ease ease, float u) {
    if (u <= 0) {
        return 0;
    }
    // The ends are settled before the switch: at 1 the elastic formula would give about 1.0005,
    // and Step depends on this return for its jump.
    if (u >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::InSine:
            return 1 - std::cos(u * pi / 2);
        case Ease::OutSine:
            return std::sin(u * pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(u * pi)) / 2;
        case Ease::InQuad:
            return u * u;
        case Ease::OutQuad:
            return 1 - (1 - u) * (1 - u);
        case Ease::InOutQuad:
            return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
        case Ease::OutBack: {
            const float v = u - 1;
            return 1 + (backOvershoot + 1) * v * v * v + backOvershoot * v * v;
        }
        case Ease::InBack:
            return (backOvershoot + 1) * u * u * u - backOvershoot * u * u;
        // Each half runs over its own span of v: u = 0.25 gives v = 0.5 and a result of about
        // -0.1, below the start value.
        case Ease::InOutBack: {
            const float s = backOvershootInOut;
            if (u < 0.5f) {
                const float v = 2 * u;
                return v * v * ((s + 1) * v - s) / 2;
            }
            const float v = 2 * u - 2;
            return (v * v * ((s + 1) * v + s) + 2) / 2;
        }
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * u) * std::sin((u * 10 - 0.75f) * elasticPeriod) + 1;
        case Ease::Step:
            return 0;
    }
    return u;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [easeName, ease] : easeNames) {
        if (easeName == name) {
            return ease;
        }
    }
    return std::nullopt;
}

}  // namespace Tolvo::Engine
