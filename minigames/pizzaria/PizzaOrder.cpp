/*
 * Draws a random order and keeps it in two forms: a kind and a count for each slot, and one flat
 * list with an entry per topping. Awake sizes the slot arrays from the card's images and fills the
 * pool of free kinds, so it must run before MakePizzaRecipe. The getters then read what the last
 * draw left.
 */
#include "minigames/pizzaria/PizzaOrder.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

void PizzaOrder::Awake() {
    Recipe::Awake();
    const auto slots = recipeIngredients.size();
    ingrediantsTypeArray.assign(slots, PizzaIngredientType::Topping1);
    ingrediantsCountArray.assign(slots, 0);
    allIngredientsList.clear();
    for (int value = 0; value < totalNumberOfIngredients; ++value) {
        allIngredientsList.push_back(static_cast<PizzaIngredientType>(value));
    }
    notUsedIngredientsList = allIngredientsList;
}

std::optional<std::vector<PizzaIngredientType>> PizzaOrder::MakePizzaRecipe(
    const std::vector<PizzaIngredientType>& usedIngredients) {
    correctIngredientsList.clear();
    for (PizzaIngredientType used : usedIngredients) {
        // Kinds struck here or drawn below stay out of the pool until Awake refills it, so a later
        // draw on this card cannot repeat them. The strike stands even when the draw then fails.
        std::erase(notUsedIngredientsList, used);
    }
    const int slots = NumberOfRecipeIngredients();
    if (static_cast<int>(notUsedIngredientsList.size()) < slots) {
        Log::Warning("Not enough ingredients to make a pizza recipe");
        return std::nullopt;
    }
    // The last slot is drawn first; each slot leaves at least one topping for
    // every slot still open, and the first slot takes what is left.
    for (int slot = slots - 1; slot >= 0; --slot) {
        const int pick = Random::Range(0, static_cast<int>(notUsedIngredientsList.size()));
        // With nine toppings and three slots, the last slot may take 1 to 9 - 2 = 7. If it takes
        // 4, the middle one may take 1 to 9 - 1 - 4 = 4; if that takes 3, the first gets the
        // remaining 9 - 7 = 2. The upper bound of Range is exclusive, hence the count + 1 below.
        int count = totalNumberOfIngredients - slot - static_cast<int>(correctIngredientsList.size());
        if (slot > 0) {
            count = Random::Range(1, count + 1);
        }
        const PizzaIngredientType type = notUsedIngredientsList[static_cast<size_t>(pick)];
        correctIngredientsList.insert(correctIngredientsList.end(), static_cast<size_t>(count), type);
        ingrediantsTypeArray[static_cast<size_t>(slot)] = type;
        ingrediantsCountArray[static_cast<size_t>(slot)] = count;
        notUsedIngredientsList.erase(notUsedIngredientsList.begin() + pick);
    }
    // The slots were filled last to first; reversed, the flat list runs in slot order.
    std::reverse(correctIngredientsList.begin(), correctIngredientsList.end());
    return correctIngredientsList;
}

void PizzaOrder::SetupIngredientImage(int index, const SpriteRef& ingredientSprite) {
    if (Image* image = recipeIngredients.at(static_cast<size_t>(index)).Get()) {
        image->SetSprite(ingredientSprite);
        image->SetNativeSize();
    }
}

PizzaIngredientType PizzaOrder::GetIngredientsType(int ingredientIndex) const {
    // An index outside the card's slots throws std::out_of_range.
    return ingrediantsTypeArray.at(static_cast<size_t>(ingredientIndex));
}

int PizzaOrder::GetIngredientsCount(int ingredientIndex) const {
    return ingrediantsCountArray.at(static_cast<size_t>(ingredientIndex));
}

int PizzaOrder::GetIngredientTypeIndex(PizzaIngredientType ingredientType) const {
    auto found = std::find(ingrediantsTypeArray.begin(), ingrediantsTypeArray.end(), ingredientType);
    return found == ingrediantsTypeArray.end() ? -1 : static_cast<int>(found - ingrediantsTypeArray.begin());
}

}  // namespace Tolvo::Minigames::Pizzaria
