#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Tolvo::Engine {

/// Why a video could not be read or decoded. `what()` is one line, naming the file, fit to go
/// straight into the log.
class VideoError : public std::runtime_error {
public:
    /// "Video "path" " followed by `what`, for example "is cut short at byte 4096".
    VideoError(std::string_view path, std::string_view what)
        : std::runtime_error(fmt::format("Video \"{}\" {}", path, what)) {}
};

}  // namespace Tolvo::Engine
