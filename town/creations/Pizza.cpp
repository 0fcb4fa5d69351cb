/*
 * Puts a pizza kept in a record back into the town. MakePizza stores the record, lets
 * CreationPlacement choose between the saved place and the shop's spawn place, and then
 * MakeToppings clones partTemplate once per stored ingredient. SavePosition, which Place calls for
 * a new pizza, writes the node's world position to the same record.
 */
#include "town/creations/Pizza.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "town/creations/CreationPlacement.h"
#include "town/shops/PizzariaMap.h"

namespace Tolvo::Map {

using namespace Engine;

void Pizza::MakePizza(std::shared_ptr<PizzaData> pizzaData) {
    // Stored before Place runs, because the save callback reaches SavePosition, which gives up
    // with a warning when thisPizzaData is empty.
    thisPizzaData = std::move(pizzaData);
    PizzaData& record = *thisPizzaData;
    CreationPlacement::Place(
        GetNode(), record, PizzariaMap::Instance(), [&record] { record.SpawnAPizza(); },
        [this] { SavePosition(); });
    MakeToppings();
}

void Pizza::MakeToppings() {
    const PizzaData& record = *thisPizzaData;
    const auto& types = record.allIngredientsTypes();
    const auto& positions = record.allIngredientsPositions();
    const auto& rotations = record.allIngredientsRotations();
    Node* part = partTemplate.Get();
    if (!part) {
        return;
    }
    // Every topping needs its place and its turn: a record short of either
    // shows the bare pizza rather than toppings read from beyond its lists.
    if (types.size() != positions.size() || rotations.size() < types.size()) {
        // Four types with four places and five turns pass the test; four types with three turns
        // end here, before any topping is cloned.
        Log::Info(
            "pizza parts data not saved correctly, mismatch between number of parts and their positions");
        part->SetActive(false);
        return;
    }
    PizzariaMap* shop = PizzariaMap::Instance();
    CreationPlacement::BuildParts(*part, types.size(), "Cant get sprite renderer from part object",
                                  [&](std::size_t i, Node& topping, SpriteRenderer& picture) {
                                      if (shop) {
                                          picture.SetSprite(shop->GetSpriteFromIngredientType(types[i]));
                                      }
                                      topping.SetLocalPosition({positions[i], 0});
                                      topping.SetLocalRotation(rotations[i]);
                                  });
}

void Pizza::SavePosition() {
    if (!thisPizzaData) {
        Log::Warning("Mising pizza data");
        return;
    }
    if (thisPizzaData->hasSpawned()) {
        thisPizzaData->SavePizzaPosition(glm::vec2(GetNode().WorldPosition()));
    }
}

}  // namespace Tolvo::Map
