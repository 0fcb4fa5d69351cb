#pragma once
// A slot on a boat parts shelf that holds one part; it takes the part's size
// so that the shelf's row spaces the parts by their own widths.

#include "engine/scene/Types.h"
#include "minigames/kit/Spawnspot.h"

namespace Tolvo::Minigames::BoatShop {

class BoatPart;

class BoatPartSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<BoatPartSpawnspot>& type) { DescribeBase(type); }

    /// The part rests here from now on.
    void SpawnBlock(BoatPart& part);
    /// Caches its own rectangle (the shelf's loader calls it).
    void SetUiRect();
};

}  // namespace Tolvo::Minigames::BoatShop
