#pragma once
// A stack of one petal kind on the shelf beside the mirror: the petals lie on
// it one over the other, and while one of them is carried the rest wait
// hidden until it lands or comes back.

#include "engine/ui/Image.h"
#include "minigames/kit/Spawnspot.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::Hairdresser {

class PetalHair;

class PetalsSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<PetalsSpawnspot>& type) {
        DescribeBase(type);
        type.Setting("thisSpawnPlace", &PetalsSpawnspot::thisSpawnPlace);
    }

    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    /// Adds a petal to the stack, makes this its home and shows the stack.
    void SpawnPetal(PetalHair& petal);
    void ToogleOtherPetalActive(bool isActive);
    PetalsSpawnspot& GetSpawnPlace() { return *this; }
    int WaitingCount() const { return static_cast<int>(spawnedPetals.size()); }
    const std::vector<Engine::Ref<PetalHair>>& SpawnedPetals() const { return spawnedPetals; }

protected:
    void Awake() override;

private:
    PetalHairType thisSpawnPlace = PetalHairType::Type1;
    Engine::Ref<Engine::Image> thisImage;
    std::vector<Engine::Ref<PetalHair>> spawnedPetals;
};

}  // namespace Tolvo::Minigames::Hairdresser
