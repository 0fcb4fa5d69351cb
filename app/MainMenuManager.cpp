/*
 * Wires the menu's buttons to its actions and drives its animations, sounds and scene changes.
 * Awake looks up the helper components, and Start chooses between the intro and the menu music
 * before it sets the map breathing. Opening the intro or the parents' page takes two steps: the
 * press grows the button, and a delayed call by name shows the panel when the growth is over.
 * Leaving for the town goes through SessionManager, while the link out passes through
 * ParentalControlManager, which calls back here.
 */
#include "app/MainMenuManager.h"

#include "app/SessionManager.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/ExternalLink.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "save/DataManager.h"

namespace Tolvo {

using namespace Engine;

namespace {

/// The town camera's object, whose saved position the menu's zoom aims at.
const char* const townCameraName = "Main Camera";
/// The menu's tune, heard whenever the intro video (which has its own) is not.
const char* const menuMusic = "MenuMusic";

}  // namespace

void MainMenuManager::Awake() {
    ClaimInstance(*this, "MainMenuManager");
    if (Node* panel = videoPanel.Get()) {
        scriptIntroVideoPlayer = Ref<IntroVideoPlayer>(panel->GetComponentInChildren<IntroVideoPlayer>(true));
    }
    scriptResponseDialogManager =
        Ref<ResponseDialogManager>(GetScene().FindObjectOfType<ResponseDialogManager>(true));
    if (!scriptResponseDialogManager) {
        Log::Error("Cant find response dialog manager");
    }
    scriptParentalControlManager =
        Ref<ParentalControlManager>(GetScene().FindObjectOfType<ParentalControlManager>(true));
    if (!scriptParentalControlManager) {
        Log::Error("Cant find parental control manager");
    }
}

// Pairs with OnDisable, which removes the listeners by owner, so that hiding and showing the menu
// does not leave a button with two of them. A button left unset in the scene is skipped.
void MainMenuManager::OnEnable() {
    auto wire = [this](const Ref<Button>& button, void (MainMenuManager::*action)()) {
        if (Button* target = button.Get()) {
            target->OnClick().AddListener(*this, [this, action] { (this->*action)(); });
        }
    };
    wire(playButton, &MainMenuManager::ContinueGame);
    wire(playIntroButton, &MainMenuManager::PlayIntroVideo);
    wire(parentsPageButton, &MainMenuManager::GoToParentsPage);
    wire(exitParentsPageButton, &MainMenuManager::ExitParentsPage);
    wire(exitIntroVideoButton, &MainMenuManager::ExitIntroVideo);
}

void MainMenuManager::OnDisable() {
    for (const Ref<Button>* button :
         {&playButton, &playIntroButton, &parentsPageButton, &exitParentsPageButton, &exitIntroVideoButton}) {
        if (Button* target = button->Get()) {
            target->OnClick().RemoveListeners(*this);
        }
    }
}

void MainMenuManager::Start() {
    SessionManager* session = SessionManager::Instance();
    // A first start takes the same path as a press of the intro button: the video begins after
    // buttonChangeTime, and CloseVideoPanel later starts the menu music. Without a session the
    // menu just plays its music.
    if (session && !session->IsIntroVideoShown()) {
        PlayIntroVideo();
        // The old saves go only once the first start is on record: if the
        // flag cannot be written, the next start would wipe the town again.
        if (session->FirstSessionStarted()) {
            session->DeleteAllSaveFiles();
        }
    } else {
        SoundSystem::Main().StartPlaylist(menuMusic);
    }
    MapScaleUp();
    glm::vec3 mapPosition = mapBigImageTransform ? mapBigImageTransform.Get()->LocalPosition() : glm::vec3(0);
    // The map's own position is passed as the fallback; the x and y kept here are what
    // ContinueGame moves the map by.
    cameraPosition = DataManager::LoadMovableObjectPosition(townCameraName, mapPosition);
    // Set before the call below, which returns early while it is false.
    hasStarted = true;
    ShowWaitingError();
}

void MainMenuManager::OnDestroy() {
    mapImageTween.Kill();
    ReleaseInstance(*this);
}

void MainMenuManager::ShowWaitingError() {
    SessionManager* session = SessionManager::Instance();
    // Before the menu has started, its start shows the message; while the
    // menu is being left, the message waits for its next start.
    if (!hasStarted || !session || session->IsLoadingScene() || !session->IsShowingIOErrorMessage()) {
        return;
    }
    if (ResponseDialogManager* dialog = scriptResponseDialogManager.Get()) {
        dialog->ShowIOErrorMessage(session->IOErrorMessage());
    }
}

float MainMenuManager::BreathSeconds() const {
    return Random::Range(mapScaleTimeLow, mapScaleTimeHight);
}

// Each half of the breath starts the other when it completes, and mapImageTween holds the half
// that is running. ContinueGame and OnDestroy end the loop by killing that handle, so a tween
// started here must be stored in it; its callback uses this object.
void MainMenuManager::MapScaleUp() {
    if (Node* map = mapImageTransform.Get()) {
        mapImageTween =
            Tweens::Scale(*map, mapScaleUpValue, BreathSeconds()).OnComplete([this] { MapScaleDown(); });
    }
}

void MainMenuManager::MapScaleDown() {
    if (Node* map = mapImageTransform.Get()) {
        mapImageTween = Tweens::Scale(*map, 1.0f, BreathSeconds()).OnComplete([this] { MapScaleUp(); });
    }
}

void MainMenuManager::ScaleButton(Button* button) {
    if (button) {
        Tweens::Scale(button->GetNode(), buttonScaleUpPosition, buttonChangeTime);
    }
}

void MainMenuManager::ResetScale(Button* button) {
    if (button) {
        // A growth still running would overwrite the scale set next.
        Tweens::Kill(button->GetNode());
        button->GetNode().SetLocalScale(glm::vec3(1));
    }
}

void MainMenuManager::ContinueGame() {
    if (!areButtonsActive) {
        return;
    }
    ScaleButton(playButton.Get());
    mapImageTween.Kill();
    if (Node* map = mapBigImageTransform.Get()) {
        Tweens::Scale(*map, bigMapUpScaleValue, scalingTime);
        // With the default negative factors the map slides against the camera's offset, so a
        // camera at (2, 1) gives the target (-190, -90).
        glm::vec3 target(cameraPosition.x * posXmoveFactor, cameraPosition.y * posYmoveFactor, 0);
        Tweens::LocalMove(*map, target, scalingTime);
    }
    SoundSystem::Main().FadePlaylist(0, scalingTime);
    // The load is requested in the same call that starts the zoom and the fade; nothing here waits
    // for scalingTime.
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(SceneNames::Map);
    }
}

void MainMenuManager::PlayIntroVideo() {
    if (!areButtonsActive) {
        return;
    }
    ScaleButton(playIntroButton.Get());
    // The string is the name Describe registers for the method, so the two must change together.
    Invoke("ActivateIntroVideo", buttonChangeTime);
}

void MainMenuManager::ActivateIntroVideo() {
    SoundSystem::Main().StopPlaylist();
    if (Node* panel = videoPanel.Get()) {
        panel->SetActive(true);
    }
    if (IntroVideoPlayer* player = scriptIntroVideoPlayer.Get()) {
        player->PlayVideo();
    }
}

void MainMenuManager::ExitIntroVideo() {
    if (IntroVideoPlayer* player = scriptIntroVideoPlayer.Get()) {
        player->StopVideo();
    }
    Invoke("CloseVideoPanel", buttonChangeTime);
}

void MainMenuManager::CloseVideoPanel() {
    if (Node* panel = videoPanel.Get()) {
        panel->SetActive(false);
    }
    ResetScale(playIntroButton.Get());
    SoundSystem::Main().StartPlaylist(menuMusic);
}

void MainMenuManager::GoToParentsPage() {
    if (!areButtonsActive) {
        return;
    }
    ScaleButton(parentsPageButton.Get());
    Invoke("ActivateParentsPage", buttonChangeTime);
}

void MainMenuManager::ActivateParentsPage() {
    if (Node* panel = parentalsPanel.Get()) {
        panel->SetActive(true);
    }
}

void MainMenuManager::ExitParentsPage() {
    if (Node* panel = parentalsPanel.Get()) {
        panel->SetActive(false);
    }
    ResetScale(parentsPageButton.Get());
}

void MainMenuManager::CrossPromotionPressed() {
    if (ParentalControlManager* gate = scriptParentalControlManager.Get()) {
        // Activation comes first because the gate's OnEnable clears the link mark; set earlier,
        // the mark would be lost and a correct year would only close the gate.
        gate->GetNode().SetActive(true);
        gate->SetCrossPromotionCheck(true);
    }
}

void MainMenuManager::GoToCrossPromotion() {
    ExternalLink::Open(crossPromotionLink);
}

void MainMenuManager::ResetGame() {
    if (SessionManager* session = SessionManager::Instance()) {
        // The saves are deleted before the town is requested, so that it does not start from them.
        session->DeleteAllSaveFiles();
        session->LoadScene(SceneNames::Map);
    }
}

// Holds back ContinueGame, PlayIntroVideo and GoToParentsPage; the exit buttons, the link and the
// reset do not look at it.
void MainMenuManager::ToggleButtonsActive(bool areActive) {
    areButtonsActive = areActive;
}

}  // namespace Tolvo
