#pragma once
// The animal shop's canvas for its tests: the kit's fingers and frames, the
// shop's components, and the shop's own animal poses and sounds.

#include "tests/minigames/kit/KitFixture.h"

namespace Tolvo::Tests {

class AnimalShopFixture : public KitFixture {
protected:
    AnimalShopFixture();
    /// The loudness at which a sound of the group starts now, its bus and
    /// fade included.
    float LoudnessOf(const std::string& group);
};

}  // namespace Tolvo::Tests
