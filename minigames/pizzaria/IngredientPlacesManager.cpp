/*
 * Stocks the topping stacks and later acts on them as a group. Awake collects the stacks, Start
 * fills them with copies of their templates, and the two lists kept from this let later calls
 * switch the toppings' interaction or enlarge the stacks an order needs.
 */
#include "minigames/pizzaria/IngredientPlacesManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/pizzaria/IngredientSpawnspot.h"
#include "minigames/pizzaria/PizzaIngredient.h"

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

void IngredientPlacesManager::Awake() {
    allSpawnspots.clear();
    // Inactive stacks are included, and the order found here decides which template each stack
    // gets.
    for (IngredientSpawnspot* stack : GetNode().GetComponentsInChildren<IngredientSpawnspot>(true)) {
        allSpawnspots.emplace_back(*stack);
    }
}

void IngredientPlacesManager::Start() {
    // Stack and template are paired by index, and the shorter list sets the end: with five stacks
    // and four templates the fifth stays empty.
    for (size_t i = 0; i < allSpawnspots.size() && i < ingredientTemplates.size(); ++i) {
        IngredientSpawnspot& stack = *allSpawnspots[i];
        for (int copy = 0; copy < ingredientSpawnCount; ++copy) {
            Node* made = SceneBuilder::Instantiate(ingredientTemplates[i], &stack.GetNode(), GetScene());
            PizzaIngredient* topping = made ? made->GetComponent<PizzaIngredient>() : nullptr;
            if (!topping) {
                Log::Info("Cant instantiate object of type PizzaIngredient");
                // Only this copy is skipped, so a stack may end up with fewer than
                // ingredientSpawnCount toppings.
                continue;
            }
            made->SetActive(true);
            stack.SpawnIngredient(*topping);
            spawnedIngredients.emplace_back(*topping);
        }
    }
}

void IngredientPlacesManager::ToggleIngredientsActive(bool isActive) {
    for (const Ref<PizzaIngredient>& topping : spawnedIngredients) {
        // A topping that no longer exists is passed over.
        if (PizzaIngredient* piece = topping.Get()) {
            piece->SetObjectInteraction(isActive);
        }
    }
}

void IngredientPlacesManager::SceleSpawnspots(const std::vector<PizzaIngredientType>& correctIngredients) {
    for (const Ref<IngredientSpawnspot>& stack : allSpawnspots) {
        for (PizzaIngredientType kind : correctIngredients) {
            // Two stacks of one kind both grow, and a kind listed twice calls ScaleUp twice on its
            // stack.
            if (kind == stack->GetIngredientType()) {
                stack->ScaleUp();
            }
        }
    }
}

}  // namespace Tolvo::Minigames::Pizzaria
