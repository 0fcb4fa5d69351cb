#pragma once
// One of the three sorting slots, each with a face and the outline of its
// shape: it lights up glad or cross while a parcel hovers over it, swallows a
// parcel of its shape, spits out any other, and pulls a face when tapped.

#include "engine/motion/StateMachine.h"
#include "engine/ui/PointerEvents.h"
#include "minigames/kit/Dropspot.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::PostOffice {

class PackageBase;

class PackageStagespot : public Dropspot, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<PackageStagespot>& type) {
        DescribeBase(type);
        type.Setting("packageType", &PackageStagespot::packageType)
            .Setting("PackageRight", &PackageStagespot::PackageRight)
            .Setting("PackageWrong", &PackageStagespot::PackageWrong);
    }

    /// Takes a parcel of its own shape; any other is refused.
    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void DraggableHoveringOver(DropspotPiece& piece) override;
    void DraggableExitingHover(DropspotPiece& piece) override;
    /// It never holds a parcel, so it takes one after another.
    void RemovePiece(DropspotPiece*) override {}
    void OnPointerClick(Engine::PointerEventData& data) override;

    PackageType PackageTypeOf() const { return packageType; }

protected:
    void Awake() override;
    void PlacingPiece(DropspotPiece&) override {}

private:
    PackageBase* AsPackage(DropspotPiece& piece) const;
    void SetHover(bool isRight, bool isOn);

    PackageType packageType = PackageType::Triangle;
    Engine::Ref<Engine::StateMachine> thisAnimator;
    Engine::SoundName PackageRight = "[None]";
    Engine::SoundName PackageWrong = "[None]";
};

}  // namespace Tolvo::Minigames::PostOffice
