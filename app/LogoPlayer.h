#pragma once
// Watches the logo video of the first scene and, once it has played (or
// cannot be played at all), asks for the main menu, once. The picture behind
// the video is shown only while no video picture covers it, so that the
// first frame does not read the pictures it would hide.

#include "engine/scene/Types.h"
#include "engine/video/VideoPlayer.h"

namespace Tolvo {

class LogoPlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<LogoPlayer>& type) { type.Setting("picture", &LogoPlayer::picture); }

    void Awake() override;
    void Update() override;

    bool HasVideoStarted() const { return hasVideoStarted; }
    bool HasVideoFinished() const { return hasVideoFinished; }

private:
    Engine::Ref<Engine::VideoPlayer> video;
    /// The still logo behind the video (optional).
    Engine::Ref<Engine::Node> picture;
    bool hasVideoStarted = false;
    bool hasVideoFinished = false;
};

}  // namespace Tolvo
