/*
 * Keeps the list of pieces lying on a stack: a taken piece leaves the list and the rest hide, a
 * returned piece joins it again and the whole stack shows.
 */
#include "minigames/plantnursery/PastaSpawnspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/plantnursery/PastaBase.h"

#include <algorithm>

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

namespace {
constexpr const char* notPasta = "Cant get PastaBase component from pasta";
}

void PastaSpawnspot::Awake() {
    Spawnspot::Awake();
    spawnedPastas.clear();
}

void PastaSpawnspot::TakePiece(DraggableObject& piece) {
    auto* pasta = dynamic_cast<PastaBase*>(&piece);
    if (!pasta) {
        Log::Error(notPasta);
        return;
    }
    // The piece leaves the list before the rest are hidden; in the other order the carried piece
    // would be switched off too.
    std::erase_if(spawnedPastas, [pasta](const Ref<PastaBase>& lying) { return lying.Get() == pasta; });
    ToogleOtherPastaActive(false);
}

void PastaSpawnspot::ReturnPiece(DraggableObject& piece) {
    auto* pasta = dynamic_cast<PastaBase*>(&piece);
    if (!pasta) {
        Log::Error(notPasta);
        return;
    }
    // Added first, so that the returned piece is set active along with the others.
    spawnedPastas.emplace_back(*pasta);
    ToogleOtherPastaActive(true);
}

void PastaSpawnspot::SpawnAPasta(PastaBase& pasta) {
    spawnedPastas.emplace_back(pasta);
    pasta.SetSpawnSpot(*this);
}

void PastaSpawnspot::ToogleOtherPastaActive(bool isActive) {
    for (const Ref<PastaBase>& pasta : spawnedPastas) {
        if (PastaBase* piece = pasta.Get()) {
            piece->GetNode().SetActive(isActive);
        }
    }
}

}  // namespace Tolvo::Minigames::PlantNursery
