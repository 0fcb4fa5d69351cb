#pragma once
// One show of the theater, made from its template for the visit: its steps
// in order, each with its own scenery, the places on the stage and the
// actors that fill them. A step ends when every place holds its right actor.

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"
#include "minigames/theater/FruitBase.h"
#include "minigames/theater/FruitStagespot.h"

#include <vector>

namespace Tolvo::Minigames::Theater {

class TheaterRoundManager : public Engine::Component {
public:
    /// One step of the show: what it shows, its places and its actors.
    struct RoundSteps {
        Engine::Ref<Engine::Node> stepSetup;
        std::vector<Engine::Ref<FruitStagespot>> stepStagespots;
        std::vector<Engine::Ref<FruitBase>> fruits;
        static void Describe(Engine::Fields<RoundSteps>& fields) {
            fields("stepSetup", &RoundSteps::stepSetup)("stepStagespots", &RoundSteps::stepStagespots)(
                "fruits", &RoundSteps::fruits);
        }
    };

    static void Describe(Engine::Type<TheaterRoundManager>& type) {
        type.Setting("roundSteps", &TheaterRoundManager::roundSteps);
    }

    void Start() override;

    /// Shows the current step and readies its places and actors.
    void SetupNextRound();
    /// Told by a place that an actor was put on it.
    void NextFruitPlaced(FruitStagespot& place);

    int CurrentStepIndex() const { return currentStepIndex; }
    int StepCount() const { return static_cast<int>(roundSteps.size()); }

private:
    std::vector<RoundSteps> roundSteps;
    int currentStepIndex = 0;
};

}  // namespace Tolvo::Minigames::Theater
