#pragma once
// The game's one clock. Everything that waits, fades, plays or ends does so
// by this clock, never by the device's, so that a run with the same seed and
// the same touches is the same run, and the test driver can run it at many
// times real speed.

namespace Tolvo::Engine {

class Clock {
public:
    /// Seconds since the run began, advanced once per frame.
    static double Now() { return now; }
    /// Seconds of the current frame.
    static float DeltaTime() { return deltaTime; }
    /// Frames since the run began.
    static long FrameCount() { return frameCount; }

    /// Called by the main loop at the start of each frame.
    static void Advance(float seconds) {
        deltaTime = seconds;
        now += seconds;
        ++frameCount;
    }
    static void Reset() {
        now = 0;
        deltaTime = 0;
        frameCount = 0;
    }

private:
    static inline double now = 0;
    static inline float deltaTime = 0;
    static inline long frameCount = 0;
};

}  // namespace Tolvo::Engine
