/*
 * Takes a dragged card, reports the choice and ends its own inviting pulse. MoveLeftUp later
 * slides the holder to a given position, and the end of that slide makes the RecipesManager show
 * the list.
 */
#include "minigames/pizzaria/RecipeHolderspot.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/pizzaria/Recipe.h"
#include "minigames/pizzaria/RecipesManager.h"

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

void RecipeHolderspot::Awake() {
    Dropspot::Awake();
    // Only the direct parent is looked at, while Recipe::Awake searches further up, so the holder
    // must sit right under the manager's node.
    RecipesManager* manager =
        GetNode().Parent() ? GetNode().Parent()->GetComponent<RecipesManager>() : nullptr;
    if (!manager) {
        Log::Error("Cant find recipes manager in parent " + GetNode().Name());
    } else {
        scriptRecipesManager = Ref<RecipesManager>(*manager);
    }
    thisImage = Ref<Image>(GetNode().GetComponent<Image>());
    pulse = Ref<PulsingImage>(GetNode().GetComponent<PulsingImage>());
}

bool RecipeHolderspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    if (dynamic_cast<Recipe*>(&piece)) {
        return true;
    }
    Log::Error("Not a correct type of draggable, cant place it on dropspot! " + GetNode().Name());
    return false;
}

void RecipeHolderspot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    // The cast is unchecked and relies on IsAbleToPlacePiece having let only a Recipe through. The
    // call runs the manager's whole selection before it returns.
    static_cast<Recipe&>(piece).RecipeSelected();
    ScaleDown();
}

void RecipeHolderspot::MoveLeftUp(glm::vec2 newAnchoredPosition, float delay) {
    // A delay of 1 second and a movementTime of 2 bring up the list after 3 seconds.
    Tweens::AnchorPos(GetNode(), newAnchoredPosition, movementTime).SetDelay(delay).OnComplete([this] {
        FinishedMoving();
    });
}

void RecipeHolderspot::ScaleImage() {
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->ScaleImage();
    }
}

void RecipeHolderspot::ScaleImage(float delay) {
    Tweens::Delay(GetNode(), delay, [this] {
        // A card laid on the holder before the pulse was due keeps it still.
        if (!IsPiecePlaced()) {
            ScaleImage();
        }
    });
}

void RecipeHolderspot::ScaleDown() {
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->StopScaling();
    }
}

void RecipeHolderspot::FinishedMoving() {
    if (RecipesManager* manager = scriptRecipesManager.Get()) {
        manager->ShowRecipeInfo();
    }
}

}  // namespace Tolvo::Minigames::Pizzaria
