#pragma once
// A card on the pizzeria's table that the child drags onto the holder to
// choose what to make: it drops in when the shop opens, pulses to invite a
// choice and flies away once a card is chosen. The order cards and the free
// card derive from it.

#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/PulsingImage.h"
#include "minigames/pizzaria/PizzariaEnums.h"

namespace Tolvo::Minigames::Pizzaria {

class RecipesManager;

class Recipe : public DropspotPiece {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        DropspotPiece::DescribeBase(type);
        type.Setting("recipeOrderType", &Recipe::recipeOrderType).Setting("scaleTime", &Recipe::scaleTime);
    }

    /// The card's holder slides down onto the table, bouncing.
    void MoveDown(float recipeMovingTime);
    /// The card's holder slides back up out of sight.
    void MoveUp(float recipeMovingTime);
    void RecipeSelected();
    /// Grows the card; shrinks it back afterwards when asked. Answers the
    /// seconds of a whole pulse.
    float ScaleImage(bool isScalingDown);
    void ScaleDown();
    void ToggleInteraction(bool isActive);
    RecipeOrder GetOrderType() const { return recipeOrderType; }
    RecipesManager* Manager() const;
    /// The card's pulse, which the cards' round of pulses takes in turn.
    Engine::Ref<PulsingImage> Pulse() const { return pulse; }

protected:
    void Awake() override;
    void ReturnToSpawnPoint() override;

    RecipeOrder recipeOrderType = RecipeOrder::First;
    Engine::Ref<RecipesManager> scriptRecipesManager;
    Engine::Ref<Engine::Node> startParentTransform;
    float startYPosition = 0;
    Engine::Ref<PulsingImage> pulse;
    float scaleTime = 1;  // seconds, each half of a pulse
};

}  // namespace Tolvo::Minigames::Pizzaria
