#pragma once
// A video in a scene: it plays a clip into a named render texture (which a
// RawImage shows), with its sound track as one voice, on the game's clock.
// Prepare, play, stop, an end notice, is-playing, and setting another clip.

#include "engine/audio/SoundSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/Types.h"
#include "engine/video/VideoPlayback.h"

#include <functional>
#include <memory>

namespace Tolvo::Engine {

class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type) {
        type.Setting("clip", &VideoPlayer::clip)
            .Setting("targetTexture", &VideoPlayer::targetTexture)
            .Setting("playOnAwake", &VideoPlayer::playOnAwake)
            .Setting("isLooping", &VideoPlayer::isLooping)
            .Setting("soundBus", &VideoPlayer::soundBus)
            .Setting("loopPointReached", &VideoPlayer::loopPointReached)
            .Handler("Play", &VideoPlayer::Play)
            .Handler("Stop", &VideoPlayer::Stop);
    }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Opens the clip; false when it cannot be played (the error is logged).
    bool Prepare();
    void Play();
    void Stop();
    bool IsPlaying() const { return playback.IsPlaying(); }
    bool IsPrepared() const { return playback.IsPrepared(); }
    /// The clip could not be opened or broke while playing.
    bool HasFailed() const { return failed; }
    /// Another clip, by asset path ("logo/logo.ogv"); prepared at the next Play.
    void SetClip(const std::string& assetPath);
    const std::string& Clip() const { return clip; }
    void SetTargetTexture(const std::string& name) { targetTexture = name; }
    const std::string& TargetTexture() const { return targetTexture; }
    /// Told once each time the clip reaches its end.
    SceneEvent& LoopPointReached() { return loopPointReached; }
    /// Fills the render texture with clear pixels.
    void ClearTexture();

    static void UpdateAll();

private:
    void Advance();
    void Ended();
    /// Starts the sound track once its decoding is done, from where the picture is by then, so that
    /// the first picture never waits for the whole track.
    void StartSoundWhenReady();

    std::string clip;
    std::string targetTexture;
    bool playOnAwake = false;
    bool isLooping = false;
    std::string soundBus = "Music";
    SceneEvent loopPointReached;
    VideoPlayback playback;
    std::string preparedClip;
    std::shared_ptr<Texture> texture;
    Voice voice;
    bool failed = false;
    bool ended = false;
    bool isSoundWaiting = false;  // played, and its sound track not started yet
};

}  // namespace Tolvo::Engine
