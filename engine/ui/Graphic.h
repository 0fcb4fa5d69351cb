#pragma once
// The base of what is drawn on a canvas: a colour, whether it catches
// fingers, and how to draw itself into its node's rectangle.

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"
#include "engine/scene/Types.h"

namespace Tolvo::Engine {

struct CanvasDraw {
    Renderer* renderer = nullptr;
    float alpha = 1;  // of the enclosing canvas groups
};

class Graphic : public Component, public Tintable {
public:
    template <class T>
    static void DescribeBase(Type<T>& type) {
        type.Setting("color", &Graphic::color).Setting("raycastTarget", &Graphic::raycastTarget);
    }

    virtual void Draw(const CanvasDraw& draw) = 0;
    /// Whether a screen point lies on it, for fingers.
    virtual bool Hit(glm::vec2 screenPoint) const;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on) { raycastTarget = on; }

protected:
    Color color;
    bool raycastTarget = true;
};

}  // namespace Tolvo::Engine
