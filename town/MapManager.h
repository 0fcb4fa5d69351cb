#pragma once
// The town's start: the frame rate, the exit button back to the main menu
// (usable after a delay), the music, and the star that marks a newly arrived
// creation.

#include "app/SceneInstance.h"
#include "engine/audio/SoundSystem.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"

namespace Tolvo::Map {

class MapManager : public Engine::Component, public SceneInstance<MapManager> {
public:
    static void Describe(Engine::Type<MapManager>& type) {
        type.Setting("exitToMenuButton", &MapManager::exitToMenuButton)
            .Setting("delayExitActivationTime", &MapManager::delayExitActivationTime)
            .Setting("starAnimation", &MapManager::starAnimation)
            .Setting("IntroMusic", &MapManager::IntroMusic)
            .Setting("BackgroundMusic", &MapManager::BackgroundMusic)
            .Handler("PlayStar", &MapManager::PlayStar)
            .Handler("StarAnimationFinished", &MapManager::StarAnimationFinished)
            .Handler("ExitToMainMenu", &MapManager::ExitToMainMenu)
            .Handler("DelayExitButtonActivation", &MapManager::DelayExitButtonActivation);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    /// Marks a newly placed creation: the camera goes there and the star plays
    /// over it a second later.
    void ActivateStarAnimation(Engine::Node& parentObject);
    void PlayStar();
    void StarAnimationFinished();
    void DelayExitButtonActivation();
    void ExitToMainMenu();

private:
    Engine::Routine DelayingExitButtonActivation();
    Engine::Routine PlayingIntroMusic();

    Engine::Ref<Engine::Button> exitToMenuButton;
    float delayExitActivationTime = 3;
    Engine::Ref<Engine::Node> starAnimation;
    Engine::SoundName IntroMusic = "[None]";
    Engine::SoundName BackgroundMusic = "[None]";
    bool exitWired = false;
};

}  // namespace Tolvo::Map
