#pragma once
// A topping the child carries from its stack to a slice of the pizza, and
// may lift again to put elsewhere or back. It grows a little while held, is
// held above the finger so it stays in sight, and lies at its slice's angle.

#include "engine/ui/PointerEvents.h"
#include "minigames/kit/DropspotPiece.h"
#include "save/SavedEnumerations.h"

#include <glm/gtc/quaternion.hpp>

namespace Tolvo::Minigames::Pizzaria {

class IngredientSpawnspot;

class PizzaIngredient : public DropspotPiece, public Engine::PointerDownHandler {
public:
    static void Describe(Engine::Type<PizzaIngredient>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &PizzaIngredient::typeOf)
            .Setting("scaleUpValue", &PizzaIngredient::scaleUpValue)
            .Setting("scaleTime", &PizzaIngredient::scaleTime)
            .Setting("ingredientOffsetY", &PizzaIngredient::ingredientOffsetY);
    }

    void Start() override;
    void SetSpawnSpot(Spawnspot& slot) override;
    void OnPointerDown(Engine::PointerEventData& data) override;

    /// Its side of landing on a slice.
    void PlacedOnStage();
    /// Its side of leaving a slice.
    void TakenFromStage();
    void ScaleUp();
    void ScaleDown();
    /// Its place in its parent, canvas units / 100.
    glm::vec2 GetIngredientPosition() const;
    glm::quat GetIngredientRotation() const;
    void ToogleObjectActive(bool isActive);
    void ToogleActive(bool isActive) { SetObjectInteraction(isActive); }
    IngredientSpawnspot* SpawnPlace() const;

    PizzaIngredientType typeOf = PizzaIngredientType::Topping1;

protected:
    void OnEnable() override;
    void OnDragStarted(Engine::PointerEventData& data) override;
    void ReturnToSpawnPoint() override;

private:
    /// The manager counts the topping, and its stack shows or hides the rest.
    void ChangeStage(bool isLanding);

    Engine::Ref<IngredientSpawnspot> spawnPlace;
    float scaleUpValue = 1.1f;
    float scaleTime = 0.3f;        // seconds
    float ingredientOffsetY = 70;  // canvas units above the finger
};

}  // namespace Tolvo::Minigames::Pizzaria
