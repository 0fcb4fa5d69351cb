#pragma once

#include <stdexcept>

namespace Tolvo::Engine {

/// Why a video could not be read or decoded. `what()` is one line, naming the file, fit to go
/// straight into the log.
class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tolvo::Engine
