#pragma once
// The shelf of topping stacks beside the pizza: it fills each stack with ten
// toppings of its kind when the shop opens, switches all of them on and off
// for touching, and pulses the stacks the pizza still lacks.

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::Pizzaria {

class IngredientSpawnspot;
class PizzaIngredient;

class IngredientPlacesManager : public Engine::Component {
public:
    static constexpr int ingredientSpawnCount = 10;

    static void Describe(Engine::Type<IngredientPlacesManager>& type) {
        type.Setting("ingredientTemplates", &IngredientPlacesManager::ingredientTemplates);
    }

    void Awake() override;
    void Start() override;
    void ToggleIngredientsActive(bool isActive);
    /// Pulses the stack of each kind in the list, once for each entry of it.
    void SceleSpawnspots(const std::vector<PizzaIngredientType>& correctIngredients);
    const std::vector<Engine::Ref<IngredientSpawnspot>>& AllSpawnspots() const { return allSpawnspots; }
    const std::vector<Engine::Ref<PizzaIngredient>>& SpawnedIngredients() const { return spawnedIngredients; }

private:
    std::vector<Engine::TemplateRef> ingredientTemplates;
    std::vector<Engine::Ref<IngredientSpawnspot>> allSpawnspots;
    std::vector<Engine::Ref<PizzaIngredient>> spawnedIngredients;
};

}  // namespace Tolvo::Minigames::Pizzaria
