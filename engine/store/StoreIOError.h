#pragma once

#include "engine/store/StoreError.h"

namespace Tolvo::Engine {

/// The device refused a read or a write: the disk is full, the file is busy, the hardware failed.
class StoreIOError : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace Tolvo::Engine
