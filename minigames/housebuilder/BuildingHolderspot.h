#pragma once
// The holder on the building stage that takes the chosen card; it pulses
// until a card is placed.

#include "engine/motion/Tween.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"
#include "minigames/kit/Dropspot.h"

namespace Tolvo::Minigames::HouseBuilder {

class BuildingHolderspot : public Dropspot {
public:
    static void Describe(Engine::Type<BuildingHolderspot>& type) {
        DescribeBase(type);
        type.Setting("scaleTime", &BuildingHolderspot::scaleTime)
            .Setting("scaleUpValue", &BuildingHolderspot::scaleUpValue)
            .Setting("thisImage", &BuildingHolderspot::thisImage);
    }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void ScaleImage();
    void ScaleDown();
    bool IsPulsing() const { return currentScaleTween.IsActive(); }

protected:
    void Awake() override;
    void PlacingPiece(DropspotPiece& piece) override;

private:
    Engine::Node* ImageNode() const;

    Engine::Tween currentScaleTween;
    float scaleTime = 1;  // seconds
    float scaleUpValue = 1.1f;
    Engine::Ref<Engine::Image> thisImage;
};

}  // namespace Tolvo::Minigames::HouseBuilder
