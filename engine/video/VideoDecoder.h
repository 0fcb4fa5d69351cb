#pragma once

#include "engine/video/VideoFrame.h"
#include "engine/video/VideoSound.h"

#include <memory>
#include <string>

namespace Tolvo::Engine {

/// Decodes one Ogg Theora clip, and its Vorbis sound track if it has one, for whatever shows it on
/// screen. Opening reads and checks the whole file; pictures are then decoded forward on demand, and
/// asking for an earlier time decodes again from the first frame (the game's clips are short).
/// Every failure throws VideoError with one line that names the file; a damaged file never crashes.
///
///     VideoDecoder decoder("assets/logo/logo.ogv");
///     const VideoFrame& frame = decoder.FrameAt(1.5);   // the picture shown 1.5 s in
///     VideoSound sound = decoder.DecodeAudio();          // once, to play as one voice
class VideoDecoder {
public:
    /// Reads the file and the video's headers. Throws VideoError when the file is missing, is not
    /// Ogg, has no Theora stream, is damaged or cut short, or its video cannot be decoded.
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();
    VideoDecoder(VideoDecoder&&) noexcept;
    VideoDecoder& operator=(VideoDecoder&&) noexcept;

    const std::string& Path() const;
    int Width() const;         // pixels of the picture
    int Height() const;        // pixels of the picture
    double FrameRate() const;  // frames per second
    int FrameCount() const;    // at least 1
    /// Seconds from the first frame's start to the last frame's end: FrameCount() / FrameRate().
    double Duration() const;
    bool HasSound() const;

    /// The frame shown at `seconds` into the clip: frame n shows from n / FrameRate() until the
    /// next; times before the start give the first frame, times after the end the last.
    int FrameIndexAt(double seconds) const;
    /// Decodes up to the frame shown at `seconds` and returns its picture, which stays valid until the
    /// next call. Throws VideoError on a damaged frame; the next call then starts from the first.
    const VideoFrame& FrameAt(double seconds);

    /// The whole sound track; empty (no channels) when the clip has none. Throws VideoError when it
    /// is damaged. Decodes it all each time it is called: call it once and keep the result.
    VideoSound DecodeAudio();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Tolvo::Engine
