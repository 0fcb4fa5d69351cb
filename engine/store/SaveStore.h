#pragma once

#include "engine/store/FileSystem.h"
#include "engine/store/StoreFolders.h"
#include "engine/store/StoreFormatError.h"
#include "engine/store/StoreKeys.h"
#include "engine/store/StoreSettings.h"
#include "engine/store/StoredValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo::Engine {

/// The typed key-value store behind every saved thing: named files, each a set of typed keys, plus one
/// default file for calls that give no name (the empty name). Settings point a call at the preferences
/// instead, which live in a folder of their own and are never part of the saved game.
///
/// A file is replaced whole or not at all: each write goes to a temporary file that is flushed to the
/// device and then renamed over the old one. Every read reads the disk anew. A file name is used as it
/// is built, spaces and dots included, and is mapped to a path that cannot leave the store's folder.
///
/// Reads throw StoreFormatError for unreadable data (which includes a key that a read without a default
/// does not find); a failing device throws StoreIOError or StorePermissionError, on reads as on writes.
/// A write into a file that cannot be read throws StoreFormatError and leaves the file as it is.
class SaveStore {
public:
    explicit SaveStore(StoreFolders folders, std::shared_ptr<FileSystem> fileSystem = nullptr);

    /// Sets one key, keeping the file's other keys; creates the file when it is missing.
    template <class T>
    void Save(std::string_view key, const T& value, std::string_view fileName = {},
              const StoreSettings& settings = {}) {
        StoreKeys keys;
        keys.Set(key, value);
        SaveKeys(fileName, keys, settings);
    }
    /// Sets several keys of one file in one step, keeping its other keys.
    void SaveKeys(std::string_view fileName, const StoreKeys& keys, const StoreSettings& settings = {});
    /// Makes the file hold exactly these keys, in this order, in one step.
    void ReplaceFile(std::string_view fileName, const StoreKeys& keys, const StoreSettings& settings = {});

    /// The key's value; unreadable data when the file or the key is missing.
    template <class T>
    T Load(std::string_view key, std::string_view fileName = {}, const StoreSettings& settings = {}) {
        std::optional<T> value = Find<T>(key, fileName, settings);
        if (!value) {
            throw StoreFormatError(fmt::format("\"{}\" holds no key \"{}\"", fileName, key));
        }
        return std::move(*value);
    }
    /// The key's value, or the default when the file or the key is missing.
    template <class T>
    T Load(std::string_view key, std::string_view fileName, const T& defaultValue,
           const StoreSettings& settings = {}) {
        std::optional<T> value = Find<T>(key, fileName, settings);
        return value ? std::move(*value) : defaultValue;
    }

    bool KeyExists(std::string_view key, std::string_view fileName = {}, const StoreSettings& settings = {});
    bool FileExists(std::string_view fileName = {}, const StoreSettings& settings = {});
    /// Deletes the file if it is there.
    void DeleteFile(std::string_view fileName = {}, const StoreSettings& settings = {});
    /// The names of all files of the store (the default file as the empty name); files in the folder
    /// that the store did not make are left out.
    std::vector<std::string> GetFiles(const StoreSettings& settings = {});

    /// Where the named file lies on the device.
    std::filesystem::path PathOf(std::string_view fileName, const StoreSettings& settings = {}) const;

private:
    template <class T>
    std::optional<T> Find(std::string_view key, std::string_view fileName, const StoreSettings& settings) {
        using Stored = typename StoredValue<T>::Stored;
        std::optional<StoreValue> value = FindValue(key, fileName, StoreValueIndex<Stored>(), settings);
        if (!value) {
            return std::nullopt;
        }
        return StoredValue<T>::FromStored(std::get<Stored>(std::move(*value)));
    }
    std::optional<StoreValue> FindValue(std::string_view key, std::string_view fileName, std::size_t type,
                                        const StoreSettings& settings);
    void WriteWhole(const std::filesystem::path& file, const std::string& bytes);
    const std::filesystem::path& FolderOf(const StoreSettings& settings) const;

    StoreFolders folders;
    std::shared_ptr<FileSystem> fileSystem;
};

}  // namespace Tolvo::Engine
