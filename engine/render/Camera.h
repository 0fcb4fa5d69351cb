#pragma once
// The town's orthographic camera: what part of the world the screen shows.
// Its orthographic size is half the screen's height in world units.

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

namespace Tolvo::Engine {

class Camera : public Component {
public:
    static void Describe(Type<Camera>& type) {
        type.Setting("orthographicSize", &Camera::orthographicSize)
            .Setting("backgroundColor", &Camera::backgroundColor);
    }

    /// The first enabled camera, or nullptr.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    const Color& BackgroundColor() const { return backgroundColor; }

    /// World units to screen units (lower left origin) and back.
    glm::vec2 WorldToScreenPoint(glm::vec2 world) const;
    glm::vec2 ScreenToWorldPoint(glm::vec2 screen) const;
    /// Screen units per world unit.
    float Zoom() const;
    /// Half the visible width and height in world units.
    glm::vec2 HalfExtents() const;

private:
    float orthographicSize = 3;
    Color backgroundColor{0.71f, 0.87f, 0.49f, 1};
};

}  // namespace Tolvo::Engine
