#pragma once
// The last stage of the car shop: the painted pieces lie on the floor, the
// chosen model's plan stands on the lift table and asks for its pieces step
// by step, wheels first. When the last piece is on, the colours are handed
// to the shop, the table goes down and the car rolls out to the right with
// its wheels turning, pushed until it reaches the exit stop.

#include "app/SceneInstance.h"
#include "app/animation/StateAnimator.h"
#include "engine/audio/SoundSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/FallingBehaviour.h"
#include "save/SavedEnumerations.h"

#include <optional>
#include <vector>

namespace Tolvo::Minigames::CarShop {

class CarAssemblyFloor;
class CarAssemblyPlan;
class CarPartBase;
class CarPartHolderspot;
class CarPartSpawnspot;
class CarPlatform;

class CarAssemblyManager : public Engine::Component, public SceneInstance<CarAssemblyManager> {
public:
    /// The floor layout of one model.
    struct CarPartsFloor {
        CarType typeOf = CarType::Type1;
        Engine::TemplateRef carPartsTemplate;
        static void Describe(Engine::Fields<CarPartsFloor>& fields) {
            fields("typeOf", &CarPartsFloor::typeOf)("carPartsTemplate", &CarPartsFloor::carPartsTemplate);
        }
    };

    static void Describe(Engine::Type<CarAssemblyManager>& type) {
        type.Setting("assemblyPlatform", &CarAssemblyManager::assemblyPlatform)
            .Setting("carAssemblyTemplates", &CarAssemblyManager::carAssemblyTemplates)
            .Setting("floorPartsPlace", &CarAssemblyManager::floorPartsPlace)
            .Setting("floorCollider", &CarAssemblyManager::floorCollider)
            .Setting("invisibleWallLeft", &CarAssemblyManager::invisibleWallLeft)
            .Setting("CorrectPlacement", &CarAssemblyManager::CorrectPlacement)
            .Setting("Missplacement", &CarAssemblyManager::Missplacement)
            .Setting("CarFinished", &CarAssemblyManager::CarFinished)
            .Setting("allParts", &CarAssemblyManager::allParts)
            .Handler("MoveCarOut", &CarAssemblyManager::MoveCarOut)
            .Handler("WrongPiecePlaced", &CarAssemblyManager::WrongPiecePlaced)
            .Handler("StopCar", &CarAssemblyManager::StopCar)
            .Handler("SetFallingObjectsPlace", &CarAssemblyManager::SetFallingObjectsPlace);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void EnableAssemblyPlan(CarType typeOfCar);
    void EnableFloorAssembly(CarType typeOfCar);
    void PutPartsOnFloor(const std::vector<Engine::Ref<CarPartBase>>& allColoredParts);
    /// Draws the floor's pieces lower in front.
    void SetFallingObjectsPlace();
    void OnCarPartPlaced(Dropspot* spot);
    void ShowNextHolderspots();
    void MoveCarOut();
    void WrongPiecePlaced();
    void StopCar();

    CarAssemblyPlan* CurrentPlan() const { return currentPlan.Get(); }
    CarAssemblyFloor* CurrentFloorAssembly() const { return currentFloorAssembly.Get(); }
    const std::vector<Engine::Ref<CarPartHolderspot>>& CurrentHolderspots() const {
        return currentHolderspots;
    }

private:
    Engine::Ref<Engine::Node> assemblyPlatform;
    std::vector<Engine::TemplateRef> carAssemblyTemplates;
    Engine::Ref<Engine::Node> floorPartsPlace;
    Engine::Ref<Engine::Collider> floorCollider;
    Engine::Ref<Engine::Node> invisibleWallLeft;
    Engine::SoundName CorrectPlacement = "[None]";
    Engine::SoundName Missplacement = "[None]";
    Engine::SoundName CarFinished = "[None]";
    std::vector<CarPartsFloor> allParts;
    std::vector<Engine::Ref<CarAssemblyPlan>> pooledAssemblyPlans;
    Engine::Ref<CarAssemblyPlan> currentPlan;
    std::vector<Engine::Ref<CarAssemblyFloor>> pooledFloorAssembly;
    Engine::Ref<CarAssemblyFloor> currentFloorAssembly;
    std::vector<Engine::Ref<CarPartHolderspot>> currentHolderspots;
    Engine::Ref<CarPlatform> scriptCarPlatformAnimator;
    std::vector<Engine::Ref<FallingBehaviour>> allFallingObjects;
    std::vector<Engine::Ref<CarPartBase>> allCarParts;
};

/// One model's plan on the lift table, and the body that rolls out.
class CarAssemblyPlan : public Engine::Component {
public:
    /// One step of the plan: the holders shown together.
    struct AssemblyPartType {
        CarPartType typeOf = CarPartType::Stick1;
        std::vector<Engine::Ref<CarPartHolderspot>> partHolderObjects;
        static void Describe(Engine::Fields<AssemblyPartType>& fields) {
            fields("typeOf", &AssemblyPartType::typeOf)("partHolderObjects",
                                                        &AssemblyPartType::partHolderObjects);
        }
    };

    static void Describe(Engine::Type<CarAssemblyPlan>& type) {
        type.Setting("carType", &CarAssemblyPlan::carType)
            .Setting("allParts", &CarAssemblyPlan::allParts)
            .Setting("wheelRotateTime", &CarAssemblyPlan::wheelRotateTime)
            .Setting("wheelRotateAngle", &CarAssemblyPlan::wheelRotateAngle)
            .Handler("MoveCar", &CarAssemblyPlan::MoveCar)
            .Handler("StopCar", &CarAssemblyPlan::StopCar);
    }

    void Awake() override;
    void FixedUpdate() override;

    std::vector<Engine::Ref<CarPartHolderspot>> ActivateNextHolderspots();
    /// The colours of the placed pieces in plan order; none when a holder is missing.
    std::optional<std::vector<CarPartColor>> GetOrderedPartsColors() const;
    void MoveCar();
    void StopCar() { isMovingCar = false; }
    bool areThereMoreHolderspots();
    CarType GetCarType() const { return carType; }
    int CurrentPartsIndex() const { return currentPartsIndex; }
    void SetCurrentPartsIndex(int index) { currentPartsIndex = index; }
    int StepCount() const { return static_cast<int>(allParts.size()); }
    bool IsMovingCar() const { return isMovingCar; }

private:
    CarType carType = CarType::Type1;
    std::vector<AssemblyPartType> allParts;
    int currentPartsIndex = 0;
    Engine::Ref<Engine::Rigidbody2D> thisRigidbody;
    bool isMovingCar = false;
    float wheelRotateTime = 2;      // seconds
    float wheelRotateAngle = 1080;  // degrees
};

/// One model's places on the assembly floor.
class CarAssemblyFloor : public Engine::Component {
public:
    static void Describe(Engine::Type<CarAssemblyFloor>& type) {
        type.Setting("carType", &CarAssemblyFloor::carType)
            .Handler("ActivateFlorSpawnspots", &CarAssemblyFloor::ActivateFlorSpawnspots);
    }

    void Awake() override;
    void ActivateFlorSpawnspots();
    void DistributePartsOnSpots(const std::vector<Engine::Ref<CarPartBase>>& allParts);
    CarType GetCarType() const { return carType; }

private:
    CarType carType = CarType::Type1;
    std::vector<Engine::Ref<CarPartSpawnspot>> allPartsSpawnspots;
};

/// The lift table that goes down under the finished car.
class CarPlatform : public StateAnimator {
public:
    static void Describe(Engine::Type<CarPlatform>& type) {
        DescribeBase(type);
        type.Handler("PutPlatformDown", &CarPlatform::PutPlatformDown)
            .Handler("OnPlatformDown", &CarPlatform::OnPlatformDown);
    }
    void PutPlatformDown();
    void OnPlatformDown();
};

/// The stop in the finished car's path that ends its push.
class CarExitStop : public Engine::Component {
public:
    static void Describe(Engine::Type<CarExitStop>&) {}
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Tolvo::Minigames::CarShop
