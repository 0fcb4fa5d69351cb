#pragma once

#include "engine/store/StoredValue.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tolvo::Engine {

/// Several keys of one file, in the order they are set, for the store to write in a single step: either
/// all of them reach the file or none does.
class StoreKeys {
public:
    using Entry = std::pair<std::string, StoreValue>;

    template <class T>
    StoreKeys& Set(std::string_view key, const T& value) {
        return SetValue(key, StoreValue(StoredValue<T>::ToStored(value)));
    }

    const std::vector<Entry>& Entries() const { return entries; }

private:
    StoreKeys& SetValue(std::string_view key, StoreValue value);

    std::vector<Entry> entries;
};

}  // namespace Tolvo::Engine
