#pragma once
// A blueprint card's resting place on the drawing table, one for each boat
// model: it tells the shop when its card is lifted and when it comes back.

#include "engine/scene/Types.h"
#include "minigames/kit/Spawnspot.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::BoatShop {

class BoatBlueprintSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<BoatBlueprintSpawnspot>& type) {
        DescribeBase(type);
        type.Setting("thisBoatType", &BoatBlueprintSpawnspot::thisBoatType);
    }

    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    BoatType BoatTypeOf() const { return thisBoatType; }

private:
    BoatType thisBoatType = BoatType::Type1;
};

}  // namespace Tolvo::Minigames::BoatShop
