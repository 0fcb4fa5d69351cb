#pragma once
// Plays the wordless intro video in its panel: the panel fades in, the video
// plays, and at its end (or when the child leaves it) the panel fades out
// and closes. A missing clip closes the panel at once, as if it had ended.

#include "engine/scene/Routines.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

#include <string>

namespace Tolvo {

class IntroVideoPlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<IntroVideoPlayer>& type) {
        type.Setting("exitButton", &IntroVideoPlayer::exitButton)
            .Handler("PlayVideo", &IntroVideoPlayer::PlayVideo)
            .Handler("StopVideo", &IntroVideoPlayer::StopVideo);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Fades the panel in and plays the video.
    Engine::Routine WaitToPlayVideo();
    void PlayVideo();
    void StopVideo();
    /// The video reached its end.
    void VideoFinished();

private:
    Engine::Routine DelayClosingPanel();
    void FadeAll(float alpha, float seconds);
    static void CloseMenuPanel();

    Engine::Ref<Engine::RawImage> videoScreen;
    Engine::Ref<Engine::Image> background;
    std::string renderTexture;
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<Engine::Image> exitButton;
};

}  // namespace Tolvo
