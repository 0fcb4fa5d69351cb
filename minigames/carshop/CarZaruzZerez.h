#pragma once
// The truck that Zaruz and Zerez drive through the car shop: it carries the
// chosen blueprint on its pole, lowers each piece into its load box with its
// short arm, and lifts each piece to the colour machine with its long arm.
// Its state machine plays the drives and the arms; the arms' clip events
// call back into the wall and the colour machine.

#include "app/animation/StateAnimator.h"
#include "engine/audio/SoundSystem.h"
#include "engine/scene/Types.h"

namespace Tolvo::Minigames::CarShop {

class CarZaruzZerez : public StateAnimator {
public:
    static void Describe(Engine::Type<CarZaruzZerez>& type) {
        DescribeBase(type);
        type.Setting("redStickBlueprintsHolder", &CarZaruzZerez::redStickBlueprintsHolder)
            .Setting("partsHolderInCar", &CarZaruzZerez::partsHolderInCar)
            .Setting("partsCargoSpace", &CarZaruzZerez::partsCargoSpace)
            .Setting("carUpPosition", &CarZaruzZerez::carUpPosition)
            .Setting("carDownPosition", &CarZaruzZerez::carDownPosition)
            .Setting("StartDriving", &CarZaruzZerez::StartDriving)
            .Handler("OnArmUpFinished", &CarZaruzZerez::OnArmUpFinished)
            .Handler("OnArmDownFinished", &CarZaruzZerez::OnArmDownFinished)
            .Handler("OnLongArmUpFinished", &CarZaruzZerez::OnLongArmUpFinished);
    }

    void GoToFirstStop();
    void ArrivedAtFirstStop();
    void GoToSecondStop(float movementTime);
    void ArrivedAtSecondStop();
    void PutPieceInCar();
    void PutArmUp();
    void GoToThirdStop(float movementTime);
    void ArrivedAtThirdStop();
    void PutPieceInColorMachine();
    void PutLongArmDown();
    /// The truck stays behind in the hall: it moves under another node.
    void LeaveCarBehind(Engine::Node& newParent);
    void OnArmUpFinished();
    void OnArmDownFinished();
    void OnLongArmUpFinished();

    Engine::Node& GetPartsHolder() const { return *partsHolderInCar; }
    Engine::Node& GetCargoSpace() const { return *partsCargoSpace; }
    Engine::Node& GetBlueprintsHolder() const { return *redStickBlueprintsHolder; }
    Engine::Node* GetParentTransform() const { return GetNode().Parent(); }

private:
    Engine::Ref<Engine::Node> redStickBlueprintsHolder;
    Engine::Ref<Engine::Node> partsHolderInCar;
    Engine::Ref<Engine::Node> partsCargoSpace;
    Engine::Ref<Engine::Node> carUpPosition;
    Engine::Ref<Engine::Node> carDownPosition;
    Engine::SoundName StartDriving = "[None]";
};

}  // namespace Tolvo::Minigames::CarShop
