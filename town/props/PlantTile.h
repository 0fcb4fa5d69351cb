#pragma once
// A bed of the nursery's garden: each tap plants the next of its six looks,
// and the look is kept across restarts. The nursery's building in the town
// holds the picture of each look.

#include "engine/audio/SoundSystem.h"
#include "engine/render/Sprite.h"
#include "save/SavedEnumerations.h"
#include "town/objects/StandingObject.h"

#include <string>

namespace Tolvo::Map {

class PlantTile : public StandingObject {
public:
    static void Describe(Engine::Type<PlantTile>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("currentTileType", &PlantTile::currentTileType)
            .Setting("ChangeTile", &PlantTile::ChangeTile);
    }

    void Awake() override;

    /// Shows the nursery's picture of the current look.
    void SetPlantType();
    PlantTileType GetPlantType() const { return currentTileType; }
    void SetTileSprite(const Engine::SpriteRef& sprite);
    /// The key its look is saved under: its parent's name and then its own.
    std::string TileKey() const;

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    PlantTileType currentTileType = PlantTileType::Tile1;
    int numberOfTileTypes = EnumCount(PlantTileType{});
    Engine::SoundName ChangeTile = "[None]";
};

}  // namespace Tolvo::Map
