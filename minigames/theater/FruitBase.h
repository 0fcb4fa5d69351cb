#pragma once
// A fruit or vegetable actor of the theater: the child drags it onto a place
// on the stage, where it stands; on the wrong place it stands in front with
// a misplaced look. Let go anywhere else it falls to the stage floor, never
// beyond the stage's side walls. Actors of a finished step no longer move.

#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/FallingBehaviour.h"
#include "minigames/theater/TheaterTypes.h"

namespace Tolvo::Engine {
class StateMachine;
}

namespace Tolvo::Minigames::Theater {

class FruitBase : public DropspotPiece {
public:
    static void Describe(Engine::Type<FruitBase>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &FruitBase::typeOf)
            .Setting("floorShadow", &FruitBase::floorShadow)
            .Setting("dragOffsetY", &FruitBase::dragOffsetY);
    }

    void PlaceOnDropSpot() override;
    void SetHoverDropspot(Dropspot* spot);
    /// Locks the actor where it stands for the rest of the visit.
    void RoundFinished();

    FallingBehaviour* ScriptFallingBehaviour() const { return scriptFallingBehaviour.Get(); }
    FruitType TypeOf() const { return typeOf; }
    bool IsDragged() const { return isDragged; }
    bool IsPlacedWrong() const;

    static constexpr const char* placedWrongFlag = "IsPlacedWrong";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDragStarted(Engine::PointerEventData& data) override;
    void OnDragEnded(Engine::PointerEventData& data) override;
    void OnObjectStanding() override;
    void ReturnToSpawnPoint() override;

private:
    void SetPlacedWrong(bool isWrong);
    void ShowShadow(bool isShown);
    /// Keeps a falling actor between the stage's side walls.
    void KeepBetweenWalls();

    Engine::Ref<FallingBehaviour> scriptFallingBehaviour;
    FruitType typeOf = FruitType::FruitSmall;
    Engine::Ref<Engine::Image> floorShadow;
    Engine::Ref<Engine::StateMachine> scriptAnimator;
    float dragOffsetY = 50;  // canvas units
    bool isDragged = false;
};

}  // namespace Tolvo::Minigames::Theater
