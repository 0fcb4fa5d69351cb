/*
 * Switches a parcel between falling and being held by turning the simulation of its rigid body on
 * and off. DropPackage starts a routine that turns it on after a wait, catching the parcel cancels
 * that routine, and letting go turns it on again. A posted parcel reports to the manager and is
 * deactivated.
 */
#include "minigames/postoffice/PackageBase.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routines.h"
#include "minigames/postoffice/PostOfficeManager.h"

namespace Tolvo::Minigames::PostOffice {

using namespace Engine;

namespace {
constexpr float longestDropWait = 0.3f;  // seconds
}  // namespace

void PackageBase::Awake() {
    DropspotPiece::Awake();
    thisRigidbody = Ref<Rigidbody2D>(GetNode().GetComponent<Rigidbody2D>());
}

void PackageBase::OnEnable() {
    DraggableObject::OnEnable();
    SetRaycastAtCenter();
    dragPositionYOffset = dragOffsetY;
}

void PackageBase::ActivatePackage(bool isActive) {
    isInteractive = isActive;
    // Set for on and off alike. This method writes isInteractive directly, so a later call still
    // takes effect.
    isInteractionChangeAllowed = false;
}

void PackageBase::DropPackage() {
    Routines::Start(*this, "Dropping", Dropping());
}

Routine PackageBase::Dropping() {
    // Each parcel draws its own wait, so those dropped together start at slightly different
    // moments within 0.3 seconds.
    co_await WaitSeconds(Random::Range(0.0f, longestDropWait));
    SetFalling(true);
}

void PackageBase::SetFalling(bool isFalling) {
    if (Rigidbody2D* body = thisRigidbody.Get()) {
        body->SetSimulated(isFalling);
    }
}

bool PackageBase::IsFalling() const {
    const Rigidbody2D* body = thisRigidbody.Get();
    return body && body->IsSimulated();
}

void PackageBase::OnDragStarted(PointerEventData&) {
    // Caught: it stops falling. It leaves no spot and tells no home.
    Routines::Stop(*this, "Dropping");
    // With the wait cancelled first, no late Dropping can turn the simulation back on while the
    // parcel is held.
    SetFalling(false);
}

void PackageBase::OnDragEnded(PointerEventData& data) {
    DropspotPiece::OnDragEnded(data);
    SetFalling(true);
}

void PackageBase::PlaceOnDropSpot() {
    if (Dropspot* spot = hoverOverDropspot.Get()) {
        spot->DraggableExitingHover(*this);
    }
    // For the last parcel of the first round this call already lays out and drops the second
    // round, before this node is deactivated.
    if (PostOfficeManager* manager = PostOfficeManager::Instance()) {
        manager->PackageAccepted();
    }
    GetNode().SetActive(false);
}

void PackageBase::ReturnToSpawnPoint() {
    // A refused parcel is not carried back: it falls from where it was let go.
    if (Dropspot* spot = hoverOverDropspot.Get()) {
        spot->DraggableExitingHover(*this);
        hoverOverDropspot.Reset();
    }
}

}  // namespace Tolvo::Minigames::PostOffice
