/*
 * Passes the placing of a bag on to PlantNurseryManager, and does nothing when there is no
 * instance.
 */
#include "minigames/plantnursery/PastaBagBase.h"

#include "minigames/plantnursery/PlantNurseryManager.h"

namespace Tolvo::Minigames::PlantNursery {

void PastaBagBase::PastaBagSelected() {
    if (PlantNurseryManager* manager = PlantNurseryManager::Instance()) {
        manager->PastaBagSelected();
    }
}

}  // namespace Tolvo::Minigames::PlantNursery
