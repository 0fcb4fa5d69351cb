#pragma once
// Watches the logo video of the first scene and, once it has played (or
// cannot be played at all), asks for the main menu, once.

#include "engine/scene/Types.h"
#include "engine/video/VideoPlayer.h"

namespace Tolvo {

class LogoPlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<LogoPlayer>& type) { (void)type; }

    void Awake() override;
    void Update() override;

    bool HasVideoStarted() const { return hasVideoStarted; }
    bool HasVideoFinished() const { return hasVideoFinished; }

private:
    Engine::Ref<Engine::VideoPlayer> video;
    bool hasVideoStarted = false;
    bool hasVideoFinished = false;
};

}  // namespace Tolvo
