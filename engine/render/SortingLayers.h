#pragma once
// The named sorting layers of world drawing, back to front.

#include <string>
#include <string_view>

namespace Tolvo::Engine {

class SortingLayers {
public:
    /// The layer's place, back to front; unknown names count as "Default".
    static int Index(std::string_view name);
    static bool Exists(std::string_view name);
};

}  // namespace Tolvo::Engine
