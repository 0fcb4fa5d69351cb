#pragma once

#include "engine/store/StoreError.h"

namespace Tolvo::Engine {

/// Stored data that cannot be read as what was asked for: a file that is not a whole document, a key of
/// another type, a number out of range, a key that a read without a default needs and does not find.
class StoreFormatError : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace Tolvo::Engine
