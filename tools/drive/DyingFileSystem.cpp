/*
 * Passes file calls through to the real disk, but dies in place of one chosen change. The calls
 * that alter the disk go through IsLast first, which journals and counts them, and then either the
 * process dies or the disk acts. Reads, existence checks and listings are not counted, so they do
 * not shift the number to die at.
 */
#include "tools/drive/DyingFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace Tolvo::Drive {

DyingFileSystem::DyingFileSystem(int dieAt, std::uint64_t seed, std::filesystem::path journal)
    : dieAt(dieAt), random(seed), journal(std::move(journal)) {}

bool DyingFileSystem::IsLast(const char* change, const std::filesystem::path& path) {
    // Noted before the count is compared, so the fatal change has its own line in the journal.
    Note(std::string(change) + " " + path.filename().string());
    return ++changes == dieAt;
}

void DyingFileSystem::Die() {
    ::kill(::getpid(), SIGKILL);
    // SIGKILL cannot be caught; the process is gone before this line.
    std::abort();
}

void DyingFileSystem::Note(const std::string& line) const {
    if (journal.empty()) {
        return;
    }
    constexpr mode_t readableByAll = 0644;
    // Opened and closed for each line, so no text waits in a buffer that SIGKILL would lose.
    int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, readableByAll);
    if (fd < 0) {
        return;
    }
    std::string whole = line + "\n";
    // One short append: it is whole in the journal or, should this process die inside it, not there.
    [[maybe_unused]] ssize_t written = ::write(fd, whole.data(), whole.size());
    ::close(fd);
}

bool DyingFileSystem::Exists(const std::filesystem::path& file) {
    return disk.Exists(file);
}

std::optional<std::string> DyingFileSystem::Read(const std::filesystem::path& file) {
    return disk.Read(file);
}

void DyingFileSystem::CreateFolders(const std::filesystem::path& folder) {
    if (IsLast("create", folder)) {
        Die();
    }
    disk.CreateFolders(folder);
}

void DyingFileSystem::Write(const std::filesystem::path& file, std::string_view bytes) {
    if (IsLast("write", file)) {
        // Both ends are possible: of 10 bytes, 0 to 10 may land, so the file can be left empty or
        // even whole.
        std::uniform_int_distribution<std::size_t> cut(0, bytes.size());
        disk.Write(file, bytes.substr(0, cut(random)));
        Die();
    }
    disk.Write(file, bytes);
}

void DyingFileSystem::Sync(const std::filesystem::path& fileOrFolder) {
    if (IsLast("sync", fileOrFolder)) {
        Die();
    }
    disk.Sync(fileOrFolder);
}

void DyingFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (IsLast("rename", from)) {
        Die();
    }
    disk.Rename(from, to);
    // Reached only once the rename has returned; a death at the rename leaves just its "rename"
    // line.
    Note("stored " + to.filename().string());
}

bool DyingFileSystem::Remove(const std::filesystem::path& file) {
    if (IsLast("remove", file)) {
        Die();
    }
    return disk.Remove(file);
}

std::vector<std::string> DyingFileSystem::List(const std::filesystem::path& folder) {
    return disk.List(folder);
}

}  // namespace Tolvo::Drive
