#pragma once
// The types that a key of the save store can hold. Enumerations are kept by their numeric value and
// reach the store as int (see StoredValue.h).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Tolvo::Engine {

using StoreValue = std::variant<bool, int, std::string, glm::vec2, glm::quat, std::vector<int>,
                                std::vector<glm::vec2>, std::vector<glm::quat>, std::map<std::string, int>>;

/// The position of T among the alternatives of StoreValue.
template <class T, std::size_t index = 0>
constexpr std::size_t StoreValueIndex() {
    static_assert(index < std::variant_size_v<StoreValue>, "the save store cannot hold this type");
    if constexpr (std::is_same_v<T, std::variant_alternative_t<index, StoreValue>>) {
        return index;
    } else {
        return StoreValueIndex<T, index + 1>();
    }
}

}  // namespace Tolvo::Engine
