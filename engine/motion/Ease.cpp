#include "engine/motion/Ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace Tolvo::Engine {

namespace {
constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;

float OutBounce(float t) {
    const float n = 7.5625f;
    const float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InBack:
            return (backOvershoot + 1) * t * t * t - backOvershoot * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (backOvershoot + 1) * u * u * u + backOvershoot * u * u;
        }
        case Ease::InOutBack: {
            float c = backOvershoot * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::OutElastic:
            if (t == 0 || t == 1) {
                return t;
            }
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::Step:
            return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

bool ParseEase(std::string_view name, Ease& out) {
    static const std::pair<const char*, Ease> names[] = {
        {"linear", Ease::Linear},       {"insine", Ease::InSine},
        {"outsine", Ease::OutSine},     {"inoutsine", Ease::InOutSine},
        {"inquad", Ease::InQuad},       {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad}, {"incubic", Ease::InCubic},
        {"outcubic", Ease::OutCubic},   {"inoutcubic", Ease::InOutCubic},
        {"inback", Ease::InBack},       {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack}, {"outelastic", Ease::OutElastic},
        {"outbounce", Ease::OutBounce}, {"step", Ease::Step},
    };
    std::string lower;
    for (char c : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (auto& [n, e] : names) {
        if (lower == n) {
            out = e;
            return true;
        }
    }
    return false;
}

}  // namespace Tolvo::Engine
