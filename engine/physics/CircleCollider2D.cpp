/*
 * Gives the collider a disc for its outline and checks a new radius before taking it.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace Tolvo::Engine {

void CircleCollider2D::SetRadius(float newRadius) {
    // NaN compares false with 0, so isfinite is needed to catch it.
    if (!std::isfinite(newRadius) || newRadius <= 0) {
        Log::Error("{}: circle radius {} refused", GetNode().Path(), newRadius);
        return;
    }
    radius = newRadius;
    OutlineChanged();
}

ColliderShape CircleCollider2D::LocalShape() const {
    return CircleShape{radius, Offset()};
}

}  // namespace Tolvo::Engine
