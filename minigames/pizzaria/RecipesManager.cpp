/*
 * Draws the orders, steers the cards' pulses and fills the list for the chosen card. The cards add
 * themselves to an array indexed by their kind, and Start walks it so that each order knows what
 * the one before used. A choice is kept in selectedRecipe, which the later queries read, and the
 * rows of its list go into ingredientInfos, where a row's index equals the order's slot. A card
 * that is not a PizzaOrder takes the free card's branch.
 */
#include "minigames/pizzaria/RecipesManager.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/pizzaria/IngredientInfoView.h"
#include "minigames/pizzaria/PizzaOrder.h"
#include "minigames/pizzaria/PizzariaManager.h"
#include "minigames/pizzaria/RecipeHolderspot.h"

#include <algorithm>

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

void RecipesManager::Awake() {
    // The holder found here is the one that pulses; the one handed over on a choice is
    // recipesHolderspot, set by the scene.
    if (RecipeHolderspot* holder = GetScene().FindObjectOfType<RecipeHolderspot>(true)) {
        scriptRecipeHolderspot = Ref<RecipeHolderspot>(*holder);
    }
}

void RecipesManager::AddRecipeScript(Recipe& recipe) {
    // A second card of the same kind replaces the first, and a kind beyond the array throws
    // std::out_of_range.
    scriptsRecipes.at(static_cast<size_t>(recipe.GetOrderType())) = Ref<Recipe>(recipe);
}

void RecipesManager::Start() {
    // The first order takes from every topping, the second from those the
    // first left; the free card has no order.
    for (const Ref<Recipe>& card : scriptsRecipes) {
        auto* order = dynamic_cast<PizzaOrder*>(card.Get());
        if (!order) {
            continue;
        }
        // The result feeds the next order's draw. If no recipe comes back, the next order starts
        // from an empty list, as if nothing had been used.
        usedIngredients =
            order->MakePizzaRecipe(usedIngredients).value_or(std::vector<PizzaIngredientType>{});
        for (int slot = 0; slot < order->NumberOfRecipeIngredients(); ++slot) {
            order->SetupIngredientImage(slot, GetIngredientSprite(order->GetIngredientsType(slot)));
        }
    }
}

void RecipesManager::OnRecipesArrived(float delay) {
    for (const Ref<Recipe>& card : scriptsRecipes) {
        if (Recipe* recipe = card.Get()) {
            recipe->ToggleInteraction(true);
        }
    }
    if (PulseInTurn* pulse = cardsPulse.Get()) {
        std::vector<Ref<PulsingImage>> cards;
        for (const Ref<Recipe>& card : scriptsRecipes) {
            if (Recipe* recipe = card.Get()) {
                cards.push_back(recipe->Pulse());
            }
        }
        pulse->SetCards(std::move(cards));
        pulse->StartPulse(delay);
    }
    if (RecipeHolderspot* holder = scriptRecipeHolderspot.Get()) {
        holder->ScaleImage(delay);
    }
}

void RecipesManager::OnBlueprintTaken(Recipe& draggedBlueprint) {
    if (PulseInTurn* pulse = cardsPulse.Get()) {
        // The round stops before the single cards shrink, so that it cannot make one of them grow
        // again.
        pulse->StopPulse();
    }
    for (const Ref<Recipe>& card : scriptsRecipes) {
        if (Recipe* recipe = card.Get(); recipe && recipe != &draggedBlueprint) {
            recipe->ScaleDown();
        }
    }
    // The lifted card stays grown until it is returned or chosen, both of which call ScaleDown.
    draggedBlueprint.ScaleImage(false);
}

void RecipesManager::OnBlueprintReturned(Recipe& blueprint) {
    blueprint.ScaleDown();
}

void RecipesManager::OnRecipeSelected(Recipe& newRecipe) {
    SoundSystem::Main().Play(ChooseRecipe);
    // Stored before PizzariaManager is called, so that GetSelectedOrder and GetRecipeOrderType
    // already answer for the new card.
    selectedRecipe = Ref<Recipe>(newRecipe);
    Node* list = newRecipe.GetOrderType() == RecipeOrder::Free ? freeList.Get() : recipeList.Get();
    // Rows of an earlier choice must go, since the two lists have rows of their own and
    // ChangeIngredientCount finds them by index.
    ingredientInfos.clear();
    if (list) {
        for (IngredientInfoView* row : list->GetComponentsInChildren<IngredientInfoView>(true)) {
            ingredientInfos.emplace_back(*row);
        }
    }
    PizzariaManager* manager = PizzariaManager::Instance();
    if (manager && recipesHolderspot && list) {
        manager->OnRecipeSelected(*recipesHolderspot, list->AnchoredPosition());
    }
    auto* order = dynamic_cast<PizzaOrder*>(&newRecipe);
    for (size_t row = 0; row < ingredientInfos.size(); ++row) {
        IngredientInfoView& info = *ingredientInfos[row];
        info.DotColorSetup(dotColors);
        // With three slots and four rows, the fourth row gets its dot colours but no number,
        // picture or dots. For the free card this holds for every row.
        if (order && static_cast<int>(row) < order->NumberOfRecipeIngredients()) {
            const int slot = static_cast<int>(row);
            info.NumberSetup(GetIngredientCountSprite(order->GetIngredientsCount(slot)));
            info.IngredientSetup(GetIngredientSprite(order->GetIngredientsType(slot)));
            info.OrderDotsSetup(order->GetIngredientsCount(slot));
        }
    }
    for (const Ref<Recipe>& card : scriptsRecipes) {
        if (Recipe* recipe = card.Get()) {
            recipe->ToggleInteraction(false);
        }
    }
    newRecipe.ScaleDown();
}

void RecipesManager::ShowRecipeInfo() {
    // Before any choice the kind falls back to First, which leads to the order list.
    Node* list = GetRecipeOrderType() == RecipeOrder::Free ? freeList.Get() : recipeList.Get();
    if (list) {
        list->SetActive(true);
    }
}

std::vector<PizzaIngredientType> RecipesManager::GetSelectedOrder() const {
    if (auto* order = dynamic_cast<PizzaOrder*>(selectedRecipe.Get())) {
        return order->GetPizzaOrder();
    }
    return {};
}

void RecipesManager::ChangeIngredientCount(PizzaIngredientType ingredientType,
                                           const std::vector<PizzaIngredientType>& currentIngredients) {
    if (ingredientInfos.empty()) {
        return;
    }
    auto* order = dynamic_cast<PizzaOrder*>(selectedRecipe.Get());
    if (!order) {
        // The free card has one running total: three toppings of whatever kind set the first row
        // to 3.
        ingredientInfos.front()->ChangeDotCount(static_cast<int>(currentIngredients.size()));
        return;
    }
    const int slot = order->GetIngredientTypeIndex(ingredientType);
    // A topping outside the order has a negative slot and changes no dots; the upper bound covers
    // a list with fewer rows than the order has slots.
    if (slot < 0 || slot >= static_cast<int>(ingredientInfos.size())) {
        return;
    }
    // The count is taken afresh from the whole pizza, not stepped up or down, so the same call
    // serves a topping that lands and one that leaves. Two of this kind among five toppings give
    // 2.
    ingredientInfos[static_cast<size_t>(slot)]->ChangeDotCount(
        GetIngredientCount(ingredientType, currentIngredients));
}

int RecipesManager::GetIngredientCount(PizzaIngredientType ingredientType,
                                       const std::vector<PizzaIngredientType>& currentIngredients) {
    return static_cast<int>(std::count(currentIngredients.begin(), currentIngredients.end(), ingredientType));
}

int RecipesManager::GetTotalIngredientCount(PizzaIngredientType ingredientType) const {
    auto* order = dynamic_cast<PizzaOrder*>(selectedRecipe.Get());
    if (!order) {
        Log::Warning("Trying to get ingredient count, but no PizzaOrder is found");
        return 0;
    }
    const int slot = order->GetIngredientTypeIndex(ingredientType);
    // A topping the order does not want counts as 0, the same answer the free card gets above.
    return slot < 0 ? 0 : order->GetIngredientsCount(slot);
}

SpriteRef RecipesManager::GetIngredientSprite(PizzaIngredientType ofType) const {
    // The first matching entry wins; a kind without an entry yields an empty sprite reference.
    for (const IngredientTypes& entry : allIngredientTypes) {
        if (entry.typeOf == ofType) {
            return entry.ingredientSprite;
        }
    }
    Log::Warning("Cant find ingredient sprite");
    return {};
}

SpriteRef RecipesManager::GetIngredientCountSprite(int count) const {
    // Counts start at 1 and the list at 0, so 3 reads index 2. With nine pictures, both 0 and 10
    // give an empty reference.
    if (count >= 1 && count <= static_cast<int>(numberSprites.size())) {
        return numberSprites[static_cast<size_t>(count - 1)];
    }
    Log::Warning("Cant get number sprite, number too big " + std::to_string(count));
    return {};
}

void RecipesManager::ScaleRecipe() {
    if (Node* list = recipeList.Get()) {
        // At the default scaleTime the list grows for 0.3 seconds and shrinks for 0.3, so the
        // stacks pulse about 0.6 seconds after the call. Without a recipeList the chain never
        // starts and the stacks stay still.
        Tweens::Scale(*list, scaleUpValue, scaleTime).OnComplete([this] { ScaleRecipeDown(); });
    }
}

void RecipesManager::ScaleRecipeDown() {
    if (Node* list = recipeList.Get()) {
        Tweens::Scale(*list, 1, scaleTime).OnComplete([] {
            if (PizzariaManager* manager = PizzariaManager::Instance()) {
                manager->ScaleIngredients();
            }
        });
    }
}

RecipeOrder RecipesManager::GetRecipeOrderType() const {
    Recipe* chosen = selectedRecipe.Get();
    // No choice and the first card give the same answer; SelectedRecipe tells them apart by
    // returning null.
    return chosen ? chosen->GetOrderType() : RecipeOrder::First;
}

}  // namespace Tolvo::Minigames::Pizzaria
