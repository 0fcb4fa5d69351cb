#pragma once

#include <stdexcept>
#include <string>

namespace Tolvo::Engine {

/// Something the save store could not do; the three kinds below say what went wrong, so that the caller
/// can tell the player the right thing.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Tolvo::Engine
