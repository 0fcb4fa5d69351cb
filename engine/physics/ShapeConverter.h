#pragma once

#include "engine/physics/ColliderShape.h"

#include <box2d/b2_shape.h>

#include <memory>
#include <vector>

namespace Tolvo::Engine {

/// Turns a collider's outline, in the world's units, into the solver's shapes
/// in metres, after checking everything the solver would abort on: values
/// that are not finite, features below the smallest length, polygons that are
/// flat, bent inwards or have too many corners.
class ShapeConverter {
public:
    /// The solver's shapes (several for an edge chain), or none when the
    /// outline is refused; the reason is logged as an error when asked.
    static std::vector<std::unique_ptr<b2Shape>> Convert(const ColliderShape& shape, float metresPerUnit,
                                                         bool report = true);

    /// Whether a circle of this radius, in the world's units, is fine for the
    /// solver; logs the reason when it is not, if asked.
    static bool IsValidRadius(float radius, float metresPerUnit, bool report = true);
};

}  // namespace Tolvo::Engine
