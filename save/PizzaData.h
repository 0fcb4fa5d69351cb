#pragma once

#include "save/CreationRecord.h"
#include "save/SavedEnumerations.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace Tolvo {

/// A pizza the child topped in the pizzeria: each topping with its place and turn on the pizza, and,
/// once it is in the town, where the pizza stands.
class PizzaData : public CreationRecord {
public:
    PizzaData();

    const std::vector<PizzaIngredientType>& allIngredientsTypes() const { return fields.allIngredientsTypes; }
    /// Per topping, its place on the pizza (canvas units / 100).
    const std::vector<glm::vec2>& allIngredientsPositions() const { return fields.allIngredientsPositions; }
    /// Per topping, its turn.
    const std::vector<glm::quat>& allIngredientsRotations() const { return fields.allIngredientsRotations; }

    void SetNewPizzaType(std::vector<PizzaIngredientType> allIngredients,
                         std::vector<glm::vec2> ingredientsPositions, std::vector<glm::quat> allRotations);
    /// The make's write of "hasSpawned" (false) and the three topping arrays.
    bool SavePizzaData(const std::string& fileName) const;
    /// A file without rotations gives every topping no turn.
    bool LoadPizzaData(int index);
    void SavePizzaPosition(glm::vec2 newPosition);
    void SpawnAPizza();

private:
    struct Fields {
        std::vector<PizzaIngredientType> allIngredientsTypes;
        std::vector<glm::vec2> allIngredientsPositions;
        std::vector<glm::quat> allIngredientsRotations;
    };
    Fields fields;
};

}  // namespace Tolvo
