/*
 * Judges a topping for one slice, works out its angle there and passes landing and lifting on to
 * the pizza. The judgement comes from PizzariaManager, the angle from the PizzaArea that Awake
 * looks up among the parents. Without a manager every topping is refused.
 */
#include "minigames/pizzaria/PizzaSlicespot.h"

#include "app/Tools.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/pizzaria/PizzaArea.h"
#include "minigames/pizzaria/PizzaIngredient.h"
#include "minigames/pizzaria/PizzariaManager.h"

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

void PizzaSlicespot::Awake() {
    Dropspot::Awake();
    scriptPizzaArea = Ref<PizzaArea>(Tools::SafeGetComponentInParent<PizzaArea>(GetNode(), true));
}

bool PizzaSlicespot::IsAbleToPlacePiece(DropspotPiece& piece) {
    PizzariaManager* manager = PizzariaManager::Instance();
    if (!manager) {
        return false;
    }
    if (manager->IsFreeOrder()) {
        // ShowPlacementReaction hands its argument back, so asking whether a piece fits also sets
        // off the reaction to it.
        return manager->ShowPlacementReaction(true);
    }
    return manager->ShowPlacementReaction(manager->IsCorrectIngredient(piece));
}

void PizzaSlicespot::DraggableHoveringOver(DropspotPiece& piece) {
    Dropspot::DraggableHoveringOver(piece);
    auto* topping = dynamic_cast<PizzaIngredient*>(&piece);
    PizzaArea* pizza = scriptPizzaArea.Get();
    if (!topping || !pizza) {
        Log::Info("Cant get PizzaIngredient from dragged object " + GetNode().Name());
        return;
    }
    // With the default step of 40, a kind whose start angle is -25 lies at -25 - 40 * 2 = -105
    // degrees on Slice3. Nine steps of 40 close the circle.
    placedDraggableZRotation =
        pizza->StartAngle(topping->typeOf) - pizza->SpotDifferenceAngle() * static_cast<float>(slicePosition);
}

void PizzaSlicespot::PlacingPiece(DropspotPiece& piece) {
    if (PizzaArea* pizza = scriptPizzaArea.Get()) {
        pizza->PlacingPiece(piece);
    }
    if (auto* topping = dynamic_cast<PizzaIngredient*>(&piece)) {
        placedPiece = Ref<DropspotPiece>(*topping);
    } else {
        Log::Info("Cant get PizzaIngredient from dragged objec " + GetNode().Name());
    }
}

void PizzaSlicespot::RemovePiece(DropspotPiece* piece) {
    // No piece given means the one lying here, so it has to be read before placedPiece is cleared
    // below.
    DropspotPiece* leaving = piece ? piece : placedPiece.Get();
    if (PizzaArea* pizza = scriptPizzaArea.Get(); pizza && leaving) {
        pizza->RemovePiece(*leaving);
    }
    placedPiece.Reset();
}

}  // namespace Tolvo::Minigames::Pizzaria
