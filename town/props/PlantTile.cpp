#include "town/props/PlantTile.h"

#include "engine/scene/Node.h"
#include "save/DataManager.h"

namespace Tolvo::Map {

using namespace Engine;

void PlantTile::Awake() {
    StandingObject::Awake();
    currentTileType = DataManager::LoadTileData(TileKey(), currentTileType);
}

void PlantTile::Start() {
    SetPlantType();
}

std::string PlantTile::TileKey() const {
    const Node* parent = GetNode().Parent();
    return (parent ? parent->Name() : std::string()) + GetNode().Name();
}

void PlantTile::SetPlantType() {
    auto look = static_cast<std::size_t>(currentTileType);
    if (look < tileSprites.size()) {
        SetTileSprite(tileSprites[look]);
    }
}

void PlantTile::SetTileSprite(const SpriteRef& sprite) {
    if (SpriteRenderer* renderer = thisSpriteRenderer.Get()) {
        renderer->SetSprite(sprite);
    }
}

void PlantTile::OnTouchDown(PointerEventData&) {
    SoundSystem::Main().Play(ChangeTile.name);
    int next = (static_cast<int>(currentTileType) + 1) % numberOfTileTypes;
    currentTileType = static_cast<PlantTileType>(next);
    SetPlantType();
    DataManager::SaveTileData(TileKey(), currentTileType);
}

}  // namespace Tolvo::Map
