#pragma once
// An order card: a few toppings, each with how many of it the pizza wants,
// drawn afresh each time the child comes in. Its slots show the toppings;
// the counts add up to a whole pizza.

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "minigames/pizzaria/Recipe.h"
#include "save/SavedEnumerations.h"

#include <optional>
#include <vector>

namespace Tolvo::Minigames::Pizzaria {

class PizzaOrder : public Recipe {
public:
    static void Describe(Engine::Type<PizzaOrder>& type) {
        DescribeBase(type);
        type.Setting("recipeIngredients", &PizzaOrder::recipeIngredients);
    }

    /// Draws an order from the toppings that `usedIngredients` leaves free:
    /// answers one entry per topping of the order, or none when too few
    /// kinds are free.
    std::optional<std::vector<PizzaIngredientType>> MakePizzaRecipe(
        const std::vector<PizzaIngredientType>& usedIngredients);
    void SetupIngredientImage(int index, const Engine::SpriteRef& ingredientSprite);
    const std::vector<PizzaIngredientType>& GetPizzaOrder() const { return correctIngredientsList; }
    PizzaIngredientType GetIngredientsType(int ingredientIndex) const;
    int GetIngredientsCount(int ingredientIndex) const;
    /// The slot of a topping, -1 when the order has none of it.
    int GetIngredientTypeIndex(PizzaIngredientType ingredientType) const;
    int NumberOfRecipeIngredients() const { return static_cast<int>(recipeIngredients.size()); }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::Image>> recipeIngredients;
    std::vector<PizzaIngredientType> allIngredientsList;
    std::vector<PizzaIngredientType> notUsedIngredientsList;
    std::vector<PizzaIngredientType> correctIngredientsList;
    int totalNumberOfIngredients = EnumCount(PizzaIngredientType{});
    std::vector<PizzaIngredientType> ingrediantsTypeArray;
    std::vector<int> ingrediantsCountArray;
};

}  // namespace Tolvo::Minigames::Pizzaria
