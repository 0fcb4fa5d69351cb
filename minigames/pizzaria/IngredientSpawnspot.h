#pragma once
// A stack of one topping beside the pizza: ten of a kind lie on it, one on
// top of the other, and it pulses when the pizza still lacks its kind.

#include "minigames/kit/Spawnspot.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::Pizzaria {

class PizzaIngredient;

class IngredientSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<IngredientSpawnspot>& type) {
        DescribeBase(type);
        type.Setting("thisSpawnPlace", &IngredientSpawnspot::thisSpawnPlace)
            .Setting("scaleUpValue", &IngredientSpawnspot::scaleUpValue)
            .Setting("minScaleTime", &IngredientSpawnspot::minScaleTime)
            .Setting("maxScaleTIme", &IngredientSpawnspot::maxScaleTIme);
    }

    /// A topping is carried away: the rest of the stack hides until it lands or comes back.
    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    /// Adds a topping to the stack and makes this its home.
    void SpawnIngredient(PizzaIngredient& ingredient);
    void ToogleOtherIngredientActive(bool isActive);
    void ScaleUp();
    void ScaleDown();
    IngredientSpawnspot& GetSpawnPlace() { return *this; }
    PizzaIngredientType GetIngredientType() const { return thisSpawnPlace; }
    int WaitingCount() const { return static_cast<int>(spawnedIngredients.size()); }

protected:
    void Awake() override;

private:
    /// The piece as a topping; none, with an error, when it is not one.
    static PizzaIngredient* AsTopping(DraggableObject& piece);

    PizzaIngredientType thisSpawnPlace = PizzaIngredientType::Topping1;
    std::vector<Engine::Ref<PizzaIngredient>> spawnedIngredients;
    float scaleUpValue = 1.7f;
    float minScaleTime = 0.3f;  // seconds
    float maxScaleTIme = 0.4f;  // seconds
};

}  // namespace Tolvo::Minigames::Pizzaria
