#pragma once
// The pizza on its board: it knows the toppings lying on its slices in the
// order they landed, turns each to the angle its kind and slice give, and
// tells where and how each lies when the pizza is saved.

#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "save/SavedEnumerations.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <vector>

namespace Tolvo::Minigames {
class DropspotPiece;
}

namespace Tolvo::Minigames::Pizzaria {

class PizzaIngredient;

class PizzaArea : public Engine::Component {
public:
    static constexpr int toppingKinds = EnumCount(PizzaIngredientType{});

    static void Describe(Engine::Type<PizzaArea>& type) {
        type.Setting("ingredientsStartAngle", &PizzaArea::ingredientsStartAngle)
            .Setting("spotDifferenceAngle", &PizzaArea::spotDifferenceAngle)
            .Setting("IngredientPlaced", &PizzaArea::IngredientPlaced);
    }

    void OnEnable() override;
    void OnDisable() override;

    /// A topping lands on a slice of this pizza.
    void PlacingPiece(DropspotPiece& draggedPiece);
    /// A topping leaves the pizza.
    void RemovePiece(DropspotPiece& draggedPiece);
    void ToggleIngredientsActive(bool isActive);
    /// Per topping, in landing order: its place on the pizza, canvas units / 100.
    std::vector<glm::vec2> GetAllIngredientsPositions() const;
    /// Per topping, in landing order: its turn on the pizza.
    std::vector<glm::quat> GetIngredientsRotations() const;
    void OnCoinPaymentSuccess(bool isSuccessfull);

    const std::vector<Engine::Ref<PizzaIngredient>>& PlacedIngredients() const { return placedIngredients; }
    /// The angle in degrees of a topping of that kind on the first slice.
    float StartAngle(PizzaIngredientType type) const {
        return ingredientsStartAngle.at(static_cast<size_t>(type));
    }
    float SpotDifferenceAngle() const { return spotDifferenceAngle; }

private:
    std::vector<Engine::Ref<PizzaIngredient>> placedIngredients;
    std::vector<float> ingredientsStartAngle = {0, 0, -25, 60, -20, -30, -25, 0, 65};  // degrees
    float spotDifferenceAngle = 40;                                                    // degrees
    Engine::SoundName IngredientPlaced = "[None]";
};

}  // namespace Tolvo::Minigames::Pizzaria
