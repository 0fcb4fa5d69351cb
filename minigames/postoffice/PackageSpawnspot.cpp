/*
 * Passes the manager's drop and activate calls on to the parcel it was last given, and does
 * nothing when its reference yields none. SpawnPackage has to come first; a later call replaces
 * the reference, so a place can serve both rounds.
 */
#include "minigames/postoffice/PackageSpawnspot.h"

#include "engine/scene/Node.h"
#include "minigames/postoffice/PackageBase.h"

namespace Tolvo::Minigames::PostOffice {

using namespace Engine;

void PackageSpawnspot::SpawnPackage(PackageBase& package) {
    package.SetSpawnSpot(*this);
    spawnedPackage = Ref<PackageBase>(package);
}

void PackageSpawnspot::DropPackage() {
    if (PackageBase* package = spawnedPackage.Get()) {
        package->DropPackage();
    }
}

void PackageSpawnspot::ActivatePackage(bool isActive) {
    if (PackageBase* package = spawnedPackage.Get()) {
        package->ActivatePackage(isActive);
    }
}

void PackageSpawnspot::SetUiRect() {
    thisUiRect = Ref<Node>(GetNode());
}

PackageBase* PackageSpawnspot::SpawnedPackage() const {
    return spawnedPackage.Get();
}

}  // namespace Tolvo::Minigames::PostOffice
