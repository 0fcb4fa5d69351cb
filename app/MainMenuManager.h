#pragma once
// Runs the main menu: a gently breathing map of the town, the big play
// button that zooms into the map and opens the town, and the smaller buttons
// for grown-ups (the intro video, the parents' page, the link out behind the
// age gate, and reset, which must be held). On the very first start it plays
// the intro and clears any old saves; it shows a waiting save error.

#include "app/IntroVideoPlayer.h"
#include "app/ParentalControlManager.h"
#include "app/ResponseDialogManager.h"
#include "app/SceneInstance.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"

#include <glm/glm.hpp>

#include <string>

namespace Tolvo {

class MainMenuManager : public Engine::Component, public SceneInstance<MainMenuManager> {
public:
    static void Describe(Engine::Type<MainMenuManager>& type) {
        type.Setting("parentalsPanel", &MainMenuManager::parentalsPanel)
            .Setting("videoPanel", &MainMenuManager::videoPanel)
            .Setting("mapImageTransform", &MainMenuManager::mapImageTransform)
            .Setting("mapBigImageTransform", &MainMenuManager::mapBigImageTransform)
            .Setting("playButton", &MainMenuManager::playButton)
            .Setting("playIntroButton", &MainMenuManager::playIntroButton)
            .Setting("parentsPageButton", &MainMenuManager::parentsPageButton)
            .Setting("exitParentsPageButton", &MainMenuManager::exitParentsPageButton)
            .Setting("exitIntroVideoButton", &MainMenuManager::exitIntroVideoButton)
            .Setting("scalingTime", &MainMenuManager::scalingTime)
            .Setting("bigMapUpScaleValue", &MainMenuManager::bigMapUpScaleValue)
            .Setting("posXmoveFactor", &MainMenuManager::posXmoveFactor)
            .Setting("posYmoveFactor", &MainMenuManager::posYmoveFactor)
            .Setting("mapScaleUpValue", &MainMenuManager::mapScaleUpValue)
            .Setting("mapScaleTimeLow", &MainMenuManager::mapScaleTimeLow)
            .Setting("mapScaleTimeHight", &MainMenuManager::mapScaleTimeHight)
            .Setting("buttonChangeTime", &MainMenuManager::buttonChangeTime)
            .Setting("buttonScaleUpPosition", &MainMenuManager::buttonScaleUpPosition)
            .Setting("crossPromotionLink", &MainMenuManager::crossPromotionLink)
            .Handler("ContinueGame", &MainMenuManager::ContinueGame)
            .Handler("PlayIntroVideo", &MainMenuManager::PlayIntroVideo)
            .Handler("ActivateIntroVideo", &MainMenuManager::ActivateIntroVideo)
            .Handler("ExitIntroVideo", &MainMenuManager::ExitIntroVideo)
            .Handler("CloseVideoPanel", &MainMenuManager::CloseVideoPanel)
            .Handler("GoToParentsPage", &MainMenuManager::GoToParentsPage)
            .Handler("ActivateParentsPage", &MainMenuManager::ActivateParentsPage)
            .Handler("ExitParentsPage", &MainMenuManager::ExitParentsPage)
            .Handler("CrossPromotionPressed", &MainMenuManager::CrossPromotionPressed)
            .Handler("GoToCrossPromotion", &MainMenuManager::GoToCrossPromotion)
            .Handler("ResetGame", &MainMenuManager::ResetGame)
            .Handler("ToggleButtonsActive", &MainMenuManager::ToggleButtonsActive);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void ContinueGame();
    void PlayIntroVideo();
    void ActivateIntroVideo();
    void ExitIntroVideo();
    void CloseVideoPanel();
    void GoToParentsPage();
    void ActivateParentsPage();
    void ExitParentsPage();
    void CrossPromotionPressed();
    void GoToCrossPromotion();
    void ResetGame();
    void ToggleButtonsActive(bool areActive);
    /// Shows a save error that waits, in the menu's own dialog. An error that
    /// arises while the menu is open comes here, so the menu is not reloaded.
    void ShowWaitingError();

    bool AreButtonsActive() const { return areButtonsActive; }
    glm::vec2 CameraPosition() const { return cameraPosition; }

private:
    void ScaleButton(Engine::Button* button);
    void MapScaleUp();
    void MapScaleDown();
    float BreathSeconds() const;
    static void ResetScale(Engine::Button* button);

    Engine::Ref<Engine::Node> parentalsPanel;
    Engine::Ref<Engine::Node> videoPanel;
    Engine::Ref<Engine::Node> mapImageTransform;
    Engine::Ref<Engine::Node> mapBigImageTransform;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Button> playIntroButton;
    Engine::Ref<Engine::Button> parentsPageButton;
    Engine::Ref<Engine::Button> exitParentsPageButton;
    Engine::Ref<Engine::Button> exitIntroVideoButton;
    Engine::Ref<IntroVideoPlayer> scriptIntroVideoPlayer;
    Engine::Tween mapImageTween;
    glm::vec2 cameraPosition{0};
    float scalingTime = 1;  // seconds
    float bigMapUpScaleValue = 2.3f;
    float posXmoveFactor = -95;
    float posYmoveFactor = -90;
    float mapScaleUpValue = 1.05f;
    float mapScaleTimeLow = 1.5f;   // seconds
    float mapScaleTimeHight = 2;    // seconds
    float buttonChangeTime = 0.3f;  // seconds
    float buttonScaleUpPosition = 1.2f;
    Engine::Ref<ResponseDialogManager> scriptResponseDialogManager;
    Engine::Ref<ParentalControlManager> scriptParentalControlManager;
    bool areButtonsActive = true;
    bool hasStarted = false;
    /// The store page behind the age gate; an owner sets the real one.
    std::string crossPromotionLink = "https://example.org/";
};

}  // namespace Tolvo
