/*
 * Implements the FileSystem operations on the real disk. The class adds no state of its own, so
 * one instance can serve every store, and SaveStore falls back to Shared when it is given no file
 * system.
 */
#pragma once

#include "engine/store/FileSystem.h"

#include <memory>

namespace Tolvo::Engine {

/// The device's own files, through the POSIX calls.
class PosixFileSystem : public FileSystem {
public:
    // Made at the first call; later calls return the same instance.
    static std::shared_ptr<FileSystem> Shared();

    bool Exists(const std::filesystem::path& file) override;
    std::optional<std::string> Read(const std::filesystem::path& file) override;
    void CreateFolders(const std::filesystem::path& folder) override;
    void Write(const std::filesystem::path& file, std::string_view bytes) override;
    void Sync(const std::filesystem::path& fileOrFolder) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool Remove(const std::filesystem::path& file) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;
};

}  // namespace Tolvo::Engine
