/*
 * Picks one clip by the saved round and runs each showing through StartShow, whether Start or a
 * tap asks for it. Awake sets and prepares the clip that StartShow later plays. A showing runs the
 * video and a timed second curtain sound side by side.
 */
#include "town/theater/TheaterPlayer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "save/DataManager.h"

namespace Tolvo::Map {

using namespace Engine;

void TheaterPlayer::Awake() {
    StandingObject::Awake();
    videoPlayer = Ref<VideoPlayer>(GetNode().GetComponent<VideoPlayer>());
    auto show = static_cast<std::size_t>(DataManager::LoadTheaterRound());
    VideoPlayer* player = videoPlayer.Get();
    // A negative round would become a huge value in the cast, so one test covers both ends: with 3
    // clips, rounds 0 to 2 pass, while -1 and 3 leave clipShown empty.
    if (!player || show >= theaterClips.size()) {
        return;
    }
    clipShown = theaterClips[show];
    player->SetClip(clipShown);
    player->Prepare();
}

void TheaterPlayer::Start() {
    if (DataManager::IsSceneShowingFirstTime()) {
        StartShow();
        DataManager::ToggleShowingFirstTime(false);
    }
}

bool TheaterPlayer::IsShowPlaying() const {
    VideoPlayer* player = videoPlayer.Get();
    return player && player->IsPlaying();
}

void TheaterPlayer::OnTouchDown(PointerEventData&) {
    if (!IsShowPlaying()) {
        StartShow();
    }
}

void TheaterPlayer::StartShow() {
    SoundSystem::Main().Play(curtainOpens);
    if (VideoPlayer* player = videoPlayer.Get()) {
        player->Play();
    }
    Routines::Start(*this, "CurtainClosing", CurtainClosing());
    if (SpriteRenderer* screen = thisSpriteRenderer.Get(); screen && !screen->Enabled()) {
        screen->SetEnabled(true);
    }
}

Routine TheaterPlayer::CurtainClosing() {
    // Counted from the start of the showing, not from the video's end.
    co_await WaitSeconds(timeTillCurtainClosing);
    SoundSystem::Main().Play(curtainOpens);
}

}  // namespace Tolvo::Map
