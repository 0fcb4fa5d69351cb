#pragma once
// Holds a wheel to the body that carries it: the big wheel ride on its stand,
// a wheel on a cart. The wheel turns freely about its hub and springs a
// little along the carrier's up axis; a motor can drive it.
//
// It goes on the carrier's node, which needs a Rigidbody2D (a static one for
// a stand); the wheel is another Rigidbody2D:
//
//     WheelJoint2D: {connectedBody: Ride/Wheel, useMotor: true, motorSpeed: 90, maxMotorTorque: 10000}
//
// The hub lies at `anchor` in the wheel's own space (its centre by default).

#include "engine/physics/PhysicsId.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

namespace Tolvo::Engine {

class PhysicsScene;

/// What a wheel joint's motor does: turn at a speed (degrees per second,
/// counter-clockwise) with at most a torque (kg * unit^2 / s^2).
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

class WheelJoint2D : public Component {
public:
    static void Describe(Type<WheelJoint2D>& type) {
        type.Setting("connectedBody", &WheelJoint2D::connectedBody)
            .Setting("anchor", &WheelJoint2D::anchor)
            .Setting("useMotor", &WheelJoint2D::useMotor)
            .Setting("motorSpeed", &WheelJoint2D::motorSpeed)
            .Setting("maxMotorTorque", &WheelJoint2D::maxMotorTorque);
    }

    ~WheelJoint2D() override;

    Rigidbody2D* ConnectedBody() const { return connectedBody.Get(); }
    bool UseMotor() const { return useMotor; }
    void SetUseMotor(bool use);
    /// The motor's speed and torque; giving them also switches the motor on.
    JointMotor2D Motor() const { return {motorSpeed, maxMotorTorque}; }
    void SetMotor(const JointMotor2D& motor);
    /// Degrees per second, counter-clockwise.
    float MotorSpeed() const { return motorSpeed; }
    void SetMotorSpeed(float degreesPerSecond);
    /// A torque below 0 is logged and refused.
    void SetMaxMotorTorque(float torque);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsScene;

    /// Gives the motor settings to the joint, when there is one.
    void ApplyMotor();
    void Leave();

    Ref<Rigidbody2D> connectedBody;
    glm::vec2 anchor{0, 0};
    bool useMotor = false;
    float motorSpeed = 0;          // degrees per second
    float maxMotorTorque = 10000;  // kg * unit^2 / s^2

    // Kept by PhysicsScene while the joint takes part.
    PhysicsScene* physics = nullptr;
    WheelJointId id;
    /// The joint could not be made with these bodies; it is not tried again
    /// until they change.
    bool refused = false;
    BodyId carrierBody;
    BodyId wheelBody;
};

}  // namespace Tolvo::Engine
