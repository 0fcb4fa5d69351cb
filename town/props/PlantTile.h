#pragma once
// A bed of the nursery's garden: each tap plants the next of its six looks,
// and the look is kept across restarts.

#include "engine/audio/SoundSystem.h"
#include "engine/render/Sprite.h"
#include "save/SavedEnumerations.h"
#include "town/objects/StandingObject.h"

#include <string>
#include <vector>

namespace Tolvo::Map {

class PlantTile : public StandingObject {
public:
    static void Describe(Engine::Type<PlantTile>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("tileSprites", &PlantTile::tileSprites).Setting("ChangeTile", &PlantTile::ChangeTile);
    }

    void Awake() override;
    void Start() override;

    /// Shows the picture of the current look.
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
    /// One picture for each look, in the order of the looks.
    std::vector<Engine::SpriteRef> tileSprites;
    Engine::SoundName ChangeTile = "[None]";
};

}  // namespace Tolvo::Map
