#pragma once
// The pizzeria's conductor: when a card is chosen it clears the table and
// brings in the pizza and the toppings; it judges each topping by the card,
// counts the toppings on the pizza, plays the splash and the celebration
// when the ninth lands, brings the till, and after the pretend payment saves
// the pizza and opens the town.

#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "minigames/kit/TillPayment.h"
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

class PizzariaManager : public Engine::Component {
public:
    static constexpr int numberOfTotalRecipeIngredients = EnumCount(PizzaIngredientType{});

    static void Describe(Engine::Type<PizzariaManager>& type) {
        type.Setting("table", &PizzariaManager::table)
            .Setting("foodContainer", &PizzariaManager::foodContainer)
            .Setting("foodContainerDown", &PizzariaManager::foodContainerDown)
            .Setting("pizzaContainer", &PizzariaManager::pizzaContainer)
            .Setting("pizzaContainerUp", &PizzariaManager::pizzaContainerUp)
            .Setting("cashMachine", &PizzariaManager::cashMachine)
            .Setting("cashMachinePanel", &PizzariaManager::cashMachinePanel)
            .Setting("recipes", &PizzariaManager::recipes)
            .Setting("scriptRadu", &PizzariaManager::scriptRadu)
            .Setting("scriptPizzaArea", &PizzariaManager::scriptPizzaArea)
            .Setting("tableMovementTime", &PizzariaManager::tableMovementTime)
            .Setting("recipesMovingTime", &PizzariaManager::recipesMovingTime)
            .Setting("smallSplashAnimation", &PizzariaManager::smallSplashAnimation)
            .Setting("bigSplashAnimation", &PizzariaManager::bigSplashAnimation)
            .Setting("celebrationAnimations", &PizzariaManager::celebrationAnimations)
            .Setting("AllIngredientPlaced", &PizzariaManager::AllIngredientPlaced)
            .Handler("OnCashMachinePressed", &PizzariaManager::OnCashMachinePressed)
            .Handler("ExitToMap", &PizzariaManager::ExitToMap)
            .Handler("OnSmallSplashEnd", &PizzariaManager::OnSmallSplashEnd)
            .Handler("OnBigSplashHalf", &PizzariaManager::OnBigSplashHalf)
            .Handler("OnBigSplashEnd", &PizzariaManager::OnBigSplashEnd)
            .Handler("OnCelebrationHalf", &PizzariaManager::OnCelebrationHalf)
            .Handler("OnCelebrationEnd", &PizzariaManager::OnCelebrationEnd);
    }

    static PizzariaManager* Instance() { return instance.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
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
    void OnCashMachinePressed();
    void OnCoinPaymentSuccess(bool isSuccessfull);
    /// Saves the pizza as it lies and opens the town, once.
    void MakeAPizza();
    void ExitToMap();
    void OnSmallSplashEnd();
    void OnBigSplashHalf();
    void OnBigSplashEnd();
    void OnCelebrationHalf();
    void OnCelebrationEnd();

    const std::vector<PizzaIngredientType>& CurrentIngredients() const { return currentIngredientsList; }
    const std::vector<PizzaIngredientType>& BaseIngredients() const { return baseIngredientsList; }
    const std::vector<PizzaIngredientType>& MissingIngredients() const { return missingIngredients; }
    bool IsPaying() const { return till.IsPaying(); }

private:
    static inline Engine::Ref<PizzariaManager> instance;

    /// Lets the toppings on the pizza be moved again, unless the payment has
    /// begun: from then on the pizza stays as it is shown on the till.
    void UnlockPizza();
    /// Stores the pizza as it lies and opens the town.
    void SavePizza();

    Engine::Ref<Engine::Node> table;
    Engine::Ref<Engine::Node> foodContainer;
    Engine::Ref<Engine::Node> foodContainerDown;
    Engine::Ref<Engine::Node> pizzaContainer;
    Engine::Ref<Engine::Node> pizzaContainerUp;
    Engine::Ref<Engine::Node> cashMachine;
    Engine::Ref<Engine::Node> cashMachinePanel;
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
    Engine::Ref<Engine::Node> bigSplashAnimation;
    std::vector<Engine::Ref<Engine::Node>> celebrationAnimations;
    Engine::SoundName AllIngredientPlaced = "[None]";
    TillPayment till;
};

}  // namespace Tolvo::Minigames::Pizzaria
