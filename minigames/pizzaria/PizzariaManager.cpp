/*
 * Runs a round of pizza making from the choice of a card to the saved pizza. Selecting a card
 * clears the cards away, brings in the pizza and the shelf, and notes which kinds the order holds.
 * Toppings then report each landing and lifting, and the list of kinds kept from these reports
 * decides what still fits, what is missing and when the pizza is full. Payment locks the toppings,
 * and SaveCreation records them and leaves for the map.
 */
#include "minigames/pizzaria/PizzariaManager.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/pizzaria/IngredientPlacesManager.h"
#include "minigames/pizzaria/PizzaArea.h"
#include "minigames/pizzaria/PizzaIngredient.h"
#include "minigames/pizzaria/Radu.h"
#include "minigames/pizzaria/Recipe.h"
#include "minigames/pizzaria/RecipeHolderspot.h"
#include "minigames/pizzaria/RecipesManager.h"
#include "save/DataManager.h"

#include <algorithm>

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

namespace {
constexpr float musicFadeTime = 3;       // seconds
constexpr float pizzaRiseDelay = 1.2f;   // seconds
constexpr float shelfLowerDelay = 2;     // seconds
constexpr float holderMoveDelay = 0.5f;  // seconds
}  // namespace

void PizzariaManager::Awake() {
    ClaimInstance(*this, "PizzariaManager");
    if (RecipesManager* manager = GetScene().FindObjectOfType<RecipesManager>(true)) {
        scriptRecipesManager = Ref<RecipesManager>(*manager);
    } else {
        Log::Error("Cant find object of type Recipes Manager");
    }
    // The shelf's script sits on the same node that OnRecipeSelected later lowers. Without it the
    // round still runs, but the stacks are neither pulsed nor locked from here.
    IngredientPlacesManager* places =
        foodContainer ? foodContainer->GetComponent<IngredientPlacesManager>() : nullptr;
    if (places) {
        scriptIngredientPlacesManager = Ref<IngredientPlacesManager>(*places);
    } else {
        Log::Info("Cant find Ingredient places manager script");
    }
    FindTill();
}

void PizzariaManager::Start() {
    for (const Ref<Recipe>& card : recipes) {
        if (Recipe* recipe = card.Get()) {
            recipe->MoveDown(recipesMovingTime);
        }
    }
    if (RecipesManager* manager = scriptRecipesManager.Get()) {
        // The cards' manager gets the same duration as the slide above, so the two have to change
        // together.
        manager->OnRecipesArrived(recipesMovingTime);
    }
}

void PizzariaManager::OnRecipeSelected(RecipeHolderspot& selectedRecipe, glm::vec2 movePosition) {
    SoundSystem::Main().FadePlaylist(0, musicFadeTime);
    for (const Ref<Recipe>& card : recipes) {
        if (Recipe* recipe = card.Get()) {
            recipe->MoveUp(recipesMovingTime);
        }
    }
    if (Node* tableNode = table.Get()) {
        Tweens::AnchorPosY(*tableNode, 0, tableMovementTime);
    }
    if (pizzaContainer && pizzaContainerUp) {
        // The scene changes in steps: the table moves at once, the pizza after 1.2 seconds and the
        // shelf after 2. The marker nodes only lend their height as the target.
        Tweens::AnchorPosY(*pizzaContainer, pizzaContainerUp->AnchoredPosition().y, tableMovementTime)
            .SetDelay(pizzaRiseDelay);
    }
    if (foodContainer && foodContainerDown) {
        Tweens::AnchorPosY(*foodContainer, foodContainerDown->AnchoredPosition().y, tableMovementTime)
            .SetDelay(shelfLowerDelay);
    }
    selectedRecipe.MoveLeftUp(movePosition, holderMoveDelay);
    if (Radu* radu = scriptRadu.Get()) {
        radu->OrderSelected();
    }
    baseIngredientsList.clear();
    if (RecipesManager* manager = scriptRecipesManager.Get()) {
        for (PizzaIngredientType type : manager->GetSelectedOrder()) {
            // Each kind is kept once, in order of first appearance: A, A, B, A gives A, B.
            // ScaleIngredients relies on this to pulse a stack once, however many of its toppings
            // are missing.
            if (std::find(baseIngredientsList.begin(), baseIngredientsList.end(), type) ==
                baseIngredientsList.end()) {
                baseIngredientsList.push_back(type);
            }
        }
    }
}

bool PizzariaManager::IsFreeOrder() const {
    RecipesManager* manager = scriptRecipesManager.Get();
    // The kind of order is asked for only when a card is selected; until then no order counts as
    // free.
    return manager && manager->SelectedRecipe() && manager->GetRecipeOrderType() == RecipeOrder::Free;
}

bool PizzariaManager::IsCorrectIngredient(DropspotPiece& draggedPiece) const {
    auto* topping = dynamic_cast<PizzaIngredient*>(&draggedPiece);
    if (!topping) {
        Log::Warning("Cant get pizza ingredient from dragged piece");
        return false;
    }
    RecipesManager* manager = scriptRecipesManager.Get();
    if (!manager) {
        return false;
    }
    const std::vector<PizzaIngredientType> order = manager->GetSelectedOrder();
    const int wanted = RecipesManager::GetIngredientCount(topping->typeOf, order);
    // With three of a kind wanted and two lying, 3 > 2 lets another one in; with three lying, 3 >
    // 3 refuses it. A kind the order lacks fails as 0 > 0. A topping lifted from a slice has
    // already left currentIngredientsList, so it does not count against itself when it is put down
    // again.
    return wanted > RecipesManager::GetIngredientCount(topping->typeOf, currentIngredientsList);
}

bool PizzariaManager::ShowPlacementReaction(bool isCorrect) {
    Radu* radu = scriptRadu.Get();
    if (isCorrect) {
        if (radu) {
            radu->CorrectPlacement();
        }
    } else {
        if (radu) {
            radu->WrongPlacement();
        }
        // A wrong topping also draws the eye to the card, even when there is no Radu to react.
        if (RecipesManager* manager = scriptRecipesManager.Get()) {
            manager->ScaleRecipe();
        }
    }
    return isCorrect;
}

void PizzariaManager::PlacePartOnStage(PizzaIngredient& pizzaIngredient) {
    // The list grows before the count is reported, so the number worked out for the card already
    // includes this topping.
    currentIngredientsList.push_back(pizzaIngredient.typeOf);
    if (RecipesManager* manager = scriptRecipesManager.Get()) {
        manager->ChangeIngredientCount(pizzaIngredient.typeOf, currentIngredientsList);
    }
    // Only the landing that brings the list to exactly the full number goes on. Lifting a topping
    // from a full pizza and putting one back passes here again.
    if (static_cast<int>(currentIngredientsList.size()) != numberOfTotalRecipeIngredients) {
        return;
    }
    if (Node* splash = smallSplashAnimation.Get()) {
        splash->SetActive(true);
    }
    if (PizzaArea* pizza = scriptPizzaArea.Get()) {
        // The topping that has just landed is locked too, because PizzaArea lists it before
        // reporting the landing.
        pizza->ToggleIngredientsActive(false);
    }
    if (Radu* radu = scriptRadu.Get()) {
        radu->HappyEnding();
    }
}

void PizzariaManager::RemovePartFromStage(PizzaIngredient& pizzaIngredient) {
    auto found =
        std::find(currentIngredientsList.begin(), currentIngredientsList.end(), pizzaIngredient.typeOf);
    // One topping removes one entry: of three equal kinds, two remain. The list holds kinds and
    // not pieces, so it does not matter which of the equal entries goes.
    if (found != currentIngredientsList.end()) {
        currentIngredientsList.erase(found);
    }
    if (RecipesManager* manager = scriptRecipesManager.Get()) {
        manager->ChangeIngredientCount(pizzaIngredient.typeOf, currentIngredientsList);
    }
    // A pizza that has just lost a topping is not full, so the till is told to hide on each
    // lifting.
    till.HideCashMachine();
}

void PizzariaManager::ScaleIngredients() {
    // Cleared ahead of the early return, so that no kinds from an earlier call linger.
    missingIngredients.clear();
    RecipesManager* manager = scriptRecipesManager.Get();
    if (!manager) {
        return;
    }
    const std::vector<PizzaIngredientType> order = manager->GetSelectedOrder();
    for (PizzaIngredientType type : baseIngredientsList) {
        if (RecipesManager::GetIngredientCount(type, currentIngredientsList) <
            RecipesManager::GetIngredientCount(type, order)) {
            missingIngredients.push_back(type);
        }
    }
    if (IngredientPlacesManager* places = scriptIngredientPlacesManager.Get()) {
        places->SceleSpawnspots(missingIngredients);
    }
}

void PizzariaManager::OnBlueprintTaken(Recipe& blueprint) {
    if (RecipesManager* manager = scriptRecipesManager.Get()) {
        manager->OnBlueprintTaken(blueprint);
    }
}

void PizzariaManager::OnBlueprintReturned(Recipe& blueprint) {
    blueprint.ScaleDown();
}

void PizzariaManager::OnMachineButtonPressed() {
    till.BeginPayment();
    if (Node* panel = cashMachinePanel.Get()) {
        panel->SetActive(true);
    }
    // The button goes dead as the payment begins, so that pressing it again does not begin
    // another.
    if (Button* button = till.Button()) {
        button->SetInteractable(false);
    }
    if (PizzaArea* pizza = scriptPizzaArea.Get()) {
        // The pizza must not change while it is being paid for. PizzaArea frees its toppings again
        // itself when the payment fails.
        pizza->ToggleIngredientsActive(false);
    }
    if (IngredientPlacesManager* places = scriptIngredientPlacesManager.Get()) {
        places->ToggleIngredientsActive(false);
    }
}

void PizzariaManager::SaveCreation() {
    PizzaArea* pizza = scriptPizzaArea.Get();
    if (pizza) {
        std::vector<PizzaIngredientType> types;
        for (const Ref<PizzaIngredient>& topping : pizza->PlacedIngredients()) {
            if (Node* slice = topping->GetNode().Parent(); slice && slice->Parent()) {
                // Positions are read relative to the parent, so each topping is moved from its
                // slice to the slice's own parent first. Left on their slices, the toppings would
                // each be measured from a different origin. This has to happen before the
                // positions are collected below.
                topping->SetParent(*slice->Parent());
            }
            types.push_back(topping->typeOf);
        }
        PizzaData record;
        // The three lists run in parallel, all in landing order: entry i of each describes the
        // same topping.
        record.SetNewPizzaType(std::move(types), pizza->GetAllIngredientsPositions(),
                               pizza->GetIngredientsRotations());
        DataManager::MakeNewPizza(record);
    }
    // Leaving does not depend on saving: without a pizza nothing is recorded, and the way back to
    // the map is still taken.
    ExitToMap();
}

void PizzariaManager::OnSmallSplashEnd() {
    if (Node* splash = smallSplashAnimation.Get()) {
        splash->SetActive(false);
    }
    if (Node* splash = bigSplashAnimation.Get()) {
        splash->SetActive(true);
    }
}

void PizzariaManager::OnBigSplashHalf() {
    // PlayCelebration is called only when IsCelebrated holds, and the sound follows only when both
    // answer true.
    if (IsCelebrated() && PlayCelebration()) {
        SoundSystem::Main().Play(AllIngredientPlaced);
    }
}

void PizzariaManager::UnlockCreation() {
    // Lifts the lock that PlacePartOnStage put on the toppings when the pizza became full.
    if (PizzaArea* pizza = scriptPizzaArea.Get()) {
        pizza->ToggleIngredientsActive(true);
    }
}

}  // namespace Tolvo::Minigames::Pizzaria
