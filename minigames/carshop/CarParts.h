#pragma once
// The pieces of a car and where they go: the wall on which the chosen
// model's pieces hang, the truck's holders that ask for one piece at a time,
// the pool of hidden pieces of every kind, and the piece itself, which is
// the same from the wall to the finished car: loaded, painted, laid on the
// floor of the assembly, where it falls when let go, and built into the car.

#include "app/PoolerBase.h"
#include "app/SceneInstance.h"
#include "engine/audio/SoundSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "engine/ui/PointerEvents.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/FallingBehaviour.h"
#include "minigames/kit/PulsingImage.h"
#include "minigames/kit/Spawnspot.h"
#include "save/SavedEnumerations.h"

#include <string>
#include <vector>

namespace Tolvo::Minigames::CarShop {

class CarPartBase;
class CarPartHolderspot;
class CarPartSpawnspot;

class CarPartsManager : public Engine::Component, public SceneInstance<CarPartsManager> {
public:
    /// The wall layout of one model.
    struct CarPartsTypes {
        CarType typeOf = CarType::Type1;
        Engine::TemplateRef carPartsTemplate;
        static void Describe(Engine::Fields<CarPartsTypes>& fields) {
            fields("typeOf", &CarPartsTypes::typeOf)("carPartsTemplate", &CarPartsTypes::carPartsTemplate);
        }
    };
    /// The truck's holder for one kind of piece.
    struct PartHolderTypes {
        CarPartType typeOf = CarPartType::Stick1;
        Engine::TemplateRef carPartsHolderTemplate;
        static void Describe(Engine::Fields<PartHolderTypes>& fields) {
            fields("typeOf", &PartHolderTypes::typeOf)("carPartsHolderTemplate",
                                                       &PartHolderTypes::carPartsHolderTemplate);
        }
    };

    static void Describe(Engine::Type<CarPartsManager>& type) {
        type.Setting("wallPartsHolder", &CarPartsManager::wallPartsHolder)
            .Setting("allCars", &CarPartsManager::allCars)
            .Setting("allPartHolders", &CarPartsManager::allPartHolders)
            .Setting("TakePiece", &CarPartsManager::TakePiece)
            .Setting("Missplacement", &CarPartsManager::Missplacement)
            .Setting("CorrectPlacement", &CarPartsManager::CorrectPlacement);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnCarParts(CarType typeOfCar);
    void ShowNewPart();
    void TakePartInCar();
    bool IsTherePartToTake();
    void OnCarPartSelected();
    void TakePart();
    void ReturnPart();
    const std::vector<Engine::Ref<CarPartBase>>& GetAllCarParts() const { return allCarParts; }
    CarPartHolderspot* CurrentPartHolderspot() const { return currentPartHolderspot.Get(); }
    std::size_t HoldersLeft() const { return carPartHolderspots.size(); }

private:
    Engine::Ref<Engine::Node> wallPartsHolder;
    std::vector<CarPartsTypes> allCars;
    std::vector<PartHolderTypes> allPartHolders;
    Engine::SoundName TakePiece = "[None]";
    Engine::SoundName Missplacement = "[None]";
    Engine::SoundName CorrectPlacement = "[None]";
    std::vector<Engine::Ref<Engine::Node>> pooledCarPartTypes;
    std::vector<Engine::Ref<CarPartSpawnspot>> carPartsSpawnspots;
    std::vector<Engine::Ref<CarPartHolderspot>> carPartHolderspots;
    Engine::Ref<CarPartHolderspot> currentPartHolderspot;
    std::vector<Engine::Ref<CarPartBase>> allCarParts;
};

/// Hidden copies of every kind of piece, made before the first frame; the
/// pool never grows.
class CarPartsPooler : public PoolerBase, public SceneInstance<CarPartsPooler> {
public:
    struct PooledObject {
        CarPartType name = CarPartType::Stick1;
        Engine::TemplateRef thisObject;
        int pooledAmount = 0;
        static void Describe(Engine::Fields<PooledObject>& fields) {
            fields("name", &PooledObject::name)("thisObject", &PooledObject::thisObject)(
                "pooledAmount", &PooledObject::pooledAmount);
        }
    };

    static void Describe(Engine::Type<CarPartsPooler>& type) {
        type.Setting("objects", &CarPartsPooler::objects);
    }

    CarPartsPooler() : PoolerBase("Object not available in pool") {}

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<PooledObject> objects;
};

/// One piece of a car: a lolly stick or a button.
class CarPartBase : public DropspotPiece, public Engine::PointerDownHandler {
public:
    static void Describe(Engine::Type<CarPartBase>& type) {
        DescribeBase(type);
        type.Setting("thisType", &CarPartBase::thisType)
            .Setting("thisColor", &CarPartBase::thisColor)
            .Setting("partMovingTime", &CarPartBase::partMovingTime)
            .Setting("placingOnColorMachineTime", &CarPartBase::placingOnColorMachineTime)
            .Setting("invisibleWallPushX", &CarPartBase::invisibleWallPushX)
            .Setting("partDragOffsetY", &CarPartBase::partDragOffsetY)
            .Setting("scaleTime", &CarPartBase::scaleTime)
            .Handler("CarPartSelected", &CarPartBase::CarPartSelected)
            .Handler("MovePartOnACar", &CarPartBase::MovePartOnACar)
            .Handler("ArrivedAtAssembly", &CarPartBase::ArrivedAtAssembly)
            .Handler("SetDragRotation", &CarPartBase::SetDragRotation);
    }

    void OnPointerDown(Engine::PointerEventData& data) override;

    void CarPartSelected();
    void MovePartOnACar();
    void MoveOutColoredPart(Engine::Node& platform, float moveOutTime);
    void ArrivedAtAssembly() { isMovedToAssemblyLine = true; }
    /// Ends the travel to the assembly at once, as if it had arrived.
    void FinishMovingOut();
    void SetDragRotation(float dragRotation);
    void ChangeParent(Engine::Node& newParent) { SetParent(newParent); }
    CarPartType GetPartType() const { return thisType; }
    CarPartColor GetPartColor() const { return thisColor; }
    void SetColor(CarPartColor newColor) { thisColor = newColor; }
    void ChangeSprite(const Engine::SpriteRef& newSprite);
    void SetInvisibleWall(Engine::Node* leftWall) {
        invisibleWallXLeft = Engine::Ref<Engine::Node>(leftWall);
    }
    void SetAssemblyParent(Engine::Node& parentTransform);
    void MovePartUpToColoringMachine(Engine::Node& carArm);
    void PutPartOnColorMachine(Engine::Node& coloringMachine);
    void ScaleDown();
    bool IsMovedToAssemblyLine() const { return isMovedToAssemblyLine; }
    float PartMovingTime() const { return partMovingTime; }
    float PlacingOnColorMachineTime() const { return placingOnColorMachineTime; }
    FallingBehaviour* GetFallingBehaviour() const { return scriptFallingBehaviour.Get(); }

protected:
    void Awake() override;
    void OnObjectStanding() override;
    void OnDragging(Engine::PointerEventData& data) override;
    void ReturnToSpawnPoint() override;

private:
    void SlideToZero(Engine::Node& newParent, float seconds);
    /// Lets the piece fall from where it is to the floor of the assembly.
    void FallToFloor();

    CarPartType thisType = CarPartType::Stick1;
    CarPartColor thisColor = CarPartColor::Base;
    bool isMovedToAssemblyLine = false;
    Engine::Ref<FallingBehaviour> scriptFallingBehaviour;
    float partMovingTime = 0.3f;             // seconds
    float placingOnColorMachineTime = 0.2f;  // seconds
    Engine::Ref<Engine::Node> invisibleWallXLeft;
    float invisibleWallPushX = 128;  // canvas units
    float partDragOffsetY = 50;      // canvas units
    float scaleTime = 1;             // seconds
    Engine::Tween moveOutTween;
};

/// A place that takes one kind of piece: on the truck, and on the plans.
class CarPartHolderspot : public Dropspot {
public:
    static void Describe(Engine::Type<CarPartHolderspot>& type) {
        DescribeBase(type);
        type.Setting("thisPartType", &CarPartHolderspot::thisPartType)
            .Setting("pulse", &CarPartHolderspot::pulse)
            .Handler("ScaleImage", &CarPartHolderspot::ScaleImage)
            .Handler("StopScaling", &CarPartHolderspot::StopScaling);
    }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void ScaleImage();
    void ScaleDown();
    void StopScaling();
    void RemoveThePart(Engine::Node& newParent);
    CarPartColor GetPlacedPartColor() const;
    /// The holder's own turn, in degrees within [0, 360).
    float GetHolderspotAngle() const;
    CarPartType GetPartType() const { return thisPartType; }
    CarPartBase* CurrentPart() const { return currentPart.Get(); }

protected:
    void Start() override;
    void PlacingPiece(DropspotPiece& piece) override;

private:
    CarPartType thisPartType = CarPartType::Stick1;
    Engine::Ref<CarPartBase> currentPart;
    /// The placeholder's endless pulse (its scale time is its own).
    Engine::Ref<PulsingImage> pulse;
};

/// A piece's place on the wall and on the assembly floor.
class CarPartSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<CarPartSpawnspot>& type) {
        DescribeBase(type);
        type.Setting("thisPartType", &CarPartSpawnspot::thisPartType);
    }

    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    void SpawnACarPart(CarPartBase& part);
    /// A piece is put here for the first time.
    void Assign() { isFree = false; }
    CarPartType GetCarPartType() const { return thisPartType; }
    bool IsFree() const { return isFree; }

protected:
    void Awake() override;

private:
    CarPartType thisPartType = CarPartType::Stick1;
    bool isFree = true;
};

}  // namespace Tolvo::Minigames::CarShop
