#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo::Engine {

/// The few file operations that the save store is built from, one call each, so that a test can stand
/// in for the disk and fail any one of them. Every operation reports a failure by throwing
/// std::system_error with the system's error code.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Whether a regular file is there.
    virtual bool Exists(const std::filesystem::path& file) = 0;
    /// The whole file, or nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::filesystem::path& file) = 0;
    /// Makes the folder and its parents where they are missing.
    virtual void CreateFolders(const std::filesystem::path& folder) = 0;
    /// Creates or truncates the file, writes the bytes and closes it.
    virtual void Write(const std::filesystem::path& file, std::string_view bytes) = 0;
    /// Flushes a file or a folder to the device.
    virtual void Sync(const std::filesystem::path& fileOrFolder) = 0;
    /// Puts `from` in the place of `to` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Deletes the file; false when there was none.
    virtual bool Remove(const std::filesystem::path& file) = 0;
    /// The names of the regular files in the folder; none when the folder is missing.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) = 0;
};

}  // namespace Tolvo::Engine
