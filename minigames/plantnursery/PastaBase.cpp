/*
 * Ties a pasta to the stack it came from and to PlantNurseryManager. SetSpawnSpot has to give it a
 * PastaSpawnspot before it is hung or lifted, because PastaSelected and PastaRemoved find the
 * stack through the spawn spot. Both tell the manager first and then switch the stack's other
 * pasta.
 */
#include "minigames/plantnursery/PastaBase.h"

#include "engine/core/Log.h"
#include "minigames/plantnursery/PastaSpawnspot.h"
#include "minigames/plantnursery/PlantNurseryManager.h"

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

namespace {
constexpr const char* noStack = "Cant get out pastaspawnspot from this spawnspot";
}

void PastaBase::Start() {
    SetYOffset(pastaDragOffset);
}

void PastaBase::SetSpawnSpot(Spawnspot& spot) {
    DropspotPiece::SetSpawnSpot(spot);
    if (auto* stack = dynamic_cast<PastaSpawnspot*>(&spot)) {
        // Copied once here; a spot of another kind leaves the former value, which is First on a
        // new pasta.
        spawnPlace = stack->GetSpawnPlace();
    } else {
        Log::Error("Cant get pasta spawnspot from spawnspot " + spot.GetNode().Name());
    }
}

PastaSpawnspot* PastaBase::Stack(const char* message) const {
    auto* stack = dynamic_cast<PastaSpawnspot*>(SpawnSpot());
    if (!stack) {
        Log::Error(message);
    }
    return stack;
}

void PastaBase::PastaSelected() {
    if (PlantNurseryManager* manager = PlantNurseryManager::Instance()) {
        manager->PastaSelected(*this);
    }
    if (PastaSpawnspot* stack = Stack(noStack)) {
        stack->ToogleOtherPastaActive(true);
    }
}

void PastaBase::PastaRemoved() {
    if (PlantNurseryManager* manager = PlantNurseryManager::Instance()) {
        manager->PastaRemoved();
    }
    if (PastaSpawnspot* stack = Stack(noStack)) {
        stack->ToogleOtherPastaActive(false);
    }
}

}  // namespace Tolvo::Minigames::PlantNursery
