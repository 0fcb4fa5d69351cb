/*
 * Finds a key by linear search: a key set again takes the new value in its old place, a new one
 * goes last.
 */
#include "engine/store/StoreKeys.h"

#include <algorithm>

namespace Tolvo::Engine {

StoreKeys& StoreKeys::SetValue(std::string_view key, StoreValue value) {
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == key; });
    if (found != entries.end()) {
        found->second = std::move(value);
    } else {
        entries.emplace_back(std::string(key), std::move(value));
    }
    return *this;
}

}  // namespace Tolvo::Engine
