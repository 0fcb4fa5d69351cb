#pragma once
// A cabin of the big wheel, which hangs upright from the turning ring so that
// whoever rides in it stays the right way up.

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace Tolvo::Map {

class HangingCabin : public Engine::Component {
public:
    static void Describe(Engine::Type<HangingCabin>&) {}
    void LateUpdate() override;
};

}  // namespace Tolvo::Map
