/*
 * Carries a topping through press, drag, landing and return, and keeps the manager's tally and the
 * home stack in step with it. A drag begins either from a slice, which passes the lifting on
 * through the pizza to TakenFromStage, or from the stack, which is told directly. Landing comes
 * back through PlacedOnStage, and both reports end in ChangeStage.
 */
#include "minigames/pizzaria/PizzaIngredient.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/pizzaria/IngredientSpawnspot.h"
#include "minigames/pizzaria/PizzaSlicespot.h"
#include "minigames/pizzaria/PizzariaManager.h"

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

namespace {
constexpr float savedPositionScale = 100;  // canvas units to a saved unit
}  // namespace

IngredientSpawnspot* PizzaIngredient::SpawnPlace() const {
    return spawnPlace.Get();
}

void PizzaIngredient::OnEnable() {
    DropspotPiece::OnEnable();
    dragPositionYOffset = ingredientOffsetY;
}

void PizzaIngredient::Start() {
    isInteractive = true;
    isInteractionChangeAllowed = true;
}

void PizzaIngredient::SetSpawnSpot(Spawnspot& slot) {
    DropspotPiece::SetSpawnSpot(slot);
    // A typed reference is kept as well, because hiding and showing the rest of the stack needs
    // the derived class. Any other kind of spot leaves the earlier reference as it was.
    if (auto* stack = dynamic_cast<IngredientSpawnspot*>(&slot)) {
        spawnPlace = Ref<IngredientSpawnspot>(*stack);
    } else {
        Log::Error("Cant get IngredientSpawnspot from spawnspot " + slot.GetNode().Name());
    }
}

void PizzaIngredient::OnPointerDown(PointerEventData&) {
    ScaleUp();
}

void PizzaIngredient::OnDragStarted(PointerEventData&) {
    if (Dropspot* slice = hoverOverDropspot.Get()) {
        isOnDropspot = false;
        slice->RemovePiece(this);
        slice->DraggableHoveringOver(*this);
        // The stack is not asked to give up the topping here: it left the stack's list when it was
        // first carried off.
        return;
    }
    if (IngredientSpawnspot* stack = spawnPlace.Get()) {
        stack->TakePiece(*this);
    }
}

void PizzaIngredient::ReturnToSpawnPoint() {
    DropspotPiece::ReturnToSpawnPoint();
    ScaleDown();
}

void PizzaIngredient::PlacedOnStage() {
    ChangeStage(true);
}

void PizzaIngredient::TakenFromStage() {
    ChangeStage(false);
}

void PizzaIngredient::ChangeStage(bool isLanding) {
    if (PizzariaManager* manager = PizzariaManager::Instance()) {
        if (isLanding) {
            manager->PlacePartOnStage(*this);
        } else {
            manager->RemovePartFromStage(*this);
        }
    }
    IngredientSpawnspot* stack = spawnPlace.Get();
    // Without a stack the manager has still counted the change, but nothing is shown or hidden and
    // the topping keeps its size.
    if (!stack) {
        Log::Error("Cant get out IngredientSpawnspot from this spawnspot");
        return;
    }
    // The rest of the stack waits hidden while one of its toppings is away
    // from both the stack and the pizza.
    stack->ToogleOtherIngredientActive(isLanding);
    if (isLanding) {
        ScaleDown();
    } else {
        ScaleUp();
    }
}

void PizzaIngredient::ScaleUp() {
    Tweens::Scale(GetNode(), scaleUpValue, scaleTime);
}

void PizzaIngredient::ScaleDown() {
    Tweens::Scale(GetNode(), 1, scaleTime);
}

glm::vec2 PizzaIngredient::GetIngredientPosition() const {
    // The anchored position is relative to the parent, so the result depends on where the topping
    // hangs: 250 canvas units are saved as 2.5.
    return GetNode().AnchoredPosition() / savedPositionScale;
}

glm::quat PizzaIngredient::GetIngredientRotation() const {
    return GetNode().LocalRotation();
}

void PizzaIngredient::ToogleObjectActive(bool isActive) {
    GetNode().SetActive(isActive);
}

}  // namespace Tolvo::Minigames::Pizzaria
