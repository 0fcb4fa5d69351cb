/*
 * Runs the town's start-up and its star marker. Start launches two independent routines, one that
 * enables the exit button after a delay and one that plays the music. The star passes through
 * ActivateStarAnimation, PlayStar and StarAnimationFinished in that order, moving under the new
 * creation and back again.
 */
#include "town/MapManager.h"

#include "app/EventManager.h"
#include "app/SessionManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "town/CameraMove.h"

namespace Tolvo::Map {

using namespace Engine;

void MapManager::Awake() {
    ClaimInstance(*this, "MapManager");
    SceneManager::SetTargetFrameRate(30);
}

void MapManager::OnEnable() {
    // OnEnable can run many times; exitWired keeps the listener from being added twice, which
    // would run the exit twice for one click.
    if (Button* button = exitToMenuButton.Get(); button && !exitWired) {
        // Never removed, as the town's exit stays the same while it lives.
        button->OnClick().AddListener(*this, [this] { ExitToMainMenu(); });
        exitWired = true;
    }
}

void MapManager::Start() {
    Routines::Start(*this, "DelayingExitButtonActivation", DelayingExitButtonActivation());
    Routines::Start(*this, "PlayingIntroMusic", PlayingIntroMusic());
}

void MapManager::OnDestroy() {
    ReleaseInstance(*this);
}

Routine MapManager::DelayingExitButtonActivation() {
    WaitSeconds wait(delayExitActivationTime);
    co_await wait;
    if (Button* button = exitToMenuButton.Get()) {
        button->SetInteractable(true);
    }
}

void MapManager::DelayExitButtonActivation() {
    if (Button* button = exitToMenuButton.Get()) {
        button->SetInteractable(false);
    }
    // Stopping the earlier wait restarts the full delay. With the default of 3 seconds, a call 2
    // seconds into a wait enables the button at 5 seconds, not at 3.
    Routines::Stop(*this, "DelayingExitButtonActivation");
    Routines::Start(*this, "DelayingExitButtonActivation", DelayingExitButtonActivation());
}

Routine MapManager::PlayingIntroMusic() {
    // The sound system reports at once whether the intro played (a voice);
    // with no report the background music is not started.
    SoundSystem& sound = SoundSystem::Main();
    Voice report = sound.Play(IntroMusic);
    if (!report) {
        co_return;
    }
    // The town's music is a playlist that loops; a group plays as one.
    if (sound.HasPlaylist(BackgroundMusic)) {
        sound.StartPlaylist(BackgroundMusic);
    } else {
        sound.Play(BackgroundMusic);
    }
}

void MapManager::ActivateStarAnimation(Node& parentObject) {
    glm::vec3 position = parentObject.WorldPosition();
    Log::Info("CAMERA NEW POSITiON ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->SetPositionManually(position);
    }
    if (Node* star = starAnimation.Get()) {
        // The zero local position below puts the star exactly on its new parent.
        star->SetParent(&parentObject, false);
        star->SetLocalPosition({0, 0, 0});
    }
    // Found by name, so the text must match the handler name given in Describe.
    Invoke("PlayStar", 1);
}

void MapManager::PlayStar() {
    if (Node* star = starAnimation.Get()) {
        star->SetActive(true);
    }
}

void MapManager::StarAnimationFinished() {
    if (Node* star = starAnimation.Get()) {
        star->SetActive(false);
        // Takes the star back under this node, so it no longer hangs on the creation and is ready
        // for the next one.
        star->SetParent(&GetNode(), false);
        star->SetLocalPosition({0, 0, 0});
    }
    // Sent last, so listeners find the star already hidden and back in place.
    EventManager::SetStarAnimationFinished();
}

void MapManager::ExitToMainMenu() {
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(SceneNames::MainMenu);
    }
}

}  // namespace Tolvo::Map
