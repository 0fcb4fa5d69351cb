/*
 * Sets the node's world angle back to 0 in LateUpdate() whenever it has turned.
 */
#include "town/rides/HangingCabin.h"

#include "engine/scene/Node.h"

namespace Tolvo::Map {

void HangingCabin::LateUpdate() {
    if (GetNode().WorldAngle() != 0) {
        GetNode().SetWorldAngle(0);
    }
}

}  // namespace Tolvo::Map
