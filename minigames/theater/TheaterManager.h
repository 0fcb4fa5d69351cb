#pragma once
// The conductor of the theater: it picks the show of this visit (the one
// after the show staged last), lets ReDorad walk on and bow, opens and closes
// the curtain between the show's steps, lets ReDorad react to each actor put
// on a place, and, when the last step is staged, stores the show for the
// town's theater and leads back to the town behind the closed curtain.

#include "app/SceneInstance.h"
#include "engine/audio/SoundSystem.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "save/SavedEnumerations.h"

#include <functional>
#include <vector>

namespace Tolvo::Minigames::Theater {

class ReDorad;
class TheaterRoundManager;

class TheaterManager : public Engine::Component, public SceneInstance<TheaterManager> {
public:
    /// One show of the series and the template that stages it.
    struct GameRounds {
        TheaterRoundsNames name = TheaterRoundsNames::Empty;
        Engine::TemplateRef roundTemplate;
        static void Describe(Engine::Fields<GameRounds>& fields) {
            fields("name", &GameRounds::name)("template", &GameRounds::roundTemplate);
        }
    };

    static void Describe(Engine::Type<TheaterManager>& type) {
        type.Setting("floorArea", &TheaterManager::floorArea)
            .Setting("fruitFallWallLeft", &TheaterManager::fruitFallWallLeft)
            .Setting("fruitFallWallRight", &TheaterManager::fruitFallWallRight)
            .Setting("curtainLeft", &TheaterManager::curtainLeft)
            .Setting("curtainRight", &TheaterManager::curtainRight)
            .Setting("reDoradStandPosition", &TheaterManager::reDoradStandPosition)
            .Setting("gameRoundTemplates", &TheaterManager::gameRoundTemplates)
            .Setting("curtainLeftOpen", &TheaterManager::curtainLeftOpen)
            .Setting("curtainLeftClosed", &TheaterManager::curtainLeftClosed)
            .Setting("curtainRightOpen", &TheaterManager::curtainRightOpen)
            .Setting("curtainRightClosed", &TheaterManager::curtainRightClosed)
            .Setting("OpeningCurtain", &TheaterManager::OpeningCurtain)
            .Setting("ClosingCurtain", &TheaterManager::ClosingCurtain)
            .Handler("ExitToMap", &TheaterManager::ExitToMap);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ReDoradArrivedOnStage();
    void OpenCurtain();
    void CloseCurtain(std::function<void()> callback);
    void GoToNextStage();
    void PrepareNextStage();
    void GameRoundFinished();
    void FruitPlacedOnSpot(bool isCorrectSpot);
    Engine::Collider* GetFloorArea() const { return floorArea.Get(); }
    float GetFallWallLeft() const;
    float GetFallWallRight() const;
    void ExitToMap();

    TheaterRoundsNames CurrentGameRoundName() const { return currentGameRoundName; }
    TheaterRoundManager* CurrentGameRound() const;

    static constexpr float curtainSeconds = 2;

private:
    /// The template of the show after the stored one; the first after the last.
    const GameRounds* ChooseRound() const;
    void MoveCurtain(const Engine::Ref<Engine::Node>& left, const Engine::Ref<Engine::Node>& right,
                     std::function<void()> callback);

    Engine::Ref<Engine::Collider> floorArea;
    Engine::Ref<Engine::Node> fruitFallWallLeft;
    Engine::Ref<Engine::Node> fruitFallWallRight;
    Engine::Ref<Engine::Node> curtainLeft;
    Engine::Ref<Engine::Node> curtainRight;
    Engine::Ref<Engine::Node> reDoradStandPosition;
    std::vector<GameRounds> gameRoundTemplates;
    Engine::Ref<TheaterRoundManager> currentGameRound;
    Engine::Ref<ReDorad> scriptReDorad;
    TheaterRoundsNames currentGameRoundName = TheaterRoundsNames::Empty;
    Engine::Ref<Engine::Node> curtainLeftOpen;
    Engine::Ref<Engine::Node> curtainLeftClosed;
    Engine::Ref<Engine::Node> curtainRightOpen;
    Engine::Ref<Engine::Node> curtainRightClosed;
    Engine::SoundName OpeningCurtain = "[None]";
    Engine::SoundName ClosingCurtain = "[None]";
    Engine::Tween leftTween;
    Engine::Tween rightTween;
};

}  // namespace Tolvo::Minigames::Theater
