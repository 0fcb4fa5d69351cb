#pragma once
// A stack of pasta beside the pot: as many pieces of one bag's pasta as the
// crown has places, lying on top of each other. While one is carried the
// rest of its stack hides, so only the carried piece shows.

#include "minigames/kit/Spawnspot.h"
#include "minigames/plantnursery/PlantNurseryEnums.h"

#include <vector>

namespace Tolvo::Minigames::PlantNursery {

class PastaBase;

class PastaSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<PastaSpawnspot>& type) {
        DescribeBase(type);
        type.Setting("thisCrownPattern", &PastaSpawnspot::thisCrownPattern)
            .Setting("thisSpawnPlace", &PastaSpawnspot::thisSpawnPlace);
    }

    void Awake() override;
    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    void SpawnAPasta(PastaBase& pasta);
    void ToogleOtherPastaActive(bool isActive);

    CrownPattern GetCrownPattern() const { return thisCrownPattern; }
    PastaSpawnPlace GetSpawnPlace() const { return thisSpawnPlace; }
    const std::vector<Engine::Ref<PastaBase>>& SpawnedPastas() const { return spawnedPastas; }

private:
    CrownPattern thisCrownPattern = CrownPattern::TwoColors;
    PastaSpawnPlace thisSpawnPlace = PastaSpawnPlace::First;
    std::vector<Engine::Ref<PastaBase>> spawnedPastas;
};

}  // namespace Tolvo::Minigames::PlantNursery
