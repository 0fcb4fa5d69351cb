/*
 * Keeps a wheel joint's motor settings and its membership in the PhysicsScene. Enabling registers
 * the component but makes no joint here; the settings wait in the fields until a joint exists, and
 * ApplyMotor passes later changes on. Disabling, destroying and the destructor all end in Leave,
 * which may run repeatedly.
 */
#include "engine/physics/WheelJoint2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace Tolvo::Engine {

WheelJoint2D::~WheelJoint2D() {
    Leave();
}

void WheelJoint2D::SetUseMotor(bool use) {
    useMotor = use;
    ApplyMotor();
}

void WheelJoint2D::SetMotor(const JointMotor2D& motor) {
    // A refused motor leaves the earlier speed, torque and switch untouched.
    if (!std::isfinite(motor.motorSpeed) || !std::isfinite(motor.maxMotorTorque) ||
        motor.maxMotorTorque < 0) {
        Log::Error("{}: wheel motor of {} degrees/s and torque {} refused", GetNode().Path(),
                   motor.motorSpeed, motor.maxMotorTorque);
        return;
    }
    motorSpeed = motor.motorSpeed;
    maxMotorTorque = motor.maxMotorTorque;
    useMotor = true;
    ApplyMotor();
}

void WheelJoint2D::SetMotorSpeed(float degreesPerSecond) {
    // Goes through SetMotor, so changing the speed also switches the motor on.
    SetMotor({degreesPerSecond, maxMotorTorque});
}

void WheelJoint2D::SetMaxMotorTorque(float torque) {
    SetMotor({motorSpeed, torque});
}

void WheelJoint2D::ApplyMotor() {
    if (physics == nullptr || !physics->World().IsValid(id)) {
        return;  // the joint takes these settings when it is made
    }
    PhysicsWorld& world = physics->World();
    world.SetMotorEnabled(id, useMotor);
    world.SetMotorSpeed(id, glm::radians(motorSpeed));
    world.SetMaxMotorTorque(id, maxMotorTorque);
}

void WheelJoint2D::OnEnable() {
    if (physics == nullptr) {
        physics = PhysicsScene::For(GetNode());
        if (physics != nullptr) {
            // A fresh registration gives a joint that was refused earlier another try.
            refused = false;
            physics->Add(*this);
        }
    }
}

void WheelJoint2D::OnDisable() {
    Leave();
}

void WheelJoint2D::OnDestroy() {
    Leave();
}

void WheelJoint2D::Leave() {
    if (physics == nullptr) {
        return;
    }
    PhysicsScene& leaving = *physics;
    if (leaving.World().IsValid(id)) {
        leaving.World().DestroyJoint(id);
    }
    // The ids are cleared so that nothing from the old scene is carried into the next
    // registration.
    id = {};
    carrierBody = {};
    wheelBody = {};
    physics = nullptr;
    leaving.Remove(*this);
}

}  // namespace Tolvo::Engine
