/*
 * Gives each layer name a back-to-front number from its position in one fixed table.
 */
#include "engine/render/SortingLayers.h"

namespace Tolvo::Engine {
namespace {
constexpr std::string_view layers[] = {"Background", "Default", "Foreground"};
}

int SortingLayers::Index(std::string_view name) {
    for (int i = 0; i < 3; ++i) {
        if (layers[i] == name) {
            return i;
        }
    }
    // 1 is the position of "Default" in the table; the two must change together.
    return 1;
}

bool SortingLayers::Exists(std::string_view name) {
    for (auto layer : layers) {
        if (layer == name) {
            return true;
        }
    }
    return false;
}

}  // namespace Tolvo::Engine
