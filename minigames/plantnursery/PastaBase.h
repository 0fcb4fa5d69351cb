#pragma once
// One pasta the child hangs on the crown; it comes from one of the stacks
// beside the pot and rides above the finger so the child sees it.

#include "minigames/plantnursery/NurseryPiece.h"
#include "minigames/plantnursery/PlantNurseryEnums.h"

namespace Tolvo::Minigames::PlantNursery {

class PastaSpawnspot;

class PastaBase : public NurseryPiece {
public:
    static void Describe(Engine::Type<PastaBase>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &PastaBase::typeOf)
            .Setting("pastaDragOffset", &PastaBase::pastaDragOffset)
            .Handler("PastaRemovedFromSelection", &PastaBase::PastaRemovedFromSelection);
    }

    void Start() override;
    void SetSpawnSpot(Spawnspot& spot) override;
    /// Landed on a crown place.
    void PastaSelected();
    /// Lifted off a crown place.
    void PastaRemoved();
    void PastaRemovedFromSelection() { RemoveFromSelection(); }
    PastaSpawnPlace SpawnPlace() const { return spawnPlace; }

    PastaType typeOf = PastaType::Pasta1A;

private:
    /// Its stack; none logs the message of the caller.
    PastaSpawnspot* Stack(const char* message) const;

    PastaSpawnPlace spawnPlace = PastaSpawnPlace::First;
    float pastaDragOffset = 150;  // units above the finger
};

}  // namespace Tolvo::Minigames::PlantNursery
