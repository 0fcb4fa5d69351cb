#pragma once

#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoFrame.h"
#include "engine/video/VideoSound.h"

#include <functional>
#include <future>
#include <optional>
#include <string>

namespace Tolvo::Engine {

/// A video screen's playing state: a clip is prepared, played, stopped and heard to end, by the
/// game's clock. Time is Clock::Now(), never the device's, so a 20 s clip ends after 20 s of game
/// time however fast the game runs. Failures never throw: each is logged as one error line and
/// leaves the playback without a clip (or stopped).
///
/// Each frame the owner calls Update() and then CurrentFrame(), and uploads the picture when it
/// changed. The sound track, from Sound(), is the owner's to start with Play() and stop with Stop().
class VideoPlayback {
public:
    /// Called from Update() when the clip's last frame has had its time: once for each play, or at
    /// each pass's end when looping. It may call Play(), Stop() or Prepare().
    using EndHandler = std::function<void()>;

    /// The newest picture, and whether it differs from the one the previous call gave.
    struct Picture {
        const VideoFrame* frame = nullptr;  // none until a clip is prepared
        bool changed = false;
    };

    /// Sets the clip and opens it, showing its first frame; stops a clip that plays. On failure logs
    /// one error line, is left without a clip, and returns false.
    bool Prepare(const std::string& path);
    /// Starts the prepared clip from its first frame at the current game time; does nothing while it
    /// plays or when no clip is prepared.
    void Play();
    /// Stops without the end notice; the picture stays and the next Play() starts from the beginning.
    void Stop();
    /// Moves the picture to the game's current time and raises the end notice when due.
    void Update();

    bool IsPrepared() const { return decoder.has_value(); }
    bool IsPlaying() const { return playing; }
    /// A looping clip starts again at its end and plays until stopped.
    void SetLooping(bool loop) { looping = loop; }
    bool IsLooping() const { return looping; }
    void SetEndHandler(EndHandler handler) { endHandler = std::move(handler); }

    Picture CurrentFrame();
    /// Seconds into the clip of the picture shown; 0 before playing and after Stop().
    double Time() const { return position; }
    /// Of the prepared clip; 0 without one.
    int Width() const;
    int Height() const;
    double Duration() const;
    const std::string& Path() const { return path; }

    /// The prepared clip's whole sound track, decoded on the first call (or waited for when
    /// DecodeSoundInBackground began it) and kept; empty when the clip has none or it is damaged
    /// (which is logged once).
    const VideoSound& Sound();
    /// Begins decoding the sound track on a thread of its own, so that a screen made ready while its
    /// scene loads does not hold the load for it; Sound() then waits for what is left.
    void DecodeSoundInBackground();
    /// Whether Sound() would give the track without waiting.
    bool IsSoundReady() const;

private:
    /// Decodes the picture at `seconds`; on failure logs it and stops, returning false.
    bool Show(double seconds);

    std::string path;
    std::optional<VideoDecoder> decoder;
    std::optional<VideoSound> sound;
    /// The decoding that DecodeSoundInBackground began; it reads the decoder, so it is declared after
    /// it (and waited for before the decoder goes) and taken by Sound().
    std::future<VideoSound> soundDecoding;
    EndHandler endHandler;
    double startTime = 0;  // game time of the current pass's start
    double position = 0;   // seconds into the clip
    bool playing = false;
    bool looping = false;
    const VideoFrame* shownFrame = nullptr;  // the decoder's picture, once one is decoded
    int shownIndex = -1;                     // which frame of the clip it is
    long shownVersion = 0;                   // rises each time a different picture is shown
    long reportedVersion = 0;
};

}  // namespace Tolvo::Engine
