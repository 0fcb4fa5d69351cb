#pragma once
// The screen of the town's theater: it plays the show the child staged last,
// once by itself when the town opens after a new staging and again on every
// tap once it has ended; the curtain's sound opens and, nine seconds on,
// closes each showing.

#include "engine/audio/SoundSystem.h"
#include "engine/scene/Routines.h"
#include "engine/video/VideoPlayer.h"
#include "town/objects/StandingObject.h"

#include <string>
#include <vector>

namespace Tolvo::Map {

class TheaterPlayer : public StandingObject {
public:
    static void Describe(Engine::Type<TheaterPlayer>& type) {
        DescribeBase(type);
        type.Setting("theaterClips", &TheaterPlayer::theaterClips)
            .Setting("timeTillCurtainClosing", &TheaterPlayer::timeTillCurtainClosing)
            .Setting("curtainOpens", &TheaterPlayer::curtainOpens);
    }

    void Awake() override;
    void Start() override;

    bool IsShowPlaying() const;
    const std::string& ClipShown() const { return clipShown; }

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    void StartShow();
    Engine::Routine CurtainClosing();

    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    std::vector<std::string> theaterClips;
    float timeTillCurtainClosing = 9;  // seconds
    Engine::SoundName curtainOpens = "[None]";
    std::string clipShown;
};

}  // namespace Tolvo::Map
