/*
 * Ties a clip's playback to a scene component: UpdateAll() visits the registered players, and
 * Advance() moves the clip on, starts waiting sound, uploads a changed picture and then handles
 * the end. The end handler just sets a flag during playback's Update(), so that Ended() runs after
 * the last picture is uploaded. Sound starts separately, once its track is decoded, at the point
 * the picture has reached.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <span>
#include <vector>

namespace Tolvo::Engine {
namespace {
std::vector<Ref<VideoPlayer>>& Players() {
    static std::vector<Ref<VideoPlayer>> players;
    return players;
}
}  // namespace

void VideoPlayer::Awake() {
    Players().emplace_back(*this);
    playback.SetEndHandler([this] { ended = true; });
    if (playOnAwake) {
        Play();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    std::erase_if(Players(), [this](const Ref<VideoPlayer>& p) { return !p || p.Get() == this; });
    // Another player may have put its own texture under this name since; that one is left alone.
    if (!targetTexture.empty() && RenderTextures::Get(targetTexture) == texture.get()) {
        RenderTextures::Clear(targetTexture);
    }
}

void VideoPlayer::SetClip(const std::string& assetPath) {
    if (assetPath != clip) {
        Stop();
        clip = assetPath;
        failed = false;
    }
}

bool VideoPlayer::Prepare() {
    if (preparedClip == clip && playback.IsPrepared()) {
        return true;
    }
    // Cleared before the attempt, so that a failure cannot pass for a prepared clip at the next
    // call.
    preparedClip.clear();
    if (clip.empty()) {
        failed = true;
        Log::Error("{}: no video clip set", GetNode().Path());
        return false;
    }
    if (!playback.Prepare(SceneBuilder::AssetRoot() + "/" + clip)) {
        failed = true;
        return false;
    }
    playback.SetLooping(isLooping);
    playback.DecodeSoundInBackground();  // ready by the time it plays, without holding the scene's load
    preparedClip = clip;
    failed = false;
    // Makes Advance() create a texture and register it under the target name, even when the new
    // clip has the old one's size.
    texture.reset();
    return true;
}

void VideoPlayer::Play() {
    if (!Prepare()) {
        return;
    }
    // Must precede the sound, because StartSoundWhenReady() checks that the clip plays and reads
    // its time.
    playback.Play();
    ended = false;
    SoundSystem::Main().Stop(voice);
    voice = {};
    isSoundWaiting = true;
    StartSoundWhenReady();
    Advance();
}

void VideoPlayer::Stop() {
    playback.Stop();
    SoundSystem::Main().Stop(voice);
    voice = {};
    isSoundWaiting = false;
}

void VideoPlayer::StartSoundWhenReady() {
    if (!isSoundWaiting || !playback.IsSoundReady()) {
        return;
    }
    // Cleared whatever follows, so each Play() gets one try at starting the track.
    isSoundWaiting = false;
    const VideoSound& sound = playback.Sound();
    if (sound.IsEmpty() || !playback.IsPlaying()) {
        return;
    }
    // The frames that the picture has passed while the track was decoded are left out.
    const auto passed = static_cast<long>(std::lround(playback.Time() * sound.sampleRate));
    if (passed >= sound.FrameCount()) {
        return;
    }
    std::span<const std::int16_t> rest(sound.samples);
    // Samples are interleaved, so frames are multiplied by channels: 0.25 s at 48000 Hz is 12000
    // frames, or 24000 stereo samples skipped.
    voice = SoundSystem::Main().PlayPcm(rest.subspan(static_cast<std::size_t>(passed * sound.channels)),
                                        sound.sampleRate, sound.channels, soundBus);
}

void VideoPlayer::ClearTexture() {
    if (texture) {
        std::vector<std::uint8_t> clear(static_cast<size_t>(texture->Width()) * texture->Height() * 4, 0);
        texture->Update(clear.data());
    }
}

void VideoPlayer::Advance() {
    if (!playback.IsPrepared()) {
        return;
    }
    bool wasPlaying = playback.IsPlaying();
    playback.Update();
    StartSoundWhenReady();
    // Stopping inside Update() without the end flag means that a frame could not be decoded.
    if (wasPlaying && !playback.IsPlaying() && !ended) {
        failed = true;  // it broke on the way
    }
    auto picture = playback.CurrentFrame();
    if (picture.frame && picture.changed && !targetTexture.empty()) {
        if (!texture || texture->Width() != picture.frame->width ||
            texture->Height() != picture.frame->height) {
            texture = Texture::FromPixels(picture.frame->width, picture.frame->height,
                                          picture.frame->pixels.data(), true);
            RenderTextures::Set(targetTexture, texture);
        } else {
            texture->Update(picture.frame->pixels.data());
        }
    }
    if (ended) {
        // Cleared first, as a listener may call Play(), which runs Advance() again inside this
        // call.
        ended = false;
        Ended();
    }
}

void VideoPlayer::Ended() {
    // The loop below starts the track itself; a start still waiting would add a second voice.
    isSoundWaiting = false;
    if (isLooping) {
        // Waits here if the track is still being decoded.
        const VideoSound& sound = playback.Sound();
        if (!sound.IsEmpty()) {
            SoundSystem::Main().Stop(voice);
            voice = SoundSystem::Main().PlayPcm(sound.samples, sound.sampleRate, sound.channels, soundBus);
        }
    } else {
        // Cuts off a track that is longer than the pictures.
        SoundSystem::Main().Stop(voice);
    }
    loopPointReached.Invoke();
}

void VideoPlayer::UpdateAll() {
    // Goes over a copy, because listeners may create or destroy players and so change the list.
    // Get() is tested for those gone since.
    for (auto& ref : std::vector(Players())) {
        if (VideoPlayer* player = ref.Get(); player && player->IsActiveAndEnabled()) {
            Scene::Guard(*player, "video", [&] { player->Advance(); });
        }
    }
}

}  // namespace Tolvo::Engine
