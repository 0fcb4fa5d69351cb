#pragma once

#include "engine/store/StoreError.h"

namespace Tolvo::Engine {

/// The user may not read or write the save folder (or it lies on a read-only disk).
class StorePermissionError : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace Tolvo::Engine
