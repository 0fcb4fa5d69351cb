#pragma once
// A vehicle in the town: while the child drags it, it drives along the roads
// towards the finger; the road under it chooses its side or front view, the
// side view faces the way it moves, and it saves its place once stopped. The
// car wash and the gas pump take it over for a short while.

#include "engine/motion/StateMachine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Routines.h"
#include "town/objects/DrivingObject.h"
#include "town/objects/MovableObject.h"

#include <vector>

namespace Tolvo::Map {

class CarWash;
class GasPump;

class CarBase : public DrivingObject {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        DrivingObject::DescribeBase(type);
        type.Setting("horizontalImage", &CarBase::horizontalImage)
            .Setting("verticalImage", &CarBase::verticalImage)
            .Setting("horizontalCollider", &CarBase::horizontalCollider)
            .Setting("verticalCollider", &CarBase::verticalCollider)
            .Setting("horizontalBumper", &CarBase::horizontalBumper)
            .Setting("verticalBumper", &CarBase::verticalBumper)
            .Setting("minSwapTime", &CarBase::minSwapTime)
            .Setting("carOffsetY", &CarBase::carOffsetY)
            .Setting("maximumMovementDistance", &CarBase::maximumMovementDistance);
    }
    static void Describe(Engine::Type<CarBase>& type) { DescribeBase(type); }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    virtual void AddObjectToParent(MovableObject& newObject, bool isAddingAtLoadTime);
    virtual void RemoveAsParentedObject(MovableObject& removedObject);
    void StartCarWashing(CarWash& carWashSide);
    void StartCarFueling(GasPump& gasPump);

    bool IsHorizontalOrientation() const { return isHorizontalOrientation; }
    bool IsWashing() const { return isWashing; }
    bool IsFueling() const { return isFueling; }
    int ScaleFactor() const { return scaleFactor; }
    const std::vector<Engine::Ref<MovableObject>>& ParentedObjects() const { return parentedObjects; }

protected:
    void OnDragStarted(Engine::PointerEventData& eventData) override;
    void OnDragging(Engine::PointerEventData& eventData) override;
    void OnDragEnded(Engine::PointerEventData& eventData) override;
    virtual void SetOrientation(bool isHorizontal);
    /// Whether a character stands on the road just beyond the car's bumper,
    /// the way towards a point; a car without a bumper shown (one being
    /// washed or filled) meets nothing.
    bool IsBlockedAhead(glm::vec2 toward) const;
    /// The bumper of the view shown now, if it has one.
    Engine::Collider* ShownBumper() const;
    virtual glm::vec2 LoadPosition();
    virtual void SavePosition();
    /// Moves along straight tweens through points, then calls back.
    void MoveThrough(std::vector<std::pair<glm::vec3, float>> legs, std::function<void()> done);

    Engine::Ref<Engine::NavMeshAgent> navAgent;
    Engine::LayerMask roadLayerMask;
    glm::vec2 worldPosition{0};
    Engine::Ref<Engine::Node> horizontalImage;
    Engine::Ref<Engine::Node> verticalImage;
    Engine::Ref<Engine::Collider> horizontalCollider;
    Engine::Ref<Engine::Collider> verticalCollider;
    Engine::Ref<Engine::Node> horizontalBumper;
    Engine::Ref<Engine::Node> verticalBumper;
    float spriteSwapTime = 0;
    float minSwapTime = 0.2f;
    glm::vec2 previousPosition{0};
    float carOffsetY = 0.2f;
    bool isHorizontalOrientation = true;
    bool isPositionSaved = true;
    int scaleFactor = 1;
    float maximumMovementDistance = 2;
    std::vector<Engine::Ref<MovableObject>> parentedObjects;
    Engine::Ref<CarWash> currentCarWash;
    bool isWashing = false;
    Engine::Ref<GasPump> currentFuelPump;
    bool isFueling = false;
};

/// The reach of a car's view: a character's blocker on the road within it,
/// the way the car goes, stops the car. It does nothing itself when met. Each
/// view has its own, shown with it, and a car being washed or filled has none.
class CarBumper : public Engine::Component {
public:
    static void Describe(Engine::Type<CarBumper>&) {}
    void OnCollisionEnter(Engine::Collider&) override {}
};

/// One entrance of the two-ended car wash.
class CarWash : public Engine::Component {
public:
    static void Describe(Engine::Type<CarWash>& type) {
        type.Setting("washAnimator", &CarWash::washAnimator)
            .Setting("brushAnimator", &CarWash::brushAnimator)
            .Setting("entryPoint", &CarWash::entryPoint)
            .Setting("middlePoint", &CarWash::middlePoint)
            .Setting("exitPoint", &CarWash::exitPoint)
            .Setting("oppositeEntrance", &CarWash::oppositeEntrance)
            .Handler("StartWash", &CarWash::StartWash);
    }
    void OnTriggerEnter(Engine::Collider& other) override;
    void StartWash(bool isOpposite);

    Engine::Node* EntryPoint() const { return entryPoint.Get(); }
    Engine::Node* MiddlePoint() const { return middlePoint.Get(); }
    Engine::Node* ExitPoint() const { return exitPoint.Get(); }
    bool IsWashing() const { return isWashing; }

private:
    Engine::Routine Washing(bool isOpposite);
    void StopWash();
    void SetAnimators(bool washing);

    Engine::Ref<Engine::StateMachine> washAnimator;
    Engine::Ref<Engine::StateMachine> brushAnimator;
    Engine::Ref<Engine::Node> entryPoint;
    Engine::Ref<Engine::Node> middlePoint;
    Engine::Ref<Engine::Node> exitPoint;
    Engine::Ref<CarWash> oppositeEntrance;
    bool isWashing = false;
};

/// The gas pump by the road: a car that drives onto it is filled up.
class GasPump : public Engine::Component {
public:
    static void Describe(Engine::Type<GasPump>& type) {
        type.Setting("entryPoint", &GasPump::entryPoint)
            .Setting("exitPoint", &GasPump::exitPoint)
            .Setting("fuelingSound", &GasPump::fuelingSound);
    }
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Node* EntryPoint() const { return entryPoint.Get(); }
    Engine::Node* ExitPoint() const { return exitPoint.Get(); }
    bool IsFueling() const { return isFueling; }

private:
    Engine::Routine Fueling();

    Engine::Ref<Engine::StateMachine> pumpAnimator;
    Engine::Ref<Engine::Node> entryPoint;
    Engine::Ref<Engine::Node> exitPoint;
    bool isFueling = false;
    Engine::SoundName fuelingSound = "[None]";
};

/// The car wash, the pump and every vehicle find a car behind a collider so.
CarBase* CarBehind(Engine::Collider& collider);

}  // namespace Tolvo::Map
