#pragma once
// How a caller's type reaches the store: the types of StoreValue as they are, and enumerations (alone,
// in arrays, or as the values of a dictionary) by their numeric value. An enumeration takes part by
// declaring, beside itself, `constexpr int EnumCount(TheEnum)` with the number of its members, which
// are numbered from 0; a stored number outside 0 to EnumCount - 1 is unreadable data.

#include "engine/store/StoreFormatError.h"
#include "engine/store/StoreValue.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace Tolvo::Engine {

template <class E>
concept StoredEnum = std::is_enum_v<E> && requires(E member) {
    { EnumCount(member) } -> std::convertible_to<int>;
};

/// Converts T to and from the type that the store keeps.
template <class T>
struct StoredValue {
    using Stored = T;
    static Stored ToStored(const T& value) { return value; }
    static T FromStored(Stored stored) { return stored; }
};

template <StoredEnum E>
struct StoredValue<E> {
    using Stored = int;
    static int ToStored(E value) { return static_cast<int>(value); }
    static E FromStored(int stored) {
        if (stored < 0 || stored >= EnumCount(E{})) {
            throw StoreFormatError(
                fmt::format("{} is not a member of an enumeration of {} members", stored, EnumCount(E{})));
        }
        return static_cast<E>(stored);
    }
};

template <StoredEnum E>
struct StoredValue<std::vector<E>> {
    using Stored = std::vector<int>;
    static Stored ToStored(const std::vector<E>& values) {
        Stored stored;
        stored.reserve(values.size());
        for (E value : values) {
            stored.push_back(StoredValue<E>::ToStored(value));
        }
        return stored;
    }
    static std::vector<E> FromStored(const Stored& stored) {
        std::vector<E> values;
        values.reserve(stored.size());
        for (int value : stored) {
            values.push_back(StoredValue<E>::FromStored(value));
        }
        return values;
    }
};

template <StoredEnum E>
struct StoredValue<std::map<std::string, E>> {
    using Stored = std::map<std::string, int>;
    static Stored ToStored(const std::map<std::string, E>& values) {
        Stored stored;
        for (const auto& [key, value] : values) {
            stored.emplace(key, StoredValue<E>::ToStored(value));
        }
        return stored;
    }
    static std::map<std::string, E> FromStored(const Stored& stored) {
        std::map<std::string, E> values;
        for (const auto& [key, value] : stored) {
            values.emplace(key, StoredValue<E>::FromStored(value));
        }
        return values;
    }
};

}  // namespace Tolvo::Engine
