#pragma once
// The first stage of the car shop: the blueprint cards of the six models
// wait on their places and pulse one after another; the child drags one onto
// the holder by the truck. A lifted card grows, one let go elsewhere goes
// back, the holder takes any card. At the colour machine the chosen card
// blinks the outlines of the kind of piece being painted.

#include "app/SceneInstance.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/PulseInTurn.h"
#include "minigames/kit/PulsingImage.h"
#include "minigames/kit/Spawnspot.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::CarShop {

class CarBlueprintBase;
class CarBlueprintSpawnspot;

class CarBlueprintsManager : public Engine::Component, public SceneInstance<CarBlueprintsManager> {
public:
    /// A blueprint to offer.
    struct CarTypes {
        CarType typeOf = CarType::Type1;
        Engine::TemplateRef carBlueprintTemplate;
        static void Describe(Engine::Fields<CarTypes>& fields) {
            fields("typeOf", &CarTypes::typeOf)("carBlueprintTemplate", &CarTypes::carBlueprintTemplate);
        }
    };

    static void Describe(Engine::Type<CarBlueprintsManager>& type) {
        type.Setting("blueprintsHolder", &CarBlueprintsManager::blueprintsHolder)
            .Setting("allCars", &CarBlueprintsManager::allCars)
            .Setting("waitingPulse", &CarBlueprintsManager::waitingPulse)
            .Handler("StopBlinkingLastPart", &CarBlueprintsManager::StopBlinkingLastPart);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts the cards' pulse, one after another.
    void OnBluprintsWaiting();
    void OnBlueprintTaken(CarBlueprintBase& draggedBlueprint);
    void OnBlueprintReturned(CarBlueprintBase& blueprint);
    void OnBlueprintSelected(CarBlueprintBase& blueprint);
    void OnDrivingWithBlueprint();
    void BlinkNextPart(CarPartType type);
    void StopBlinkingLastPart();

    CarBlueprintBase* CurrentBlueprint() const { return currentBlueprint.Get(); }
    const std::vector<Engine::Ref<CarBlueprintBase>>& AllPooledBlueprints() const {
        return allPooledBlueprints;
    }

private:
    Engine::Ref<Engine::Node> blueprintsHolder;
    std::vector<CarTypes> allCars;
    std::vector<Engine::Ref<CarBlueprintBase>> allPooledBlueprints;
    std::vector<Engine::Ref<CarBlueprintSpawnspot>> allSpawnspots;
    Engine::Ref<CarBlueprintBase> currentBlueprint;
    /// The round of pulses, one card after another (its routine is "ScaleBlueprints").
    Engine::Ref<PulseInTurn> waitingPulse;
};

/// A blueprint card: the outline of one car model, kind by kind.
class CarBlueprintBase : public DropspotPiece {
public:
    /// The outlines of one kind of piece on the card.
    struct CarParts {
        CarPartType typeOf = CarPartType::Stick1;
        std::vector<Engine::Ref<Engine::Image>> partImage;
        static void Describe(Engine::Fields<CarParts>& fields) {
            fields("typeOf", &CarParts::typeOf)("partImage", &CarParts::partImage);
        }
    };

    static void Describe(Engine::Type<CarBlueprintBase>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &CarBlueprintBase::typeOf)
            .Setting("allParts", &CarBlueprintBase::allParts)
            .Setting("scaleTime", &CarBlueprintBase::scaleTime)
            .Handler("NoMorePartsToBlink", &CarBlueprintBase::NoMorePartsToBlink);
    }

    void BlueprintSelected();
    void BluePrintAccepted(Engine::Node& newParent);
    /// Grows the card; when scaling down, it shrinks back once grown.
    /// Answers how long a whole pulse takes.
    float ScaleImage(bool isScalingDown);
    void ScaleDown();
    void BlinkNextPart(CarPartType type);
    void NoMorePartsToBlink() { areAllPartsShown = true; }
    void SetAllPartsShown() { areAllPartsShown = true; }
    CarType GetCarType() const { return typeOf; }
    bool AreAllPartsShown() const { return areAllPartsShown; }
    CarPartType CurrentPartBlinking() const { return currentPartBlinking; }
    PulsingImage* Pulse() const { return pulse.Get(); }

protected:
    void Awake() override;

private:
    void FadeIn(CarPartType type, Engine::Image& image);
    void FadeOut(CarPartType type, Engine::Image& image);
    bool CheckIfShouldBlink(CarPartType type, Engine::Image& image);

    CarType typeOf = CarType::Type1;
    std::vector<CarParts> allParts;
    CarPartType currentPartBlinking = CarPartType::Stick1;
    bool areAllPartsShown = false;
    bool isBlinkingStarted = false;
    float scaleTime = 1;  // seconds, each half of a pulse
    /// The card's grow and shrink, shared with the waiting round.
    Engine::Ref<PulsingImage> pulse;
};

/// The holder by the truck that takes the chosen blueprint; it pulses until
/// a card is placed.
class CarBlueprintHolderspot : public Dropspot {
public:
    static void Describe(Engine::Type<CarBlueprintHolderspot>& type) {
        DescribeBase(type);
        type.Setting("pulse", &CarBlueprintHolderspot::pulse);
    }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    /// The holder's endless pulse.
    void ScaleImage();
    void ScaleDown();

protected:
    void PlacingPiece(DropspotPiece& piece) override;

private:
    /// The pulse of the placeholder (its scale time and grown scale are its own).
    Engine::Ref<PulsingImage> pulse;
};

/// A blueprint's resting place on the table.
class CarBlueprintSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<CarBlueprintSpawnspot>& type) {
        DescribeBase(type);
        type.Setting("thisCarType", &CarBlueprintSpawnspot::thisCarType);
    }

    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    void SpawnABlueprint(CarBlueprintBase& blueprint);
    CarType GetCarType() const { return thisCarType; }

private:
    CarType thisCarType = CarType::Type1;
};

}  // namespace Tolvo::Minigames::CarShop
