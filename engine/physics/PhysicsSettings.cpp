/*
 * Resolves each setting on its own: a scene may give gravity and still get the default scale.
 */
#include "engine/physics/PhysicsSettings.h"

namespace Tolvo::Engine {

float PhysicsSettings::UnitsPerMetre(bool onCanvas) const {
    return unitsPerMetre.value_or(onCanvas ? CanvasUnitsPerMetre : WorldUnitsPerMetre);
}

glm::vec2 PhysicsSettings::Gravity(bool onCanvas) const {
    return gravity.value_or(onCanvas ? CanvasGravity : WorldGravity);
}

}  // namespace Tolvo::Engine
