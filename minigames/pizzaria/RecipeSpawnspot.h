#pragma once
// A card's place on the table: the card rests there, and going back there it
// shrinks to rest again.

#include "minigames/kit/Spawnspot.h"

namespace Tolvo::Minigames::Pizzaria {

class Recipe;

class RecipeSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<RecipeSpawnspot>& type) { DescribeBase(type); }

    void Start() override;
    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Recipe> blueprint;
};

}  // namespace Tolvo::Minigames::Pizzaria
