#pragma once

#include <cstdint>
#include <vector>

namespace Tolvo::Engine {

/// The whole sound track of a video, decoded for the sound system to play as one voice: interleaved
/// signed 16-bit samples (left, right, left, ... for stereo). Empty when the video has no sound.
struct VideoSound {
    int sampleRate = 0;  // sample frames per second
    int channels = 0;    // 0 when there is no sound
    std::vector<std::int16_t> samples;

    bool IsEmpty() const { return channels == 0 || samples.empty(); }
    /// Sample frames, one value for each channel.
    long FrameCount() const { return channels > 0 ? static_cast<long>(samples.size()) / channels : 0; }
    /// Seconds.
    double Duration() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0; }
};

}  // namespace Tolvo::Engine
