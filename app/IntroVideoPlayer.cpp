/*
 * Takes the intro panel from fade-in to closing. PlayVideo starts a routine that fades, waits and
 * plays; the player's loop point event or a failed start then leads to VideoFinished, which stops
 * the video and starts a second routine that closes the panel through MainMenuManager. StopVideo
 * alone stops and fades out but does not ask the menu to close.
 */
#include "app/IntroVideoPlayer.h"

#include "app/MainMenuManager.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"

#include <filesystem>

namespace Tolvo {

using namespace Engine;

namespace {

constexpr float fadeInSeconds = 1;
constexpr float fadeOutSeconds = 0.2f;
constexpr float playDelaySeconds = 0.3f;
// Longer than the 0.2 second fade-out, so the panel is already invisible when it closes.
constexpr float closeDelaySeconds = 1;

}  // namespace

void IntroVideoPlayer::Awake() {
    videoScreen = Ref<RawImage>(GetNode().GetComponentInChildren<RawImage>(true));
    background = Ref<Image>(GetNode().GetComponentInChildren<Image>(true));
    videoPlayer = Ref<VideoPlayer>(GetNode().GetComponent<VideoPlayer>());
    if (RawImage* screen = videoScreen.Get()) {
        // The player later draws into the very texture the screen shows.
        renderTexture = screen->TextureName();
    }
    if (!videoPlayer) {
        Log::Error("{}: the intro video has no video player", GetNode().Path());
    }
}

void IntroVideoPlayer::OnEnable() {
    if (VideoPlayer* player = videoPlayer.Get()) {
        // The listener is registered under this object, so OnDisable can remove it; without that
        // pairing each new showing would add another call to VideoFinished.
        player->LoopPointReached().AddListener(*this, [this] { VideoFinished(); });
        player->SetTargetTexture(renderTexture);
        player->ClearTexture();
    }
}

void IntroVideoPlayer::OnDisable() {
    if (VideoPlayer* player = videoPlayer.Get()) {
        player->LoopPointReached().RemoveListeners(*this);
    }
}

void IntroVideoPlayer::FadeAll(float alpha, float seconds) {
    if (Image* image = background.Get()) {
        Tweens::Fade(GetNode(), *image, alpha, seconds);
    }
    if (RawImage* screen = videoScreen.Get()) {
        Tweens::Fade(GetNode(), *screen, alpha, seconds);
    }
    if (Image* exit = exitButton.Get()) {
        Tweens::Fade(GetNode(), *exit, alpha, seconds);
    }
}

Routine IntroVideoPlayer::WaitToPlayVideo() {
    VideoPlayer* player = videoPlayer.Get();
    bool present = player && std::filesystem::exists(SceneBuilder::AssetRoot() + "/" + player->Clip());
    if (!present) {
        // Until the intro is made, the start goes on as after its end.
        Log::Info("{}: no intro video to play", GetNode().Path());
        CloseMenuPanel();
        co_return;
    }
    FadeAll(1, fadeInSeconds);
    // The wait is shorter than the fade, so the video starts with 0.7 seconds of the fade-in left.
    WaitSeconds delay(playDelaySeconds);
    co_await delay;
    // Looked up again because the player may have been destroyed during the wait.
    player = videoPlayer.Get();
    if (player) {
        player->Play();
    }
    // A player that is gone or has failed will not report an end, so the ending is run from here;
    // otherwise the panel would stay open.
    if (!player || player->HasFailed()) {
        VideoFinished();
    }
}

void IntroVideoPlayer::PlayVideo() {
    Routines::Start(*this, "WaitToPlayVideo", WaitToPlayVideo());
}

void IntroVideoPlayer::StopVideo() {
    if (VideoPlayer* player = videoPlayer.Get()) {
        player->Stop();
        FadeAll(0, fadeOutSeconds);
        player->ClearTexture();
    }
}

void IntroVideoPlayer::VideoFinished() {
    StopVideo();
    Routines::Start(*this, "DelayClosingPanel", DelayClosingPanel());
}

Routine IntroVideoPlayer::DelayClosingPanel() {
    WaitSeconds delay(closeDelaySeconds);
    co_await delay;
    CloseMenuPanel();
}

void IntroVideoPlayer::CloseMenuPanel() {
    if (MainMenuManager* menu = MainMenuManager::Instance()) {
        menu->CloseVideoPanel();
    }
}

}  // namespace Tolvo
