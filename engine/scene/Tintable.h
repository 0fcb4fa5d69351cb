#pragma once
// Something drawn whose colour can be read and set: pictures, sprites, text.
// Fades and colour tweens work through it.

#include "engine/scene/Color.h"

namespace Tolvo::Engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

}  // namespace Tolvo::Engine
