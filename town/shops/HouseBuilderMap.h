#pragma once
// The house builder's building in the town: it opens the house builder, and
// the houses built there stand beside it, block by block as they were put.

#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "save/HouseData.h"
#include "save/SavedEnumerations.h"
#include "town/shops/HouseMap.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Tolvo::Map {

class BrickHouse;

class HouseBuilderMap : public ShopArea<HouseBuilderMap, SceneNames::HouseBuilder> {
public:
    /// One block's looks in the town: its picture, and the outline that is
    /// pressed, as corners in fractions of the picture's box from its lower
    /// left.
    struct HouseBlocks {
        HouseBlockType blockType = HouseBlockType::Type1;
        Engine::SpriteRef blockSprite;
        std::vector<glm::vec2> blockOutline;
        static void Describe(Engine::Fields<HouseBlocks>& fields) {
            fields("blockType", &HouseBlocks::blockType)("blockSprite", &HouseBlocks::blockSprite)(
                "blockOutline", &HouseBlocks::blockOutline);
        }
    };

    static void Describe(Engine::Type<HouseBuilderMap>& type) {
        DescribeBase(type);
        type.Setting("allBlocksSpriteTypes", &HouseBuilderMap::allBlocksSpriteTypes)
            .Setting("houseTemplate", &HouseBuilderMap::houseTemplate);
    }

    void Start() override;
    /// The picture of a block; none (and an error) when missing.
    Engine::SpriteRef GetSpriteFromBlockType(HouseBlockType type) const;
    /// The outline of a block; none when its entry or its outline is missing.
    std::vector<glm::vec2> GetOutlineFromBlockType(HouseBlockType type) const;
    const std::vector<Engine::Ref<BrickHouse>>& HousesMade() const { return housesMade; }

private:
    const HouseBlocks* EntryOf(HouseBlockType type) const;

    std::vector<HouseBlocks> allBlocksSpriteTypes;
    std::vector<Engine::Ref<BrickHouse>> housesMade;
    std::vector<std::shared_ptr<HouseData>> allHouseData;
    Engine::TemplateRef houseTemplate;
};

}  // namespace Tolvo::Map
