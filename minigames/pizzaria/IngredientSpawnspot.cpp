/*
 * Keeps the list of toppings waiting on one stack and shows or hides them together while one of
 * them is away. SpawnIngredient fills the list, TakePiece takes the carried topping out of it and
 * ReturnPiece puts it back. The pulse runs apart from this and touches only the stack's own scale.
 */
#include "minigames/pizzaria/IngredientSpawnspot.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/pizzaria/PizzaIngredient.h"

#include <algorithm>

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

void IngredientSpawnspot::Awake() {
    Spawnspot::Awake();
    spawnedIngredients.clear();
}

PizzaIngredient* IngredientSpawnspot::AsTopping(DraggableObject& piece) {
    auto* topping = dynamic_cast<PizzaIngredient*>(&piece);
    if (!topping) {
        Log::Error("Cant get PizzaIngredient component from ingredient");
    }
    return topping;
}

void IngredientSpawnspot::TakePiece(DraggableObject& piece) {
    PizzaIngredient* topping = AsTopping(piece);
    if (!topping) {
        return;
    }
    // The carried topping must leave the list before the rest is hidden, or it would be switched
    // off with them.
    std::erase(spawnedIngredients, Ref<PizzaIngredient>(*topping));
    ToogleOtherIngredientActive(false);
}

void IngredientSpawnspot::ReturnPiece(DraggableObject& piece) {
    PizzaIngredient* topping = AsTopping(piece);
    if (!topping) {
        return;
    }
    spawnedIngredients.emplace_back(*topping);
    ToogleOtherIngredientActive(true);
}

void IngredientSpawnspot::SpawnIngredient(PizzaIngredient& ingredient) {
    spawnedIngredients.emplace_back(ingredient);
    ingredient.SetSpawnSpot(*this);
}

void IngredientSpawnspot::ToogleOtherIngredientActive(bool isActive) {
    for (const Ref<PizzaIngredient>& topping : spawnedIngredients) {
        if (PizzaIngredient* waiting = topping.Get()) {
            waiting->ToogleObjectActive(isActive);
        }
    }
}

void IngredientSpawnspot::ScaleUp() {
    // Each half of the pulse draws its own time, 0.3 to 0.4 seconds by default, so stacks pulsed
    // together drift out of step.
    Tweens::Scale(GetNode(), scaleUpValue, Random::Range(minScaleTime, maxScaleTIme)).OnComplete([this] {
        ScaleDown();
    });
}

void IngredientSpawnspot::ScaleDown() {
    Tweens::Scale(GetNode(), 1, Random::Range(minScaleTime, maxScaleTIme));
}

}  // namespace Tolvo::Minigames::Pizzaria
