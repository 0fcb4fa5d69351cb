/*
 * Runs a show one step at a time. Start readies the first step, and from then on the places drive
 * the flow: each one calls NextFruitPlaced when an actor lands on it. Once the places of the step
 * all hold the right actor, the index moves on and TheaterManager is told to change stage or to
 * end the show. Showing the new step takes another call to SetupNextRound, which works from the
 * index already raised.
 */
#include "minigames/theater/TheaterRoundManager.h"

#include "engine/scene/Node.h"
#include "minigames/kit/FallingBehaviour.h"
#include "minigames/theater/FruitBase.h"
#include "minigames/theater/FruitStagespot.h"
#include "minigames/theater/TheaterManager.h"

namespace Tolvo::Minigames::Theater {

using namespace Engine;

void TheaterRoundManager::Start() {
    SetupNextRound();
}

void TheaterRoundManager::SetupNextRound() {
    if (currentStepIndex < 0 || currentStepIndex >= StepCount()) {
        return;
    }
    RoundSteps& step = roundSteps[static_cast<std::size_t>(currentStepIndex)];
    // The scenery of the step before gives way behind the closed curtain, so
    // that its filled places no longer catch the actors of this one.
    if (currentStepIndex > 0) {
        Node* before = roundSteps[static_cast<std::size_t>(currentStepIndex - 1)].stepSetup.Get();
        // Two steps in a row may share one scenery node; it then stays active.
        if (before && before != step.stepSetup.Get()) {
            before->SetActive(false);
        }
    }
    if (Node* setup = step.stepSetup.Get()) {
        setup->SetActive(true);
    }
    for (auto& place : step.stepStagespots) {
        if (FruitStagespot* spot = place.Get()) {
            spot->SetManager(*this);
        }
    }
    TheaterManager* theater = TheaterManager::Instance();
    Collider* floor = theater ? theater->GetFloorArea() : nullptr;
    for (auto& actor : step.fruits) {
        if (FruitBase* fruit = actor.Get()) {
            if (FallingBehaviour* falling = fruit->ScriptFallingBehaviour()) {
                falling->SetFloorCollider(floor);
            }
        }
    }
}

void TheaterRoundManager::NextFruitPlaced(FruitStagespot& place) {
    TheaterManager* theater = TheaterManager::Instance();
    if (theater) {
        // Reported for right and wrong actors alike, before any check of the step.
        theater->FruitPlacedOnSpot(place.IsCorrectPiecePlaced());
    }
    if (currentStepIndex < 0 || currentStepIndex >= StepCount()) {
        return;
    }
    RoundSteps& step = roundSteps[static_cast<std::size_t>(currentStepIndex)];
    for (auto& spot : step.stepStagespots) {
        // Empty references are passed over, so a step without places counts as complete at the
        // first call.
        if (spot && !spot->IsCorrectPiecePlaced()) {
            return;
        }
    }
    for (auto& actor : step.fruits) {
        if (FruitBase* fruit = actor.Get()) {
            fruit->RoundFinished();
        }
    }
    // Raised before the theater is called, so that SetupNextRound finds the next step. With three
    // steps, finishing the last makes it 3, which is not below StepCount, and the show ends.
    ++currentStepIndex;
    if (!theater) {
        return;
    }
    if (currentStepIndex < StepCount()) {
        theater->GoToNextStage();
    } else {
        theater->GameRoundFinished();
    }
}

}  // namespace Tolvo::Minigames::Theater
