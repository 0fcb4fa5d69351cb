#pragma once
// The places of the pets' playground: a hoop a pet stands in and a window
// a pet sits in. Any pet is welcome; one of the place's own shape is
// greeted with a happy sound.

#include "engine/audio/SoundSystem.h"
#include "save/SavedEnumerations.h"
#include "town/objects/Dropspot.h"

namespace Tolvo::Map {

class AnimalHoopspot : public Dropspot {
public:
    static void Describe(Engine::Type<AnimalHoopspot>& type) {
        type.Setting("hoopShape", &AnimalHoopspot::hoopShape)
            .Setting("PlacementSuccess", &AnimalHoopspot::PlacementSuccess);
    }
    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    SpotKind Kind() const override { return SpotKind::AnimalHoopspot; }
    AnimalShape HoopShape() const { return hoopShape; }

private:
    AnimalShape hoopShape = AnimalShape::circle;
    Engine::SoundName PlacementSuccess = "[None]";
};

class AnimalWindowspot : public Dropspot {
public:
    static void Describe(Engine::Type<AnimalWindowspot>& type) {
        type.Setting("windowShape", &AnimalWindowspot::windowShape)
            .Setting("PlacementSuccess", &AnimalWindowspot::PlacementSuccess);
    }
    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    SpotKind Kind() const override { return SpotKind::AnimalWindowspot; }
    AnimalShape WindowShape() const { return windowShape; }

private:
    AnimalShape windowShape = AnimalShape::circle;
    Engine::SoundName PlacementSuccess = "[None]";
};

}  // namespace Tolvo::Map
