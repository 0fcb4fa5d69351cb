#pragma once
// A place above the sorting table where a parcel waits before it falls.

#include "minigames/kit/Spawnspot.h"

namespace Tolvo::Minigames::PostOffice {

class PackageBase;

class PackageSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<PackageSpawnspot>& type) {
        DescribeBase(type);
        type.Handler("ActivatePackage", &PackageSpawnspot::ActivatePackage)
            .Handler("DropPackage", &PackageSpawnspot::DropPackage)
            .Handler("SetUiRect", &PackageSpawnspot::SetUiRect);
    }

    /// The parcel waits here, interactive, until it is dropped.
    void SpawnPackage(PackageBase& package);
    void DropPackage();
    void ActivatePackage(bool isActive);
    PackageSpawnspot& GetSpawnPlace() { return *this; }
    void SetUiRect();

    PackageBase* SpawnedPackage() const;

private:
    Engine::Ref<PackageBase> spawnedPackage;
};

}  // namespace Tolvo::Minigames::PostOffice
