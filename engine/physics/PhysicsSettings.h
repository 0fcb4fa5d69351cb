#pragma once
// How a scene's physics measures and falls, given on any one node of the
// scene. Without it, or for what it leaves out, a scene whose physics lies on
// a canvas works in canvas units, 100 to the metre, with gravity pulling
// 981 units/s^2 down; a scene whose physics lies in the world works in world
// units, 1 to the metre, with no gravity.
//
//     PhysicsSettings: {gravity: [0, -9.81]}
//
// It is read when the scene's physics is made, as its first body or collider
// takes part.

#include "engine/scene/Codec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

#include <optional>

namespace Tolvo::Engine {

/// A setting that a scene may leave out.
template <class T>
struct Codec<std::optional<T>> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, std::optional<T>& out) {
        T value{};
        if (!Codec<T>::Read(yaml, context, value)) {
            return false;
        }
        out = value;
        return true;
    }
};

class PhysicsSettings : public Component {
public:
    static void Describe(Type<PhysicsSettings>& type) {
        type.Setting("unitsPerMetre", &PhysicsSettings::unitsPerMetre)
            .Setting("gravity", &PhysicsSettings::gravity);
    }

    static constexpr float CanvasUnitsPerMetre = 100;
    static constexpr glm::vec2 CanvasGravity{0, -981};  // units per second squared
    static constexpr float WorldUnitsPerMetre = 1;
    static constexpr glm::vec2 WorldGravity{0, 0};

    /// What the scene says, or else the default for physics on a canvas or
    /// in the world.
    float UnitsPerMetre(bool onCanvas) const;
    glm::vec2 Gravity(bool onCanvas) const;

private:
    std::optional<float> unitsPerMetre;
    std::optional<glm::vec2> gravity;
};

}  // namespace Tolvo::Engine
