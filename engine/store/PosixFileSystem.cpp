/*
 * Carries out the save store's file operations with POSIX calls, and with std::filesystem for
 * making and listing folders. Failures leave as std::system_error carrying the system's code, but
 * Exists, Read, Remove and List first ask IsAbsence, so that a missing file or folder is an
 * ordinary answer. Descriptor closes an open file when one of the steps throws.
 */
#include "engine/store/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Tolvo::Engine {
namespace {

// Call it straight after the failed call, while errno still holds that call's code.
[[noreturn]] void ThrowErrno(const std::filesystem::path& path, const char* operation) {
    throw std::system_error(errno, std::generic_category(), std::string(operation) + " " + path.string());
}

/// A file descriptor that closes itself when an operation leaves early.
class Descriptor {
public:
    // Takes ownership of the descriptor. The negative result of a failed open is accepted and not
    // closed.
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd; }
    /// Closes now and reports whether the close succeeded.
    bool Close() {
        int closing = fd;
        // Given up before closing, so the destructor does not close the number again, even when
        // this close fails.
        fd = -1;
        return ::close(closing) == 0;
    }

private:
    int fd;
};

// ENOENT means that a name is missing, ENOTDIR that something along the path is not a folder;
// either way no such file can exist.
bool IsAbsence(int error) {
    return error == ENOENT || error == ENOTDIR;
}

}  // namespace

std::shared_ptr<FileSystem> PosixFileSystem::Shared() {
    static std::shared_ptr<FileSystem> shared = std::make_shared<PosixFileSystem>();
    return shared;
}

bool PosixFileSystem::Exists(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (IsAbsence(errno)) {
            return false;
        }
        ThrowErrno(file, "stat");
    }
    // A folder of that name counts as no file.
    return S_ISREG(status.st_mode);
}

std::optional<std::string> PosixFileSystem::Read(const std::filesystem::path& file) {
    Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (descriptor.Get() < 0) {
        if (IsAbsence(errno)) {
            return std::nullopt;
        }
        ThrowErrno(file, "open");
    }
    std::string bytes;
    char buffer[16384];
    while (true) {
        // One read may bring only part of the file, and 0 marks its end. With full reads, 40000
        // bytes arrive as 16384, 16384 and 7232, then 0.
        ssize_t count = ::read(descriptor.Get(), buffer, sizeof buffer);
        if (count < 0) {
            // A signal came before any byte was read, so the same read is tried again.
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(file, "read");
        }
        if (count == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

void PosixFileSystem::CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::system_error(error, "create " + folder.string());
    }
}

void PosixFileSystem::Write(const std::filesystem::path& file, std::string_view bytes) {
    constexpr mode_t readableByAll = 0644;
    // The mode matters only when the file is created; an existing file keeps its own.
    Descriptor descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, readableByAll));
    if (descriptor.Get() < 0) {
        ThrowErrno(file, "open");
    }
    while (!bytes.empty()) {
        ssize_t count = ::write(descriptor.Get(), bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(file, "write");
        }
        // A write may take fewer bytes than offered: if 60 of 100 are taken, the next round offers
        // the other 40.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    // Some file systems report a failed write only at the close, so its result is checked here and
    // not left to the destructor.
    if (!descriptor.Close()) {
        ThrowErrno(file, "close");
    }
}

void PosixFileSystem::Sync(const std::filesystem::path& fileOrFolder) {
    // Opened for reading because a folder cannot be opened for writing.
    Descriptor descriptor(::open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC));
    if (descriptor.Get() < 0) {
        ThrowErrno(fileOrFolder, "open");
    }
    if (::fsync(descriptor.Get()) != 0) {
        ThrowErrno(fileOrFolder, "fsync");
    }
}

void PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        ThrowErrno(to, "rename");
    }
}

bool PosixFileSystem::Remove(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) != 0) {
        if (IsAbsence(errno)) {
            return false;
        }
        ThrowErrno(file, "unlink");
    }
    return true;
}

std::vector<std::string> PosixFileSystem::List(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        if (IsAbsence(error.value())) {
            return names;
        }
        throw std::system_error(error, "list " + folder.string());
    }
    for (const auto& entry : entries) {
        std::error_code typeError;
        // An entry whose type cannot be read counts as not regular and is left out, without
        // failing the whole list.
        if (entry.is_regular_file(typeError)) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

}  // namespace Tolvo::Engine
