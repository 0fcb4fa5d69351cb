#pragma once
// A dashed outline on the ground of the brick corner, where a block of the
// same shape belongs.

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace Tolvo::Map {

enum class BlockShape { Round = 0, Trinagle = 1, Square = 2 };

class Blockarea : public Engine::Component {
public:
    static void Describe(Engine::Type<Blockarea>& type) { type.Setting("shapeOf", &Blockarea::shapeOf); }

    BlockShape GetShape() const { return shapeOf; }

private:
    BlockShape shapeOf = BlockShape::Round;
};

}  // namespace Tolvo::Map
