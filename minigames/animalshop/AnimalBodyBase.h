#pragma once
// The pet builder's choice of body: a base for each kind of body waits on
// the base shelf, and the child drops one on the stage's pulsing pillow,
// which then shows the matching body.

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/ShelfPiece.h"
#include "minigames/kit/Spawnspot.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::AnimalShop {

class AnimalBodyBase : public ShelfPiece {
public:
    static void Describe(Engine::Type<AnimalBodyBase>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &AnimalBodyBase::typeOf);
    }

    void Start() override;
    void PlaceOnDropSpot() override;
    void PlacedOnStage();
    void TakenFromStage();
    void PutBack() { ReturnToSpawnPoint(); }
    AnimalType TypeOf() const { return typeOf; }

protected:
    void ReturnToSpawnPoint() override;

private:
    AnimalType typeOf = AnimalType::Shape1;
};

class AnimalBodyBasespot : public Spawnspot {
public:
    static void Describe(Engine::Type<AnimalBodyBasespot>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &AnimalBodyBasespot::typeOf);
    }

    void SpawnBodyBase(AnimalBodyBase& newBodyBase);
    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    AnimalType TypeOf() const { return typeOf; }
    AnimalBodyBase* SpawnedBodyBase() const { return spawnedBodyBase.Get(); }

protected:
    void Awake() override;

private:
    AnimalType typeOf = AnimalType::Shape1;
    Engine::Ref<AnimalBodyBase> spawnedBodyBase;
    Engine::Ref<Engine::Image> spotImage;
};

/// The stage's pillow, which pulses until a base lies on it, and takes one
/// base for the whole visit.
class AnimalStagespot : public Dropspot {
public:
    static void Describe(Engine::Type<AnimalStagespot>& type) {
        DescribeBase(type);
        type.Setting("pillow", &AnimalStagespot::pillow)
            .Setting("scaleUpValue", &AnimalStagespot::scaleUpValue)
            .Setting("scaleTime", &AnimalStagespot::scaleTime);
    }

    void Start() override;
    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    AnimalBodyBase* PlacedAnimalBody() const { return placedAnimalBody.Get(); }

protected:
    void PlacingPiece(DropspotPiece& piece) override;

private:
    void PulseTo(float scale);

    Engine::Ref<Engine::Node> pillow;
    Engine::Tween pillowTween;
    float scaleUpValue = 1.1f;
    float scaleTime = 1;  // seconds
    Engine::Ref<AnimalBodyBase> placedAnimalBody;
};

}  // namespace Tolvo::Minigames::AnimalShop
