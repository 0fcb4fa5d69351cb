#pragma once
// The cards on the table and the order list: it draws the two orders when
// the shop opens, makes the cards pulse in turn until one is lifted, and
// once a card is chosen fills the order list with its toppings, numbers and
// dots and keeps the dots up to date as toppings land and leave.

#include "engine/render/Sprite.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Color.h"
#include "engine/scene/Types.h"
#include "minigames/kit/PulseInTurn.h"
#include "minigames/pizzaria/PizzariaEnums.h"
#include "minigames/pizzaria/Recipe.h"
#include "minigames/pizzaria/RecipeHolderspot.h"
#include "save/SavedEnumerations.h"

#include <array>
#include <vector>

namespace Tolvo::Minigames::Pizzaria {

class IngredientInfoView;

class RecipesManager : public Engine::Component {
public:
    /// The picture of one topping.
    struct IngredientTypes {
        PizzaIngredientType typeOf = PizzaIngredientType::Topping1;
        Engine::SpriteRef ingredientSprite;
        static void Describe(Engine::Fields<IngredientTypes>& fields) {
            fields("typeOf", &IngredientTypes::typeOf)("ingredientSprite",
                                                       &IngredientTypes::ingredientSprite);
        }
    };

    static void Describe(Engine::Type<RecipesManager>& type) {
        type.Setting("recipeList", &RecipesManager::recipeList)
            .Setting("freeList", &RecipesManager::freeList)
            .Setting("recipesHolderspot", &RecipesManager::recipesHolderspot)
            .Setting("cardsPulse", &RecipesManager::cardsPulse)
            .Setting("allIngredientTypes", &RecipesManager::allIngredientTypes)
            .Setting("numberSprites", &RecipesManager::numberSprites)
            .Setting("dotColors", &RecipesManager::dotColors)
            .Setting("scaleUpValue", &RecipesManager::scaleUpValue)
            .Setting("scaleTime", &RecipesManager::scaleTime)
            .Setting("ChooseRecipe", &RecipesManager::ChooseRecipe);
    }

    void Awake() override;
    void Start() override;

    /// A card says which kind it is.
    void AddRecipeScript(Recipe& recipe);
    /// The cards have come down: they can be taken, the holder pulses after
    /// `delay` seconds and the cards one after another after the round's own
    /// start delay.
    void OnRecipesArrived(float delay);
    void OnBlueprintTaken(Recipe& draggedBlueprint);
    void OnBlueprintReturned(Recipe& blueprint);
    void OnRecipeSelected(Recipe& newRecipe);
    void ShowRecipeInfo();
    /// One entry per topping the chosen order wants; empty for the free card.
    std::vector<PizzaIngredientType> GetSelectedOrder() const;
    void ChangeIngredientCount(PizzaIngredientType ingredientType,
                               const std::vector<PizzaIngredientType>& currentIngredients);
    static int GetIngredientCount(PizzaIngredientType ingredientType,
                                  const std::vector<PizzaIngredientType>& currentIngredients);
    int GetTotalIngredientCount(PizzaIngredientType ingredientType) const;
    Engine::SpriteRef GetIngredientSprite(PizzaIngredientType ofType) const;
    Engine::SpriteRef GetIngredientCountSprite(int count) const;
    /// The order list's pulse after a wrong topping, which ends by pulsing
    /// the stacks still needed.
    void ScaleRecipe();
    void ScaleRecipeDown();
    RecipeOrder GetRecipeOrderType() const;

    Recipe* SelectedRecipe() const { return selectedRecipe.Get(); }
    Recipe* RecipeOf(RecipeOrder kind) const { return scriptsRecipes[static_cast<size_t>(kind)].Get(); }
    bool IsPulsing() const { return cardsPulse && cardsPulse->IsPulsing(); }

private:
    Engine::Ref<Engine::Node> recipeList;
    Engine::Ref<Engine::Node> freeList;
    Engine::Ref<RecipeHolderspot> recipesHolderspot;
    std::vector<Engine::Ref<IngredientInfoView>> ingredientInfos;
    std::vector<IngredientTypes> allIngredientTypes;
    std::vector<PizzaIngredientType> usedIngredients;
    std::vector<Engine::SpriteRef> numberSprites;
    std::vector<Engine::Color> dotColors;
    std::array<Engine::Ref<Recipe>, recipeOrderCount> scriptsRecipes;
    Engine::Ref<Minigames::PulseInTurn> cardsPulse;
    Engine::Ref<Recipe> selectedRecipe;
    Engine::Ref<RecipeHolderspot> scriptRecipeHolderspot;
    float scaleUpValue = 1.1f;
    float scaleTime = 0.3f;  // seconds, each half of the list's pulse
    Engine::SoundName ChooseRecipe = "[None]";
};

}  // namespace Tolvo::Minigames::Pizzaria
