/*
 * Judges parcels by comparing their type with the slot's own and turns the result into animation,
 * sound and a reaction from Zezi. Hovering and leaving keep the inherited hoveringPieces list,
 * which decides when the face changes. A release goes through IsAbleToPlacePiece, whose answer
 * accepts or refuses the parcel.
 */
#include "minigames/postoffice/PackageStagespot.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "minigames/postoffice/PackageBase.h"
#include "minigames/postoffice/PostOfficeManager.h"
#include "minigames/postoffice/Zezi.h"

#include <algorithm>

namespace Tolvo::Minigames::PostOffice {

using namespace Engine;

namespace {
constexpr int rightReleaseCount = 3;  // triggers "ReleaseRight1" to "ReleaseRight3"
constexpr int wrongReleaseCount = 2;  // triggers "ReleaseWrong1" and "ReleaseWrong2"
const std::string hoverRight = "HoverOverRight";
const std::string hoverWrong = "HoverOverWrong";

// Null when there is no manager or the manager found no Zezi, so callers have to check.
Zezi* TheMascot() {
    PostOfficeManager* manager = PostOfficeManager::Instance();
    return manager ? manager->ScriptZezi() : nullptr;
}
}  // namespace

void PackageStagespot::Awake() {
    Dropspot::Awake();
    thisAnimator = Ref<StateMachine>(GetNode().GetComponent<StateMachine>());
}

// Logs an error and returns null for a piece that is not a parcel; the hover and release methods
// then stop before touching any state.
PackageBase* PackageStagespot::AsPackage(DropspotPiece& piece) const {
    auto* package = dynamic_cast<PackageBase*>(&piece);
    if (!package) {
        Log::Error("Not a correcty type of draggable, cant place it on dropspot! " + GetNode().Name());
    }
    return package;
}

void PackageStagespot::SetHover(bool isRight, bool isOn) {
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetBool(isRight ? hoverRight : hoverWrong, isOn);
    }
}

void PackageStagespot::DraggableHoveringOver(DropspotPiece& piece) {
    PackageBase* package = AsPackage(piece);
    if (!package) {
        return;
    }
    // A piece may be reported again while it is still over the slot; it is listed once, so one
    // exit is enough to remove it.
    if (std::find(hoveringPieces.begin(), hoveringPieces.end(), Ref<DropspotPiece>(piece)) !=
        hoveringPieces.end()) {
        return;
    }
    hoveringPieces.emplace_back(piece);
    // Only the first parcel to arrive sets the face. A second one that comes while the first still
    // hovers joins the list and changes nothing.
    if (hoveringPieces.size() == 1) {
        SetHover(package->TypeOf() == packageType, true);
    }
}

void PackageStagespot::DraggableExitingHover(DropspotPiece& piece) {
    PackageBase* package = AsPackage(piece);
    if (!package) {
        return;
    }
    auto found = std::find(hoveringPieces.begin(), hoveringPieces.end(), Ref<DropspotPiece>(piece));
    if (found == hoveringPieces.end()) {
        return;
    }
    hoveringPieces.erase(found);
    if (hoveringPieces.empty()) {
        Log::Info("Piece exiting hover");
        SetHover(package->TypeOf() == packageType, false);
    }
}

// More than a question: each call with a parcel fires a release animation, makes Zezi react and
// plays a sound, so call it once per release.
bool PackageStagespot::IsAbleToPlacePiece(DropspotPiece& piece) {
    PackageBase* package = AsPackage(piece);
    if (!package) {
        return false;
    }
    // Taken off the list here, so the DraggableExitingHover that PackageBase sends when it is
    // posted or refused finds nothing and returns early.
    std::erase(hoveringPieces, Ref<DropspotPiece>(piece));
    const bool isRight = package->TypeOf() == packageType;
    StateMachine* animator = thisAnimator.Get();
    if (animator) {
        // The upper bound is exclusive, hence the + 1: a wrong parcel draws from Range(1, 3),
        // which gives 1 or 2.
        const int n = Random::Range(1, (isRight ? rightReleaseCount : wrongReleaseCount) + 1);
        animator->SetTrigger(fmt::format("{}{}", isRight ? "ReleaseRight" : "ReleaseWrong", n));
    }
    if (Zezi* zezi = TheMascot()) {
        if (isRight) {
            zezi->CorrectPlacement();
        } else {
            zezi->WrongPlacement();
        }
    }
    // Both flags are cleared, because the lit one was set by the first parcel to arrive, which may
    // differ in kind from the one let go.
    SetHover(true, false);
    SetHover(false, false);
    SoundSystem::Main().Play(isRight ? PackageRight : PackageWrong);
    return isRight;
}

void PackageStagespot::OnPointerClick(PointerEventData&) {
    Log::Info("CLICKED");
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetTrigger("Tapped");
    }
}

}  // namespace Tolvo::Minigames::PostOffice
