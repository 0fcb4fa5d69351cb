/*
 * Gives a card on the table its slide, its pulse and its way of reporting a choice. On waking, the
 * card finds its RecipesManager among its ancestors, joins it and remembers the starting height of
 * its parent node. The slides move that parent, not the card itself, and RecipeSelected passes the
 * choice on to the manager.
 */
#include "minigames/pizzaria/Recipe.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/pizzaria/RecipesManager.h"

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

namespace {
// Each card starts its slide a little apart from the others.
constexpr float minSlideDelay = 0.3f;  // seconds
constexpr float maxSlideDelay = 0.6f;  // seconds
}  // namespace

void Recipe::Awake() {
    DropspotPiece::Awake();
    RecipesManager* manager = Tools::FindInParents<RecipesManager>(GetNode().Parent());
    if (!manager) {
        Log::Error("Cant find RecipesManager as parent " + GetNode().Name());
    } else {
        scriptRecipesManager = Ref<RecipesManager>(*manager);
        // Joining during Awake matters, because the manager's Start draws the orders from the
        // cards it holds by then.
        manager->AddRecipeScript(*this);
    }
    if (Node* parent = GetNode().Parent()) {
        startParentTransform = Ref<Node>(*parent);
        // MoveDown aims for height 0, and MoveUp returns to this one.
        startYPosition = parent->AnchoredPosition().y;
    }
    pulse = Ref<PulsingImage>(GetNode().GetComponent<PulsingImage>());
    if (PulsingImage* cardPulse = pulse.Get()) {
        cardPulse->SetScaleTime(scaleTime);
    }
}

RecipesManager* Recipe::Manager() const {
    return scriptRecipesManager.Get();
}

void Recipe::MoveDown(float recipeMovingTime) {
    if (Node* parent = startParentTransform.Get()) {
        // With a moving time of 1.3 seconds the card settles 1.6 to 1.9 seconds after the call, so
        // whoever waits for the cards must add maxSlideDelay.
        Tweens::AnchorPosY(*parent, 0, recipeMovingTime)
            .SetDelay(Random::Range(minSlideDelay, maxSlideDelay))
            .SetEase(Ease::OutBounce);
    }
}

void Recipe::MoveUp(float recipeMovingTime) {
    if (Node* parent = startParentTransform.Get()) {
        Tweens::AnchorPosY(*parent, startYPosition, recipeMovingTime)
            .SetDelay(Random::Range(minSlideDelay, maxSlideDelay))
            .SetEase(Ease::InSine);
    }
}

void Recipe::RecipeSelected() {
    if (RecipesManager* manager = scriptRecipesManager.Get()) {
        manager->OnRecipeSelected(*this);
    }
}

float Recipe::ScaleImage(bool isScalingDown) {
    if (PulsingImage* cardPulse = pulse.Get()) {
        if (isScalingDown) {
            return cardPulse->PulseOnce();
        }
        cardPulse->GrowAndStay();
    }
    // Reached when the card stays grown or has no pulse; a scaleTime of 1 gives 2 seconds.
    return 2 * scaleTime;
}

void Recipe::ScaleDown() {
    if (PulsingImage* cardPulse = pulse.Get()) {
        cardPulse->StopScaling();
    }
}

void Recipe::ToggleInteraction(bool isActive) {
    if (isActive) {
        SetInteractionChange(true);
        SetObjectInteraction(true);
    } else {
        SetObjectInteraction(false);
        SetInteractionChange(false);
    }
}

void Recipe::ReturnToSpawnPoint() {
    DropspotPiece::ReturnToSpawnPoint();
    SetAsFirstSybling();
}

}  // namespace Tolvo::Minigames::Pizzaria
