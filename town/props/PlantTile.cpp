/*
 * Keeps one look per bed: Awake() loads it, and a tap advances it, shows it through the nursery
 * and saves it. With no nursery the picture stays, but the new look is still saved.
 */
#include "town/props/PlantTile.h"

#include "engine/scene/Node.h"
#include "save/DataManager.h"
#include "town/shops/PlantNurseryMap.h"

namespace Tolvo::Map {

using namespace Engine;

void PlantTile::Awake() {
    StandingObject::Awake();
    currentTileType = DataManager::LoadTileData(TileKey(), currentTileType);
}

// Beds need distinct joined names, or they share a saved look; renaming either node changes the
// key.
std::string PlantTile::TileKey() const {
    const Node* parent = GetNode().Parent();
    return (parent ? parent->Name() : std::string()) + GetNode().Name();
}

void PlantTile::SetPlantType() {
    if (const PlantNurseryMap* nursery = PlantNurseryMap::Instance()) {
        SetTileSprite(nursery->GetSpriteFromTileType(currentTileType));
    }
}

void PlantTile::SetTileSprite(const SpriteRef& sprite) {
    if (SpriteRenderer* renderer = thisSpriteRenderer.Get()) {
        renderer->SetSprite(sprite);
    }
}

void PlantTile::OnTouchDown(PointerEventData&) {
    SoundSystem::Main().Play(ChangeTile.name);
    // The remainder wraps the last look to the first: with six, 5 + 1 gives 0.
    int next = (static_cast<int>(currentTileType) + 1) % numberOfTileTypes;
    currentTileType = static_cast<PlantTileType>(next);
    SetPlantType();
    DataManager::SaveTileData(TileKey(), currentTileType);
}

}  // namespace Tolvo::Map
