#include "app/LogoPlayer.h"

#include "app/SessionManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace Tolvo {

using namespace Engine;

void LogoPlayer::Awake() {
    video = Ref<VideoPlayer>(GetNode().GetComponent<VideoPlayer>());
    if (!video) {
        Log::Error("{}: the logo has no video player", GetNode().Path());
    }
}

void LogoPlayer::Update() {
    if (hasVideoFinished) {
        return;
    }
    VideoPlayer* player = video.Get();
    bool playing = player && player->IsPlaying();
    if (!hasVideoStarted && playing) {
        hasVideoStarted = true;
    }
    // A video that cannot be played leads on as one that has ended.
    bool broken = !player || player->HasFailed();
    // The video's pictures cover the whole screen from its first to its last, which stays.
    if (Node* still = picture.Get()) {
        still->SetActive(broken || !hasVideoStarted);
    }
    if ((!playing && hasVideoStarted) || broken) {
        hasVideoFinished = true;
        if (SessionManager* session = SessionManager::Instance()) {
            session->LoadScene(SceneNames::MainMenu);
        }
    }
}

}  // namespace Tolvo
