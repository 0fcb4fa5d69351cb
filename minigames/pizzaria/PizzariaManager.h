#pragma once
// The pizzeria's conductor: when a card is chosen it clears the table and
// brings in the pizza and the toppings; it judges each topping by the card,
// counts the toppings on the pizza, plays the splash and the celebration
// when the ninth lands, brings the till, and after the pretend payment saves
// the pizza and opens the town.

#include "app/SceneInstance.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "minigames/kit/TillShopManager.h"
#include "minigames/pizzaria/PizzaArea.h"
#include "minigames/pizzaria/PizzariaEnums.h"
#include "minigames/pizzaria/Radu.h"
#include "minigames/pizzaria/Recipe.h"
#include "save/SavedEnumerations.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tolvo::Minigames {
class DropspotPiece;
}

namespace Tolvo::Minigames::Pizzaria {

class IngredientPlacesManager;
class PizzaIngredient;
class RecipeHolderspot;
class RecipesManager;

class PizzariaManager : public TillShopManager, public SceneInstance<PizzariaManager> {
public:
    static constexpr int numberOfTotalRecipeIngredients = EnumCount(PizzaIngredientType{});

    static void Describe(Engine::Type<PizzariaManager>& type) {
        DescribeBase(type);
        type.Setting("table", &PizzariaManager::table)
            .Setting("foodContainer", &PizzariaManager::foodContainer)
            .Setting("foodContainerDown", &PizzariaManager::foodContainerDown)
            .Setting("pizzaContainer", &PizzariaManager::pizzaContainer)
            .Setting("pizzaContainerUp", &PizzariaManager::pizzaContainerUp)
            .Setting("recipes", &PizzariaManager::recipes)
            .Setting("scriptRadu", &PizzariaManager::scriptRadu)
            .Setting("scriptPizzaArea", &PizzariaManager::scriptPizzaArea)
            .Setting("tableMovementTime", &PizzariaManager::tableMovementTime)
            .Setting("recipesMovingTime", &PizzariaManager::recipesMovingTime)
            .Setting("smallSplashAnimation", &PizzariaManager::smallSplashAnimation)
            .Setting("AllIngredientPlaced", &PizzariaManager::AllIngredientPlaced)
            .Handler("OnCashMachinePressed", &PizzariaManager::OnMachineButtonPressed)
            .Handler("OnSmallSplashEnd", &PizzariaManager::OnSmallSplashEnd);
    }

    void Awake() override;
    void Start() override;

    /// A card lies on the holder: the table clears and the pizza comes in.
    void OnRecipeSelected(RecipeHolderspot& selectedRecipe, glm::vec2 movePosition);
    bool IsFreeOrder() const;
    /// The card wants this topping, and fewer of it lie on the pizza than it wants.
    bool IsCorrectIngredient(DropspotPiece& draggedPiece) const;
    /// Radu's reaction, and for a wrong topping the hint; answers isCorrect.
    bool ShowPlacementReaction(bool isCorrect);
    void PlacePartOnStage(PizzaIngredient& pizzaIngredient);
    void RemovePartFromStage(PizzaIngredient& pizzaIngredient);
    /// Pulses the stacks of the toppings the pizza still lacks.
    void ScaleIngredients();
    void OnBlueprintTaken(Recipe& blueprint);
    void OnBlueprintReturned(Recipe& blueprint);
    /// The till opens; the pizza stays as it is from now on.
    void OnMachineButtonPressed() override;
    /// Saves the pizza as it lies and opens the town, once.
    void MakeAPizza() { MakeCreationOnce(); }
    void OnSmallSplashEnd();
    /// A celebration and the chef's fanfare, unless the card is the free one.
    void OnBigSplashHalf() override;

    const std::vector<PizzaIngredientType>& CurrentIngredients() const { return currentIngredientsList; }
    const std::vector<PizzaIngredientType>& BaseIngredients() const { return baseIngredientsList; }
    const std::vector<PizzaIngredientType>& MissingIngredients() const { return missingIngredients; }

private:
    /// The free card gets no celebration.
    bool IsCelebrated() const override { return !IsFreeOrder(); }
    /// Lets the toppings on the pizza be moved again.
    void UnlockCreation() override;
    /// Stores the pizza as it lies and opens the town.
    void SaveCreation() override;

    Engine::Ref<Engine::Node> table;
    Engine::Ref<Engine::Node> foodContainer;
    Engine::Ref<Engine::Node> foodContainerDown;
    Engine::Ref<Engine::Node> pizzaContainer;
    Engine::Ref<Engine::Node> pizzaContainerUp;
    std::vector<Engine::Ref<Recipe>> recipes;
    Engine::Ref<RecipesManager> scriptRecipesManager;
    Engine::Ref<IngredientPlacesManager> scriptIngredientPlacesManager;
    Engine::Ref<Radu> scriptRadu;
    Engine::Ref<PizzaArea> scriptPizzaArea;
    float tableMovementTime = 2;     // seconds
    float recipesMovingTime = 1.3f;  // seconds
    std::vector<PizzaIngredientType> currentIngredientsList;
    std::vector<PizzaIngredientType> baseIngredientsList;
    std::vector<PizzaIngredientType> missingIngredients;
    Engine::Ref<Engine::Node> smallSplashAnimation;
    Engine::SoundName AllIngredientPlaced = "[None]";
};

}  // namespace Tolvo::Minigames::Pizzaria
