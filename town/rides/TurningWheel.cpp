/*
 * Turns the wheel in two ways: a drag sets its angle directly, and a flick gives the joint a motor
 * speed that SlowDownWheel() wears down. OnTouchDown() clears the speed and the timer,
 * HandleDrag() turns the wheel step by step, and HandleEndDrag() decides by swipeTime whether a
 * spin follows. OnTouchUp() starts a routine that shakes the stand if the speed is still 0 at the
 * end of the frame. After Awake(), each new speed is written to jointMotor and then handed over by
 * GiveMotor().
 */
#include "town/rides/TurningWheel.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace Tolvo::Map {

using namespace Engine;

namespace {

/// The angle in degrees about the z axis from one point to another, as seen
/// from the origin: positive anticlockwise.
float SignedAngleAboutZ(glm::vec3 from, glm::vec3 to) {
    // These are the sine and cosine of the angle, both scaled by the two lengths, so atan2 needs
    // no unit vectors: (1, 0) to (0, 1) gives 1 and 0, hence 90.
    float cross = from.x * to.y - from.y * to.x;
    float dot = from.x * to.x + from.y * to.y;
    if (cross == 0 && dot == 0) {
        return 0;
    }
    return glm::degrees(std::atan2(cross, dot));
}

}  // namespace

void TurningWheel::Awake() {
    StandingObject::Awake();
    jointMotor = {0, startingTorque};
}

void TurningWheel::Update() {
    if (isSwiping) {
        swipeTime += Clock::DeltaTime();
    }
}

glm::vec3 TurningWheel::PointerLocal(glm::vec2 screenPosition) {
    Camera* camera = Camera::Main();
    glm::vec2 world = camera ? camera->ScreenToWorldPoint(screenPosition) : screenPosition;
    Node* pointer = fingerPointer.Get();
    if (!pointer) {
        return {world, 0};
    }
    // The pointer node serves as a converter: it is placed in the world and read back in its
    // parent's space.
    pointer->SetWorldPosition({world, 0});
    return pointer->LocalPosition();
}

void TurningWheel::GiveMotor() {
    if (WheelJoint2D* joint = parentJoint.Get()) {
        joint->SetMotor(jointMotor);
    }
}

void TurningWheel::StopTurningSound() {
    SoundSystem::Main().Stop(TurningSound.name);
}

void TurningWheel::OnTouchDown(PointerEventData& eventData) {
    swipeTime = 0;
    // A slowing routine left from an earlier flick would go on changing the speed during this
    // touch.
    Routines::Stop(*this, "SlowDownWheel");
    StopTurningSound();
    jointMotor.motorSpeed = 0;
    GiveMotor();
    isSwiping = true;
    // The first drag step of this touch turns from where this finger landed.
    fingerPrevioiusPosition = PointerLocal(eventData.position);
}

void TurningWheel::HandleBeginDrag(PointerEventData& eventData) {
    if (toucingObjects > 0) {
        return;
    }
    Camera* camera = Camera::Main();
    glm::vec2 world = camera ? camera->ScreenToWorldPoint(eventData.position) : eventData.position;
    swipeStartPoint = {world, 0};
}

void TurningWheel::HandleDrag(PointerEventData& eventData) {
    if (toucingObjects > 0) {
        return;
    }
    glm::vec3 local = PointerLocal(eventData.position);
    if (local == fingerPrevioiusPosition) {
        return;  // a step that went nowhere keeps the last step's turn and its direction
    }
    // Measured from the new point back to the old, so one degree anticlockwise gives -1, and a
    // factor of 20 raises the z angle by 20.
    signedAngle = SignedAngleAboutZ(local, fingerPrevioiusPosition);
    glm::vec3 euler = GetNode().LocalEulerAngles();
    GetNode().SetLocalEulerAngles({euler.x, euler.y, euler.z - fingerRotationFactor * signedAngle});
    fingerPrevioiusPosition = local;
}

void TurningWheel::HandleEndDrag(PointerEventData&) {
    if (toucingObjects > 0) {
        return;
    }
    isSwiping = false;
    // A slow drag leaves the speed at the 0 set by OnTouchDown(), which WaitForEndDrag() reads as
    // the cue to shake.
    if (swipeTime >= flickSeconds) {
        return;
    }
    float distance = glm::length(swipeStartPoint - fingerPrevioiusPosition);
    if (distance < shortestFlick) {
        return;  // no way travelled: no spin, and no speed divided by nothing
    }
    SoundSystem::Main().Play(TurningSound.name);
    float direction = signedAngle < 0 ? flickScale : -flickScale;
    jointMotor.motorSpeed = std::clamp(swipeTime / distance * direction, -topSpeed, topSpeed);
    GiveMotor();
    Routines::Stop(*this, "SlowDownWheel");
    Routines::Start(*this, "SlowDownWheel", SlowDownWheel());
}

void TurningWheel::OnTouchUp(PointerEventData&) {
    Routines::Start(*this, "WaitForEndDrag", WaitForEndDrag());
}

Routine TurningWheel::WaitForEndDrag() {
    WaitEndOfFrame endOfFrame;
    // Waiting lets HandleEndDrag() set a flick's speed in this same frame before it is tested.
    co_await endOfFrame;
    if (jointMotor.motorSpeed == 0) {
        if (StateMachine* animator = baseAnimator.Get()) {
            animator->SetTrigger(wheelAnimationTrigger);
        }
    }
}

// The direction is fixed at the start, so the loop ends once the speed reaches or passes 0: 60
// goes to 35, 10 and -15, and the end sets 0. From 1200 it takes 48 steps, about 4.8 seconds, plus
// the final wait.
Routine TurningWheel::SlowDownWheel() {
    bool forwards = jointMotor.motorSpeed > 0;
    while (forwards ? jointMotor.motorSpeed > 0 : jointMotor.motorSpeed < 0) {
        WaitSeconds step(slowingInterval);
        co_await step;
        jointMotor.motorSpeed += forwards ? -slowingStep : slowingStep;
        GiveMotor();
    }
    WaitSeconds settle(stoppingWait);
    co_await settle;
    jointMotor.motorSpeed = 0;
    GiveMotor();
}

void TurningWheel::OnTriggerEnter(Collider&) {
    if (!isStopingOnObjectPlaced) {
        return;
    }
    // Only the first object stops the wheel; later ones just raise the count.
    if (++toucingObjects != 1) {
        return;
    }
    if (Rigidbody2D* body = thisRigidbody.Get()) {
        body->SetKinematic(true);
        body->SetAngularVelocity(0);  // a kinematic body would keep turning by itself
    }
    Routines::Stop(*this, "SlowDownWheel");
    StopTurningSound();
    jointMotor.motorSpeed = 0;
    GiveMotor();
}

void TurningWheel::OnTriggerExit(Collider&) {
    if (!isStopingOnObjectPlaced || toucingObjects == 0) {
        return;
    }
    // The body turns freely again only when the last object has left: going from 2 to 1 changes
    // nothing.
    if (--toucingObjects == 0) {
        if (Rigidbody2D* body = thisRigidbody.Get()) {
            body->SetKinematic(false);
        }
    }
}

}  // namespace Tolvo::Map
