#pragma once

#include <glm/vec2.hpp>

namespace Tolvo::Engine {

/// What a new wheel joint of a PhysicsWorld starts with. The wheel (body B)
/// turns freely about the anchor and springs along the axis against the
/// carrier (body A); a motor can drive the turning.
struct WheelJointSettings {
    /// The wheel's hub, in world units; both bodies are held to it where they
    /// stand when the joint is made.
    glm::vec2 anchor{0, 0};
    /// The direction in which the wheel may spring, in world space.
    glm::vec2 axis{0, 1};
    /// How stiff the spring is: its frequency in hertz; 0 lets the wheel slide
    /// freely along the axis.
    float suspensionFrequency = 2;
    /// 0 swings on, 1 settles without swinging.
    float suspensionDampingRatio = 0.7f;
    bool motorEnabled = false;
    /// Radians per second, counter-clockwise positive.
    float motorSpeed = 0;
    /// The most the motor can give, in kg * unit^2 / s^2 (newton metres when a
    /// unit is a metre).
    float maxMotorTorque = 0;
};

}  // namespace Tolvo::Engine
