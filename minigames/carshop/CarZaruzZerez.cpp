/*
 * Moves the truck by setting parameters of its state machine and, on the second and third drives,
 * by tweening its node as well. The short arm runs in a loop: PutPieceInCar lowers it,
 * OnArmDownFinished takes the piece and raises the arm if more remain, and OnArmUpFinished shows
 * the next piece.
 */
#include "minigames/carshop/CarZaruzZerez.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/carshop/CarColoringManager.h"
#include "minigames/carshop/CarParts.h"

namespace Tolvo::Minigames::CarShop {

using namespace Engine;

void CarZaruzZerez::GoToFirstStop() {
    SoundSystem::Main().Play(StartDriving);
    SetAnimationParameter("GoToStep1", true);
}

void CarZaruzZerez::ArrivedAtFirstStop() {
    SetAnimationParameter("ArrivedAtStep1", true);
}

void CarZaruzZerez::GoToSecondStop(float movementTime) {
    SoundSystem::Main().Play(StartDriving);
    SetAnimationParameter("GoToStep2", true);
    Tweens::AnchorPos(GetNode(), carDownPosition->AnchoredPosition(), movementTime);
}

void CarZaruzZerez::ArrivedAtSecondStop() {
    SetAnimationParameter("ArrivedAtStep2", true);
}

void CarZaruzZerez::PutPieceInCar() {
    SetAnimationParameter("ArmDownStep2", true);
}

void CarZaruzZerez::PutArmUp() {
    SetAnimationParameter("ArmDownStep2", false);
}

void CarZaruzZerez::GoToThirdStop(float movementTime) {
    SoundSystem::Main().Play(StartDriving);
    SetAnimationParameter("GoToStep3", true);
    // Only the height changes here, while the second drive moves the truck on both axes.
    Tweens::AnchorPosY(GetNode(), carUpPosition->AnchoredPosition().y, movementTime);
}

void CarZaruzZerez::ArrivedAtThirdStop() {
    SetAnimationParameter("ArrivedAtStep3", true);
}

void CarZaruzZerez::PutPieceInColorMachine() {
    // False raises the long arm; OnLongArmUpFinished then puts the piece on the machine and lowers
    // the arm again.
    SetAnimationParameter("ArmDownStep3", false);
}

void CarZaruzZerez::PutLongArmDown() {
    SetAnimationParameter("ArmDownStep3", true);
}

void CarZaruzZerez::LeaveCarBehind(Node& newParent) {
    GetNode().SetParent(&newParent, true);
    GetNode().SetAsLastSibling();
}

void CarZaruzZerez::OnArmUpFinished() {
    CarPartsManager::Instance()->ShowNewPart();
}

void CarZaruzZerez::OnArmDownFinished() {
    CarPartsManager& parts = *CarPartsManager::Instance();
    parts.TakePartInCar();
    // Asked after the take: when nothing is left, the arm stays down and no further piece is
    // shown.
    if (parts.IsTherePartToTake()) {
        PutArmUp();
    }
}

void CarZaruzZerez::OnLongArmUpFinished() {
    CarColoringManager::Instance()->PutPartOnColorMachine();
    PutLongArmDown();
}

}  // namespace Tolvo::Minigames::CarShop
