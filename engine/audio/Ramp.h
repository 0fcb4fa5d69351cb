#pragma once
// A level that moves in a straight line to a target over game time.

#include <algorithm>

namespace Tolvo::Engine {

/// A volume level for fades: it holds still, or moves linearly from the level
/// it had at a start time to a target over a number of seconds, by the times
/// its caller passes (the game's clock).
class Ramp {
public:
    explicit Ramp(float level = 1) : from(level), to(level) {}

    float At(double now) const {
        if (now < start) {
            return from;
        }
        if (duration <= 0 || now >= start + duration) {
            return to;
        }
        return from + (to - from) * static_cast<float>((now - start) / duration);
    }

    /// Moves from the level at `startTime` to `target` over `seconds`; no
    /// seconds (or fewer) jumps there at `startTime`.
    void MoveTo(float target, float seconds, double startTime) {
        from = At(startTime);
        to = target;
        start = startTime;
        duration = std::max(seconds, 0.0f);
    }

    float Target() const { return to; }

private:
    float from;
    float to;
    double start = 0;     // seconds of game time
    double duration = 0;  // seconds
};

}  // namespace Tolvo::Engine
