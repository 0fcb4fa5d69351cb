#pragma once
// Something drawn in the world by the camera: sprites, skeletons. Drawn by
// sorting layer, then order, then lower on the screen in front.

#include <glm/glm.hpp>

namespace Tolvo::Engine {

struct WorldView {
    glm::mat3 worldToScreen{1};
    float pixelsPerWorldUnit = 1;  // window pixels
};

class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual void DrawWorld(const WorldView& view) = 0;
    virtual int SortingLayerIndex() const = 0;
    virtual int SortingOrder() const = 0;
    /// The world y that decides front and back on one layer and order.
    virtual float SortY() const = 0;
};

}  // namespace Tolvo::Engine
