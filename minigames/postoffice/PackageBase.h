#pragma once
// A parcel in the post office: it falls and tumbles until the child catches
// it, and let go over the slot of its shape it is posted and disappears; let
// go anywhere else it simply falls again from where it was let go.

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Routines.h"
#include "minigames/kit/DropspotPiece.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::PostOffice {

class PackageBase : public DropspotPiece {
public:
    static void Describe(Engine::Type<PackageBase>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &PackageBase::typeOf)
            .Setting("dragOffsetY", &PackageBase::dragOffsetY)
            .Handler("ActivatePackage", &PackageBase::ActivatePackage)
            .Handler("DropPackage", &PackageBase::DropPackage);
    }

    void ActivatePackage(bool isActive);
    /// After a short random wait the parcel starts to fall.
    void DropPackage();
    void PlaceOnDropSpot() override;

    PackageType TypeOf() const { return typeOf; }
    bool IsFalling() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDragStarted(Engine::PointerEventData& data) override;
    void OnDragEnded(Engine::PointerEventData& data) override;
    void ReturnToSpawnPoint() override;

private:
    Engine::Routine Dropping();
    void SetFalling(bool isFalling);

    PackageType typeOf = PackageType::Triangle;
    float dragOffsetY = 50;  // units between the finger and the parcel
    Engine::Ref<Engine::Rigidbody2D> thisRigidbody;
};

}  // namespace Tolvo::Minigames::PostOffice
