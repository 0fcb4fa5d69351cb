#pragma once
// The device's files for a game that is to be killed while it saves: every
// change to a file is counted, and at the chosen one the process sends
// itself SIGKILL, as a parent pulling the plug would. A write that dies puts
// down a seeded part of its bytes first, so the file is left half written.
// Each change, and each file once it is in place, is noted in a journal: the
// record of where the run died and of what had been stored before.

#include "engine/store/PosixFileSystem.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

namespace Tolvo::Drive {

class DyingFileSystem : public Engine::FileSystem {
public:
    /// Dies at change number dieAt (counted from 1; 0 never dies). The journal (none when empty) gets
    /// a line before each change ("write Car3.json.tmp") and one for each file renamed into place
    /// ("stored Car3.json").
    DyingFileSystem(int dieAt, std::uint64_t seed, std::filesystem::path journal);

    /// The changes made so far (folders made, writes, flushes, renames and removals).
    int Changes() const { return changes; }

    bool Exists(const std::filesystem::path& file) override;
    std::optional<std::string> Read(const std::filesystem::path& file) override;
    void CreateFolders(const std::filesystem::path& folder) override;
    void Write(const std::filesystem::path& file, std::string_view bytes) override;
    void Sync(const std::filesystem::path& fileOrFolder) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool Remove(const std::filesystem::path& file) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;

private:
    /// Notes and counts one change; true when this is the one to die at.
    bool IsLast(const char* change, const std::filesystem::path& path);
    [[noreturn]] static void Die();
    void Note(const std::string& line) const;

    Engine::PosixFileSystem disk;
    int dieAt;
    int changes = 0;
    std::mt19937_64 random;
    std::filesystem::path journal;
};

}  // namespace Tolvo::Drive
