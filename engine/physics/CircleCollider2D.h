#pragma once
// A disc: a hair area's snap circle, a wheel, a round piece. Its radius is
// in the node's own space; the node's larger scale widens it.
//
//     CircleCollider2D: {radius: 120, offset: [0, 40]}

#include "engine/physics/Collider.h"

namespace Tolvo::Engine {

class CircleCollider2D : public Collider {
public:
    static void Describe(Type<CircleCollider2D>& type) {
        DescribeCommon(type);
        type.Setting("radius", &CircleCollider2D::radius);
    }

    float Radius() const { return radius; }
    /// A radius that is not above 0 is logged and refused.
    void SetRadius(float newRadius);

protected:
    ColliderShape LocalShape() const override;

private:
    float radius = 0.5f;
};

}  // namespace Tolvo::Engine
