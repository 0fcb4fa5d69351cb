/*
 * Builds a house from its saved record and writes its position back after a drag. MakeHouse keeps
 * the record, places the house and then copies the block template once for each saved block,
 * giving each copy a picture, a depth, a position and, where possible, a collider shaped like the
 * block. The record is shared state: building reads it, and SavePosition writes to it only once it
 * counts as spawned.
 */
#include "town/creations/BrickHouse.h"

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "town/creations/CreationPlacement.h"
#include "town/shops/HouseBuilderMap.h"

#include <memory>

namespace Tolvo::Map {

using namespace Engine;

namespace {
// Fewer corners than this enclose no area, so such a block gets no outline collider.
constexpr int fewestCorners = 3;

/// A collider of the block's own shape over its picture, on the layer the
/// town's fingers press: the outline's corners are fractions of the picture.
void AddOutlineCollider(Node& block, const SpriteRenderer& renderer, const std::vector<glm::vec2>& outline) {
    if (outline.size() < fewestCorners) {
        return;
    }
    // The picture's box taken back into the block's own space: a block in
    // the town is never turned.
    auto [low, high] = renderer.WorldBounds();
    glm::vec2 min = block.InverseTransformPoint(low);
    glm::vec2 max = block.InverseTransformPoint(high);
    std::vector<glm::vec2> corners;
    corners.reserve(outline.size());
    for (glm::vec2 fraction : outline) {
        // A fraction of 0 falls on the box's low edge and 1 on its high edge. In a box from (-1,
        // -1) to (1, 1), the fraction (0.25, 0.5) becomes the corner (-0.5, 0).
        corners.push_back(min + fraction * (max - min));
    }
    auto collider = std::make_unique<PolygonCollider2D>();
    collider->SetPoints(std::move(corners));
    collider->SetLayer(LayerMask::NameToLayer("Movable"));
    block.AddComponent(std::move(collider));
}
}  // namespace

void BrickHouse::MakeHouse(std::shared_ptr<HouseData> houseData) {
    thisHouseData = std::move(houseData);
    // Without a record nothing is placed or built, and a later SavePosition only logs a warning.
    if (!thisHouseData) {
        return;
    }
    HouseData& record = *thisHouseData;
    // The callback holds a plain reference to the record, which stays valid because thisHouseData
    // shares its ownership.
    CreationPlacement::Place(
        GetNode(), record, HouseBuilderMap::Instance(), [&record] { record.SpawnAHouse(); },
        [this] { SavePosition(); });
    BuildBlocks(record);
}

void BrickHouse::BuildBlocks(const HouseData& record) {
    Node* block = blockTemplate.Get();
    if (!block) {
        return;
    }
    const auto& types = record.allHomeBlocksTypes();
    const auto& positions = record.allBlocksPositions();
    // Each block takes its type and position from the same index in two lists. If their lengths
    // differ, the template is hidden and no block is built, since some would lack a partner.
    if (types.size() != positions.size()) {
        Log::Info(
            "block parts data not saved correctly, mismatch between number of parts and their positions");
        block->SetActive(false);
        return;
    }
    HouseBuilderMap* area = HouseBuilderMap::Instance();
    CreationPlacement::BuildParts(*block, types.size(), "Cant get sprite renderer from block object",
                                  [&](std::size_t i, Node& copy, SpriteRenderer& renderer) {
                                      if (area) {
                                          renderer.SetSprite(area->GetSpriteFromBlockType(types[i]));
                                      }
                                      // Blocks placed later lie in front, as they did on the grid.
                                      renderer.SetSortingOrder(static_cast<int>(i));
                                      copy.SetLocalPosition({positions[i], 0});
                                      // The collider is measured from the picture's bounds, so the
                                      // sprite has to be set first, and a block without one gets
                                      // no collider. The outline itself comes from the builder
                                      // map, which must therefore exist as well.
                                      if (area && renderer.GetSprite()) {
                                          AddOutlineCollider(copy, renderer,
                                                             area->GetOutlineFromBlockType(types[i]));
                                      }
                                  });
}

void BrickHouse::OnDragEnded(PointerEventData&) {
    SavePosition();
}

void BrickHouse::SavePosition() {
    if (!thisHouseData) {
        Log::Warning("Mising house data");
        return;
    }
    if (thisHouseData->hasSpawned()) {
        thisHouseData->SaveHousePosition(glm::vec2(GetNode().WorldPosition()));
    }
}

}  // namespace Tolvo::Map
