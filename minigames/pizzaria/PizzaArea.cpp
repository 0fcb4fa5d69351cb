/*
 * Holds the pizza's toppings in landing order and passes each landing and lifting on to the
 * topping, which tells the manager and its stack. The same list decides which toppings are
 * switched for touching and feeds the two getters used for saving. While enabled it also listens
 * for the outcome of the payment.
 */
#include "minigames/pizzaria/PizzaArea.h"

#include "app/EventManager.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/pizzaria/PizzaIngredient.h"

#include <algorithm>
#include <string>

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

void PizzaArea::OnEnable() {
    EventManager::CoinPaymentSucessfull.Add(*this, &PizzaArea::OnCoinPaymentSuccess);
}

void PizzaArea::OnDisable() {
    EventManager::CoinPaymentSucessfull.Remove(*this, &PizzaArea::OnCoinPaymentSuccess);
}

void PizzaArea::PlacingPiece(DropspotPiece& draggedPiece) {
    auto* topping = dynamic_cast<PizzaIngredient*>(&draggedPiece);
    if (!topping) {
        Log::Info("Cant get PizzaIngredient from dragged droparea piece");
        return;
    }
    // The topping joins the list first: PlacedOnStage reaches the manager, which locks the
    // toppings in this list once the pizza is full. Added afterwards, the last one to land would
    // miss that lock.
    placedIngredients.emplace_back(*topping);
    topping->PlacedOnStage();
    // The notes climb with the topping's kind: "0" for the first to "8".
    SoundSystem::Main().Play(IngredientPlaced.name, std::to_string(static_cast<int>(topping->typeOf)));
}

void PizzaArea::RemovePiece(DropspotPiece& draggedPiece) {
    auto* topping = dynamic_cast<PizzaIngredient*>(&draggedPiece);
    if (!topping) {
        Log::Info("Cant get PizzaIngredient from dragged droparea piece");
        return;
    }
    topping->TakenFromStage();
    std::erase(placedIngredients, Ref<PizzaIngredient>(*topping));
}

void PizzaArea::ToggleIngredientsActive(bool isActive) {
    for (const Ref<PizzaIngredient>& topping : placedIngredients) {
        if (PizzaIngredient* piece = topping.Get()) {
            piece->SetObjectInteraction(isActive);
        }
    }
}

// Entry i here and entry i of GetIngredientsRotations belong to the same topping, as both walk the
// one list.
std::vector<glm::vec2> PizzaArea::GetAllIngredientsPositions() const {
    std::vector<glm::vec2> positions;
    for (const Ref<PizzaIngredient>& topping : placedIngredients) {
        positions.push_back(topping->GetIngredientPosition());
    }
    return positions;
}

std::vector<glm::quat> PizzaArea::GetIngredientsRotations() const {
    std::vector<glm::quat> rotations;
    for (const Ref<PizzaIngredient>& topping : placedIngredients) {
        rotations.push_back(topping->GetIngredientRotation());
    }
    return rotations;
}

void PizzaArea::OnCoinPaymentSuccess(bool isSuccessfull) {
    // The toppings were locked when the payment began; a failed one frees them here, a successful
    // one leaves them locked.
    if (!isSuccessfull) {
        ToggleIngredientsActive(true);
    }
}

}  // namespace Tolvo::Minigames::Pizzaria
