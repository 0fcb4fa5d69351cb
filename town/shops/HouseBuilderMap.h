#pragma once
// The house builder's building in the town: it opens the house builder, and
// the houses built there stand beside it, block by block as they were put.

#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "save/SavedEnumerations.h"
#include "town/shops/HouseMap.h"

#include <vector>

namespace Tolvo::Map {

class BrickHouse;

class HouseBuilderMap : public ShopArea<HouseBuilderMap, SceneNames::HouseBuilder> {
public:
    static void Describe(Engine::Type<HouseBuilderMap>& type) {
        DescribeBase(type);
        type.Setting("houseTemplate", &HouseBuilderMap::houseTemplate)
            .Setting("allBlockSprites", &HouseBuilderMap::allBlockSprites);
    }

    void Start() override;
    /// The picture of a block, by its type; none (and a warning) when missing.
    Engine::SpriteRef GetBlockSprite(HouseBlockType type) const;
    const std::vector<Engine::Ref<BrickHouse>>& HousesMade() const { return housesMade; }

private:
    Engine::TemplateRef houseTemplate;
    /// One picture for each block type, in the types' order.
    std::vector<Engine::SpriteRef> allBlockSprites;
    std::vector<Engine::Ref<BrickHouse>> housesMade;
};

}  // namespace Tolvo::Map
