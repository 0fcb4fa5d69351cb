#pragma once

#include "tools/video/RgbaImage.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Tolvo::Tools {

/// The pictures of a clip: a folder of PNG files numbered in play order ("frame-0001.png" or
/// "1.png", "2.png", ..., "10.png"). A file's number is the last run of digits in its name, and the
/// numbers must follow one another without a gap. Anything wrong throws std::runtime_error with one
/// line naming the folder or the file.
class FrameFolder {
public:
    explicit FrameFolder(const std::string& folder);

    std::size_t Count() const { return files.size(); }
    const std::filesystem::path& PathAt(std::size_t index) const { return files.at(index); }
    /// Reads frame `index` (from 0, in number order).
    RgbaImage Load(std::size_t index) const;

private:
    std::vector<std::filesystem::path> files;
};

}  // namespace Tolvo::Tools
