#pragma once
// The free card: whatever nine toppings the child likes.

#include "minigames/pizzaria/Recipe.h"

namespace Tolvo::Minigames::Pizzaria {

class FreeOrder : public Recipe {
public:
    static void Describe(Engine::Type<FreeOrder>& type) { DescribeBase(type); }

protected:
    void Awake() override {
        recipeOrderType = RecipeOrder::Free;
        Recipe::Awake();
    }
};

}  // namespace Tolvo::Minigames::Pizzaria
