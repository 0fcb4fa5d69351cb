#pragma once
// The order of one frame, and the places where the engine's modules hook in:
// starts; physics steps at 50 Hz with their contacts; pointer events; frame
// steps; delayed calls and routines; tweens and animators with their clip
// events; after-frame steps; sound; drawing; end-of-frame routines;
// destruction; a scene change that was asked for.

#include <functional>
#include <vector>

namespace Tolvo::Engine {

class Frame {
public:
    /// Seconds of one physics step.
    static constexpr float physicsStep = 0.02f;

    /// Runs one frame of `seconds`; draws (and shows) it when asked.
    static void Run(float seconds, bool draw, bool present);
    /// Draws the current state without advancing time.
    static void Draw(bool present);

    // Hooks, each called in its place in every frame.
    static inline std::vector<std::function<void(float)>> physics;  // one physics step
    static inline std::vector<std::function<void()>> animators;     // after tweens
    static inline std::vector<std::function<void()>> sound;         // after the frame's steps
    static inline std::vector<std::function<void()>> beforeDraw;    // after everything moved
    static inline std::vector<std::function<void()>> afterDraw;     // overlays
    /// Work that can wait until the frame is on screen (reading, warming), so that it never holds a
    /// picture back, the first one least of all.
    static inline std::vector<std::function<void()>> afterShown;

private:
    static inline float physicsTime = 0;
};

}  // namespace Tolvo::Engine
