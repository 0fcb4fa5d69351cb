#pragma once
// The pizzeria's building in the town: it opens the pizzeria, the pizzas
// made there come out beside it with their toppings, and the pizza on its
// sign wobbles when tapped.

#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "save/PizzaData.h"
#include "town/shops/HouseMap.h"

#include <memory>
#include <vector>

namespace Tolvo::Map {

class Pizza;

class PizzariaMap : public ShopArea<PizzariaMap, SceneNames::Pizzaria> {
public:
    /// The town's picture of one topping.
    struct PizzaIngredients {
        PizzaIngredientType ingredientType = PizzaIngredientType::Topping1;
        Engine::SpriteRef ingredientSprite;
        static void Describe(Engine::Fields<PizzaIngredients>& fields) {
            fields("ingredientType", &PizzaIngredients::ingredientType)("ingredientSprite",
                                                                        &PizzaIngredients::ingredientSprite);
        }
    };

    static void Describe(Engine::Type<PizzariaMap>& type) {
        DescribeBase(type);
        type.Setting("ShakePizza", &PizzariaMap::ShakePizza)
            .Setting("pizzaTemplate", &PizzariaMap::pizzaTemplate)
            .Setting("allIngredeintsSpriteTypes", &PizzariaMap::allIngredeintsSpriteTypes)
            .Setting("pizzaAnimator", &PizzariaMap::pizzaAnimator)
            .Handler("OnPizzaMove", &PizzariaMap::OnPizzaMove);
    }

    void Start() override;
    /// The picture of a topping; none (and an error) when missing.
    Engine::SpriteRef GetSpriteFromIngredientType(PizzaIngredientType type) const;
    /// The sign's pizza wobbles with its sound.
    void OnPizzaMove();
    const std::vector<Engine::Ref<Pizza>>& PizzasMade() const { return pizzasMade; }

private:
    Engine::SoundName ShakePizza = "[None]";
    Engine::TemplateRef pizzaTemplate;
    std::vector<PizzaIngredients> allIngredeintsSpriteTypes;
    std::vector<Engine::Ref<Pizza>> pizzasMade;
    std::vector<std::shared_ptr<PizzaData>> allPizzaData;
    Engine::Ref<Engine::StateMachine> pizzaAnimator;
};

}  // namespace Tolvo::Map
