#pragma once
// The fairground's big wheel: a finger turns it round, a flick sets it
// spinning until it runs down, a slow drag shakes its stand, and it stops as
// soon as something is put into it.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/StateMachine.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/scene/Routines.h"
#include "town/objects/StandingObject.h"

#include <string>

namespace Tolvo::Map {

class TurningWheel : public StandingObject {
public:
    static void Describe(Engine::Type<TurningWheel>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("parentJoint", &TurningWheel::parentJoint)
            .Setting("fingerPointer", &TurningWheel::fingerPointer)
            .Setting("fingerRotationFactor", &TurningWheel::fingerRotationFactor)
            .Setting("isStopingOnObjectPlaced", &TurningWheel::isStopingOnObjectPlaced)
            .Setting("baseAnimator", &TurningWheel::baseAnimator)
            .Setting("wheelAnimationTrigger", &TurningWheel::wheelAnimationTrigger)
            .Setting("TurningSound", &TurningWheel::TurningSound);
    }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Routine SlowDownWheel();
    Engine::Routine WaitForEndDrag();

    float MotorSpeed() const { return jointMotor.motorSpeed; }
    float SignedAngle() const { return signedAngle; }
    int TouchingObjects() const { return toucingObjects; }

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData& eventData) override;
    void HandleBeginDrag(Engine::PointerEventData& eventData) override;
    void HandleDrag(Engine::PointerEventData& eventData) override;
    void HandleEndDrag(Engine::PointerEventData& eventData) override;

private:
    static constexpr float flickSeconds = 0.5f;     // a quicker drag is a flick
    static constexpr float flickScale = 100000;     // degrees per second for a second over a unit
    static constexpr float topSpeed = 1200;         // degrees per second
    static constexpr float slowingStep = 25;        // degrees per second, each slowing step
    static constexpr double slowingInterval = 0.1;  // seconds between slowing steps
    static constexpr double stoppingWait = 0.5;     // seconds from reaching 0 to the stop
    static constexpr float shortestFlick = 1e-4f;   // world units; a flick of less does not spin
    static constexpr float startingTorque = 10000;  // kg * unit^2 / s^2

    /// The finger's point in the space of the finger pointer's parent.
    glm::vec3 PointerLocal(glm::vec2 screenPosition);
    void GiveMotor();
    void StopTurningSound();

    Engine::Ref<Engine::WheelJoint2D> parentJoint;
    Engine::JointMotor2D jointMotor;
    Engine::Ref<Engine::Node> fingerPointer;
    float fingerRotationFactor = 20;
    glm::vec3 fingerPrevioiusPosition{0};
    float signedAngle = 0;  // degrees, the last drag step's
    float swipeTime = 0;    // seconds
    glm::vec3 swipeStartPoint{0};
    bool isSwiping = false;
    int toucingObjects = 0;
    bool isStopingOnObjectPlaced = true;
    Engine::Ref<Engine::StateMachine> baseAnimator;
    std::string wheelAnimationTrigger = "shakeNumber";
    Engine::SoundName TurningSound = "[None]";
};

}  // namespace Tolvo::Map
