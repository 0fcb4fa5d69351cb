/*
 * Runs one clip against the game clock: Update() turns the time since startTime into a position,
 * and Show() has the decoder bring up the picture for it. A version counter, raised by Show() and
 * compared in CurrentFrame(), tells the owner when to upload. Decoder errors are caught here,
 * logged and turned into a stopped state. The sound track may be decoded on another thread that
 * reads the decoder, so the decoder must stay in place until that work is done.
 */
#include "engine/video/VideoPlayback.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/video/VideoError.h"

#include <chrono>
#include <cmath>

namespace Tolvo::Engine {

bool VideoPlayback::Prepare(const std::string& clipPath) {
    playing = false;
    position = 0;
    if (soundDecoding.valid()) {
        // The background task holds a pointer into the decoder, so it must finish before the reset
        // below. Its result belongs to the old clip and is dropped.
        soundDecoding.wait();
        soundDecoding = {};
    }
    decoder.reset();
    sound.reset();
    path = clipPath;
    shownFrame = nullptr;
    try {
        decoder.emplace(clipPath);
    } catch (const VideoError& error) {
        Log::Error(error.what());
        return false;
    }
    if (!Show(0)) {
        shownFrame = nullptr;
        decoder.reset();
        return false;
    }
    return true;
}

void VideoPlayback::Play() {
    if (!decoder || playing) {
        return;
    }
    startTime = Clock::Now();
    position = 0;
    playing = true;
    Show(0);
}

void VideoPlayback::Stop() {
    playing = false;
    position = 0;
}

void VideoPlayback::Update() {
    if (!playing) {
        return;
    }
    const double duration = decoder->Duration();
    double elapsed = Clock::Now() - startTime;
    const bool ended = elapsed >= duration;
    if (ended && looping) {
        // Whole passes are removed and the remainder kept, so the loop does not drift: with a 4 s
        // clip at 9 s, passes is 2, startTime moves on by 8 and elapsed becomes 1.
        const double passes = std::floor(elapsed / duration);
        startTime += passes * duration;
        elapsed -= passes * duration;
    } else if (ended) {
        playing = false;
        // FrameIndexAt() turns the full duration into the last frame, which stays up.
        elapsed = duration;
    }
    position = elapsed;
    if (!Show(elapsed)) {
        return;
    }
    // Comes last, as the handler may call Prepare() and replace the decoder.
    if (ended && endHandler) {
        // A copy: the handler may set another.
        EndHandler handler = endHandler;
        handler();
    }
}

bool VideoPlayback::Show(double seconds) {
    try {
        const VideoFrame& frame = decoder->FrameAt(seconds);
        // A null shownFrame marks a newly prepared clip, whose frame 0 is new even if the old clip
        // also stood at 0.
        if (shownFrame == nullptr || frame.index != shownIndex) {
            shownIndex = frame.index;
            ++shownVersion;
        }
        shownFrame = &frame;
        return true;
    } catch (const VideoError& error) {
        Log::Error(error.what());
        playing = false;
        return false;
    }
}

VideoPlayback::Picture VideoPlayback::CurrentFrame() {
    if (!decoder) {
        return {};
    }
    Picture picture;
    picture.frame = shownFrame;
    picture.changed = shownVersion != reportedVersion;
    // Reading uses up the change: a second call in a row reports false.
    reportedVersion = shownVersion;
    return picture;
}

int VideoPlayback::Width() const {
    return decoder ? decoder->Width() : 0;
}
int VideoPlayback::Height() const {
    return decoder ? decoder->Height() : 0;
}
double VideoPlayback::Duration() const {
    return decoder ? decoder->Duration() : 0;
}

const VideoSound& VideoPlayback::Sound() {
    if (!sound) {
        // An empty track is stored first, so a failed decoding is not tried and logged again.
        sound.emplace();
        try {
            if (soundDecoding.valid()) {
                // An error thrown on the background thread is rethrown here and logged below.
                sound = soundDecoding.get();
            } else if (decoder) {
                sound = decoder->DecodeAudio();
            }
        } catch (const VideoError& error) {
            Log::Error(error.what());
        }
    }
    return *sound;
}

bool VideoPlayback::IsSoundReady() const {
    // A zero wait just asks for the state. With no background task begun the answer is true, and
    // Sound() decodes on the calling thread.
    return sound.has_value() || !soundDecoding.valid() ||
           soundDecoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void VideoPlayback::DecodeSoundInBackground() {
    if (sound || soundDecoding.valid() || !decoder) {
        return;
    }
    // The explicit async policy makes it start at once instead of on the first wait.
    soundDecoding = std::async(std::launch::async, [source = &*decoder] { return source->DecodeAudio(); });
}

}  // namespace Tolvo::Engine
