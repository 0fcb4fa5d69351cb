#pragma once

#include "engine/store/PosixFileSystem.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace Tolvo::Engine {

/// The real disk, with any one operation (counted from 1) made to fail with a chosen error, either once
/// or from then on, or made the one at which the game is killed. With no failure set it only counts and
/// names the operations.
class FailingFileSystem : public FileSystem {
public:
    /// Dies: the operation throws Died, which nothing in the store catches, as nothing more happens in
    /// a process that is killed; a dying write puts down half of its bytes first.
    enum class Mode { Once, FromThenOn, Dies };
    struct Died {};

    void FailAt(int operation, Mode failMode, int errorCode = EIO) {
        failAt = operation;
        mode = failMode;
        error = errorCode;
        count = 0;
        operations.clear();
    }
    void Heal() { failAt = 0; }

    int count = 0;
    std::vector<std::string> operations;

    bool Exists(const std::filesystem::path& file) override {
        Step("exists", file);
        return disk.Exists(file);
    }
    std::optional<std::string> Read(const std::filesystem::path& file) override {
        Step("read", file);
        return disk.Read(file);
    }
    void CreateFolders(const std::filesystem::path& folder) override {
        Step("create", folder);
        disk.CreateFolders(folder);
    }
    void Write(const std::filesystem::path& file, std::string_view bytes) override {
        if (IsDying()) {
            disk.Write(file, bytes.substr(0, bytes.size() / 2));
        }
        Step("write", file);
        disk.Write(file, bytes);
    }
    void Sync(const std::filesystem::path& fileOrFolder) override {
        Step("sync", fileOrFolder);
        disk.Sync(fileOrFolder);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Step("rename", to);
        disk.Rename(from, to);
    }
    bool Remove(const std::filesystem::path& file) override {
        Step("remove", file);
        return disk.Remove(file);
    }
    std::vector<std::string> List(const std::filesystem::path& folder) override {
        Step("list", folder);
        return disk.List(folder);
    }

private:
    bool IsDying() const { return mode == Mode::Dies && failAt > 0 && count + 1 == failAt; }

    void Step(const char* name, const std::filesystem::path& path) {
        if (IsDying()) {
            throw Died{};
        }
        ++count;
        operations.push_back(std::string(name) + " " + path.filename().string());
        bool failing = failAt > 0 && (count == failAt || (mode == Mode::FromThenOn && count > failAt));
        if (failing) {
            throw std::system_error(error, std::generic_category(), operations.back());
        }
    }

    PosixFileSystem disk;
    int failAt = 0;
    Mode mode = Mode::Once;
    int error = EIO;
};

}  // namespace Tolvo::Engine
