#include "minigames/pizzaria/RecipeSpawnspot.h"

#include "engine/scene/Node.h"
#include "minigames/pizzaria/PizzariaManager.h"
#include "minigames/pizzaria/Recipe.h"
#include "minigames/pizzaria/RecipesManager.h"

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

void RecipeSpawnspot::Awake() {
    Spawnspot::Awake();
    if (Recipe* card = GetNode().GetComponentInChildren<Recipe>(true)) {
        blueprint = Ref<Recipe>(*card);
    }
}

void RecipeSpawnspot::Start() {
    if (Recipe* card = blueprint.Get()) {
        card->SetSpawnSpot(*this);
    }
}

void RecipeSpawnspot::TakePiece(DraggableObject& piece) {
    auto* card = dynamic_cast<Recipe*>(&piece);
    if (card && card->Manager()) {
        card->Manager()->OnBlueprintTaken(*card);
    }
}

void RecipeSpawnspot::ReturnPiece(DraggableObject& piece) {
    auto* card = dynamic_cast<Recipe*>(&piece);
    if (card && PizzariaManager::Instance()) {
        PizzariaManager::Instance()->OnBlueprintReturned(*card);
    }
}

}  // namespace Tolvo::Minigames::Pizzaria
