#pragma once
// A house the child built of blocks in the house builder, standing in the
// town: each block where it was put on the grid. The child can carry the
// house about; it remembers where it was left.

#include "save/HouseData.h"
#include "town/objects/MovableObject.h"

#include <memory>

namespace Tolvo::Map {

class BrickHouse : public MovableObject {
public:
    static void Describe(Engine::Type<BrickHouse>& type) {
        DescribeBase(type);
        type.Setting("blockTemplate", &BrickHouse::blockTemplate);
    }

    /// Places the house and builds its blocks from the record.
    void MakeHouse(std::shared_ptr<HouseData> houseData);
    void SavePosition();
    HouseData* Record() const { return thisHouseData.get(); }

protected:
    void OnDragStarted(Engine::PointerEventData&) override {}
    void OnDragging(Engine::PointerEventData&) override {}
    void OnDragEnded(Engine::PointerEventData& eventData) override;

private:
    void BuildBlocks(const HouseData& record);

    std::shared_ptr<HouseData> thisHouseData;
    Engine::Ref<Engine::Node> blockTemplate;
};

}  // namespace Tolvo::Map
