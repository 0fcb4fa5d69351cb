/*
 * Holds one pizza as three parallel arrays, topping kinds, places and turns, and moves it to and
 * from its store file. SetNewPizzaType fills them before SavePizzaData writes them, and
 * LoadPizzaData reads them back. The position and the placed state go through the CreationRecord
 * base.
 */
#include "save/PizzaData.h"

#include "save/DataManager.h"

namespace Tolvo {

PizzaData::PizzaData() : CreationRecord(DataManager::defaultPizzaFileName, "pizza", "pizza") {}

// Entry i of each array describes the same topping, so the caller passes all three in equal length
// and order.
void PizzaData::SetNewPizzaType(std::vector<PizzaIngredientType> allIngredients,
                                std::vector<glm::vec2> ingredientsPositions,
                                std::vector<glm::quat> allRotations) {
    fields.allIngredientsTypes = std::move(allIngredients);
    fields.allIngredientsPositions = std::move(ingredientsPositions);
    fields.allIngredientsRotations = std::move(allRotations);
}

bool PizzaData::SavePizzaData(const std::string& fileName) const {
    return WriteRecord(fileName, Engine::StoreKeys()
                                     .Set("hasSpawned", false)
                                     .Set("allIngredientsTypes", fields.allIngredientsTypes)
                                     .Set("allIngredientsPositions", fields.allIngredientsPositions)
                                     .Set("allIngredientsRotations", fields.allIngredientsRotations));
}

bool PizzaData::LoadPizzaData(int index) {
    return LoadFields(
        index, fields, [&](Engine::SaveStore& store, const std::string& fileName, bool, Fields& read) {
            read.allIngredientsTypes =
                store.Load<std::vector<PizzaIngredientType>>("allIngredientsTypes", fileName);
            read.allIngredientsPositions =
                store.Load<std::vector<glm::vec2>>("allIngredientsPositions", fileName);
            const glm::quat noTurn(1, 0, 0, 0);
            // Needs the positions already read, as their number sets the number of default turns:
            // a file with 3 positions and no rotations gives 3 identity quaternions, which keeps
            // the arrays parallel.
            std::vector<glm::quat> unturned(read.allIngredientsPositions.size(), noTurn);
            read.allIngredientsRotations = store.Load("allIngredientsRotations", fileName, unturned);
        });
}

void PizzaData::SavePizzaPosition(glm::vec2 newPosition) {
    SaveRecordPosition(newPosition);
}

void PizzaData::SpawnAPizza() {
    MarkPlaced();
}

}  // namespace Tolvo
