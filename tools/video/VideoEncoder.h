#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tolvo::Tools {

/// How one clip is encoded.
struct VideoEncoderSettings {
    int width = 0;              // pixels of every frame
    int height = 0;             // pixels of every frame
    int framesPerSecond = 24;   // 1 to 240
    int quality = 48;           // Theora quality, 0 to 63: higher is sharper and larger
    float soundQuality = 0.4f;  // Vorbis quality, -0.1 to 1
};

/// A sound to put beside the pictures: interleaved samples from -1 to 1.
struct EncoderSound {
    int sampleRate = 0;  // sample frames per second
    int channels = 0;
    std::vector<float> samples;
};

/// Turns a run of pictures, and a sound if there is one, into the bytes of an Ogg file with a Theora
/// video stream and a Vorbis sound stream. The same input gives the same bytes. Pictures are encoded
/// as they come, so a long clip never sits in memory as pictures. Bad settings, or a picture or sound
/// the codecs refuse, throw std::runtime_error with one line saying why.
///
///     VideoEncoder encoder({.width = 1024, .height = 768, .framesPerSecond = 30}, &sound);
///     for (const auto& picture : pictures) encoder.AddFrame(picture.data(), 1024 * 4);
///     std::vector<unsigned char> file = encoder.Finish();
class VideoEncoder {
public:
    /// The sound, if given, is encoded at once and may go afterwards.
    explicit VideoEncoder(const VideoEncoderSettings& settings, const EncoderSound* sound = nullptr);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    /// One picture of width x height pixels, 8-bit R, G, B, A in memory order, `pitch` bytes from
    /// one row to the next, top row first. Alpha is laid over black: videos are opaque.
    void AddFrame(const std::uint8_t* rgba, int pitch);
    int FrameCount() const;
    /// Ends both streams and returns the whole file; needs at least one frame. Call it once.
    std::vector<unsigned char> Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Tolvo::Tools
