#pragma once
// The place where the child puts the chosen card: it pulses until a card
// lands on it, then carries the card to where the order list shows.

#include "engine/ui/Image.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/PulsingImage.h"

namespace Tolvo::Minigames::Pizzaria {

class RecipesManager;

class RecipeHolderspot : public Dropspot {
public:
    static void Describe(Engine::Type<RecipeHolderspot>& type) {
        DescribeBase(type);
        type.Setting("movementTime", &RecipeHolderspot::movementTime);
    }

    /// Takes any card.
    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void MoveLeftUp(glm::vec2 newAnchoredPosition, float delay);
    /// The endless pulse: grows, then shrinks back, then grows again.
    void ScaleImage();
    void ScaleImage(float delay);
    void ScaleDown();
    void FinishedMoving();
    bool IsPulsing() const { return pulse && pulse->IsPulsing(); }

protected:
    void Awake() override;
    void PlacingPiece(DropspotPiece& piece) override;

private:
    Engine::Ref<RecipesManager> scriptRecipesManager;
    float movementTime = 2;  // seconds
    Engine::Ref<PulsingImage> pulse;
    Engine::Ref<Engine::Image> thisImage;
};

}  // namespace Tolvo::Minigames::Pizzaria
