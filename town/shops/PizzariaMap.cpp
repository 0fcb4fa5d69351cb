/*
 * Rebuilds the saved pizzas in the town, looks up topping pictures and wobbles the sign. Start
 * uses one pizzaTemplate for every record, and MakePizza receives the record that sets each pizza
 * apart. The finished pizzas are kept in pizzasMade and their records in allPizzaData.
 */
#include "town/shops/PizzariaMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/CreationLoader.h"
#include "town/creations/Pizza.h"

namespace Tolvo::Map {

using namespace Engine;

void PizzariaMap::Start() {
    // Every object of the town exists now: the pizzas come out of their records.
    auto& records = DataManager::LoadAllPizzaData();
    allPizzaData.assign(records.begin(), records.end());
    CreationLoader::MakeAll(
        allPizzaData, draggablesParent.Get(), GetScene(), [this](const PizzaData&) { return &pizzaTemplate; },
        "Cant get Pizza from template", pizzasMade,
        [](Pizza& pizza, const std::shared_ptr<PizzaData>& record) { pizza.MakePizza(record); });
}

SpriteRef PizzariaMap::GetSpriteFromIngredientType(PizzaIngredientType type) const {
    for (const PizzaIngredients& entry : allIngredeintsSpriteTypes) {
        if (entry.ingredientType == type) {
            return entry.ingredientSprite;
        }
    }
    Log::Error("Cant find Ingredient sprite in allIngredientsSpriteTypes");
    return {};
}

void PizzariaMap::OnPizzaMove() {
    // Stopping first ends the sound of an earlier tap, so quick taps start it again.
    SoundSystem::Main().Stop(ShakePizza);
    SoundSystem::Main().Play(ShakePizza);
    if (StateMachine* animator = pizzaAnimator.Get()) {
        // The trigger has the same name as the one for the house number, but goes to the sign's
        // own animator.
        animator->SetTrigger("shakeNumber");
    }
}

}  // namespace Tolvo::Map
