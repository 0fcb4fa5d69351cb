/*
 * Stores typed values under keys in JSON files, one file for each name, in the save or the
 * preferences folder. SaveKeys merges into the document already there and ReplaceFile starts from
 * an empty one; both end in WriteWhole, which swaps the finished file in by a rename. Lookups go
 * through ReadDocument, and FindValue then has JsonReader check the value against the type asked
 * for. Device failures leave as StorePermissionError or StoreIOError and unusable content as
 * StoreFormatError, while a missing file is an ordinary result.
 */
#include "engine/store/SaveStore.h"

#include "engine/core/Log.h"
#include "engine/store/PosixFileSystem.h"
#include "engine/store/StoreIOError.h"
#include "engine/store/StorePermissionError.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace Tolvo::Engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view fileExtension = ".json";
// Added after the whole file name, as in slot1.json.tmp. That does not end in .json, so GetFiles
// passes over a leftover.
constexpr std::string_view temporaryExtension = ".tmp";
/// The default file's name on disk. Named files never start with '@' (it is escaped), so none can meet it.
constexpr std::string_view defaultFileStem = "@default";
/// Our files nest three levels at most (file, array, vector); anything much deeper is not ours.
constexpr int maxNestingDepth = 16;
constexpr int jsonIndent = 2;

// File names --------------------------------------------------------------------------------------

bool IsPlainCharacter(char c, bool first) {
    // The ranges are spelt out, so the result does not depend on the locale, and bytes outside
    // ASCII are escaped.
    bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    bool punctuation = c == ' ' || c == '.' || c == '-' || c == '_';
    // Punctuation is escaped at the start, so no stem begins with a dot: ".." becomes "%2E.", and
    // "a/b" becomes "a%2Fb".
    return letterOrDigit || (punctuation && !first);
}

/// The name as one path component: letters, digits and " .-_" stay as they are (except at the start),
/// every other byte becomes %XX. So "..", "a/b" or "/etc" stay inside the folder.
std::string EncodeName(std::string_view name) {
    constexpr const char* hexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (IsPlainCharacter(c, i == 0)) {
            encoded += c;
        } else {
            // char may be signed, and a negative value would give a negative index below. As
            // unsigned, byte 0xC3 gives 12 and 3, written as "%C3".
            auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += hexDigits[byte >> 4];
            encoded += hexDigits[byte & 0xF];
        }
    }
    return encoded;
}

// Lower-case digits are refused, because EncodeName writes upper case only.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// The name that EncodeName turned into this stem, or nothing when the stem is not one of ours.
std::optional<std::string> DecodeName(std::string_view stem) {
    std::string name;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        if (stem[i] != '%') {
            name += stem[i];
            continue;
        }
        // Both digits must lie inside the stem: in "a%2" the '%' is at 1, and 1 + 2 reaches the
        // size of 3, so the stem is refused.
        if (i + 2 >= stem.size()) {
            return std::nullopt;
        }
        int high = HexValue(stem[i + 1]);
        int low = HexValue(stem[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        name += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step then passes the '%'.
        i += 2;
    }
    // Encoding the result again must give the same stem, or the name would lead PathOf to a
    // different file. "%41" decodes to "A", which encodes as "A", so it is refused. An empty name
    // is refused because the default file has its own stem.
    if (name.empty() || EncodeName(name) != stem) {
        return std::nullopt;
    }
    return name;
}

// Errors ------------------------------------------------------------------------------------------

[[noreturn]] void ThrowDeviceError(const std::system_error& error) {
    int code = error.code().value();
    // Missing rights and a read-only file system count as permission errors; everything else, such
    // as a full disk, becomes a StoreIOError.
    if (code == EACCES || code == EPERM || code == EROFS) {
        throw StorePermissionError(error.what());
    }
    throw StoreIOError(error.what());
}

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file, std::string_view why) {
    throw StoreFormatError(fmt::format("{}: {}", file.string(), why));
}

// Values ------------------------------------------------------------------------------------------

double StoredNumber(float value) {
    // JSON has no notation for NaN or infinity. The library would write null, which Float could
    // not read back.
    if (!std::isfinite(value)) {
        throw StoreFormatError("a number that is not finite cannot be stored");
    }
    // Widening to double is exact, so the same float comes back when the value is read.
    return value;
}

Json ToJson(const glm::vec2& vector) {
    return Json::array({StoredNumber(vector.x), StoredNumber(vector.y)});
}

Json ToJson(const glm::quat& rotation) {
    // JsonReader::Rotation depends on this order, so the two must change together.
    return Json::array({StoredNumber(rotation.x), StoredNumber(rotation.y), StoredNumber(rotation.z),
                        StoredNumber(rotation.w)});
}

Json ToJson(const StoreValue& value) {
    return std::visit(
        [](const auto& held) -> Json {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, glm::vec2> || std::is_same_v<Held, glm::quat>) {
                return ToJson(held);
            } else if constexpr (std::is_same_v<Held, std::vector<glm::vec2>> ||
                                 std::is_same_v<Held, std::vector<glm::quat>>) {
                // Made an array from the start, so that an empty list is stored as [] and not as
                // null.
                Json array = Json::array();
                for (const auto& item : held) {
                    array.push_back(ToJson(item));
                }
                return array;
            } else {
                // The remaining types, from bool to the dictionary, are ones the JSON library
                // converts by itself.
                return Json(held);
            }
        },
        value);
}

/// Reads stored data as one type, strictly: no number is cut to fit, no type stands in for another.
class JsonReader {
public:
    static bool Bool(const Json& json) {
        Expect(json.is_boolean(), "a bool");
        return json.get<bool>();
    }
    static int Int(const Json& json) {
        // 3.0 is stored as a floating-point number and is refused here, although its value is
        // whole.
        Expect(json.is_number_integer(), "a whole number");
        // The parser keeps non-negative whole numbers as unsigned, so they are compared as such.
        // Read as signed, 18446744073709551615 would turn into -1 and pass the range check.
        if (json.is_number_unsigned()) {
            auto value = json.get<std::uint64_t>();
            Expect(value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()), "a 32-bit number");
            return static_cast<int>(value);
        }
        auto value = json.get<std::int64_t>();
        Expect(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max(),
               "a 32-bit number");
        return static_cast<int>(value);
    }
    static float Float(const Json& json) {
        // Whole numbers are accepted as well, so a hand-written 1 reads as 1.0.
        Expect(json.is_number(), "a number");
        double value = json.get<double>();
        // Checked before the cast: 1e300 is a finite double but too large for a float.
        Expect(std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max(),
               "a finite 32-bit number");
        return static_cast<float>(value);
    }
    static std::string String(const Json& json) {
        Expect(json.is_string(), "a string");
        return json.get<std::string>();
    }
    static glm::vec2 Vector(const Json& json) {
        Expect(json.is_array() && json.size() == 2, "a 2D vector");
        return {Float(json[0]), Float(json[1])};
    }
    static glm::quat Rotation(const Json& json) {
        Expect(json.is_array() && json.size() == 4, "a quaternion");
        // Stored x, y, z, w; glm takes w first.
        return {Float(json[3]), Float(json[0]), Float(json[1]), Float(json[2])};
    }
    // The reader passed in checks each item as strictly as a single value, so one bad item fails
    // the whole list.
    template <class Item>
    static std::vector<Item> Array(const Json& json, Item (*readItem)(const Json&)) {
        Expect(json.is_array(), "an array");
        std::vector<Item> items;
        items.reserve(json.size());
        for (const Json& item : json) {
            items.push_back(readItem(item));
        }
        return items;
    }
    static std::map<std::string, int> Dictionary(const Json& json) {
        Expect(json.is_object(), "a dictionary");
        std::map<std::string, int> entries;
        for (const auto& [key, value] : json.items()) {
            entries[key] = Int(value);
        }
        return entries;
    }

    // The type is the index of an alternative in StoreValue. The labels are computed from the
    // types themselves, so reordering the alternatives keeps them right, but a new alternative
    // needs its own case here or it ends in the default.
    static StoreValue Read(const Json& json, std::size_t type) {
        switch (type) {
            case StoreValueIndex<bool>():
                return Bool(json);
            case StoreValueIndex<int>():
                return Int(json);
            case StoreValueIndex<std::string>():
                return String(json);
            case StoreValueIndex<glm::vec2>():
                return Vector(json);
            case StoreValueIndex<glm::quat>():
                return Rotation(json);
            case StoreValueIndex<std::vector<int>>():
                return Array<int>(json, &Int);
            case StoreValueIndex<std::vector<glm::vec2>>():
                return Array<glm::vec2>(json, &Vector);
            case StoreValueIndex<std::vector<glm::quat>>():
                return Array<glm::quat>(json, &Rotation);
            case StoreValueIndex<std::map<std::string, int>>():
                return Dictionary(json);
            default:
                throw StoreFormatError("unknown stored type");
        }
    }

private:
    // The message starts with "not" because FindValue puts it after the word "is".
    static void Expect(bool condition, std::string_view what) {
        if (!condition) {
            throw StoreFormatError(fmt::format("not {}", what));
        }
    }
};

/// The file's keys, or nothing when there is no such file.
std::optional<Json> ReadDocument(FileSystem& fileSystem, const std::filesystem::path& file) {
    std::optional<std::string> bytes;
    try {
        bytes = fileSystem.Read(file);
    } catch (const std::system_error& error) {
        ThrowDeviceError(error);
    }
    // Only a missing file gives nothing. An empty one is not valid JSON, so it fails in the parse
    // below.
    if (!bytes) {
        return std::nullopt;
    }
    Json document;
    try {
        auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
            // Checked while parsing, so a file that is too deep is given up at the first level
            // past 16 and not read to its end.
            if (depth > maxNestingDepth) {
                ThrowUnreadable(file, "nested too deeply");
            }
            return true;
        };
        document = Json::parse(*bytes, limitDepth);
    } catch (const Json::exception& error) {
        ThrowUnreadable(file, error.what());
    }
    // Valid JSON such as [1, 2] is refused too, because the callers look up and set values by key.
    if (!document.is_object()) {
        ThrowUnreadable(file, "not a set of keys");
    }
    return document;
}

}  // namespace

// A null file system stands for the device's own files. Inside the initialisers both names mean
// the parameters, not the members.
SaveStore::SaveStore(StoreFolders folders, std::shared_ptr<FileSystem> fileSystem)
    : folders(std::move(folders)),
      fileSystem(fileSystem ? std::move(fileSystem) : PosixFileSystem::Shared()) {}

void SaveStore::SaveKeys(std::string_view fileName, const StoreKeys& keys, const StoreSettings& settings) {
    std::filesystem::path file = PathOf(fileName, settings);
    // A missing file counts as an empty document. One that cannot be read throws here, before
    // anything is written, so it stays as it was.
    Json document = ReadDocument(*fileSystem, file).value_or(Json::object());
    for (const auto& [key, value] : keys.Entries()) {
        // Replaces or adds one key and leaves the rest: saving b = 3 and c = 4 over {a: 1, b: 2}
        // gives {a: 1, b: 3, c: 4}.
        document[key] = ToJson(value);
    }
    WriteWhole(file, document.dump(jsonIndent));
}

// The old file is not read, so its other keys disappear, and a file with broken content can still
// be replaced.
void SaveStore::ReplaceFile(std::string_view fileName, const StoreKeys& keys, const StoreSettings& settings) {
    Json document = Json::object();
    for (const auto& [key, value] : keys.Entries()) {
        document[key] = ToJson(value);
    }
    WriteWhole(PathOf(fileName, settings), document.dump(jsonIndent));
}

std::optional<StoreValue> SaveStore::FindValue(std::string_view key, std::string_view fileName,
                                               std::size_t type, const StoreSettings& settings) {
    std::filesystem::path file = PathOf(fileName, settings);
    std::optional<Json> document = ReadDocument(*fileSystem, file);
    if (!document) {
        return std::nullopt;
    }
    auto found = document->find(key);
    // A missing key gives nothing, just as a missing file does. A key that holds another type
    // throws, so callers can tell the two apart.
    if (found == document->end()) {
        return std::nullopt;
    }
    try {
        return JsonReader::Read(*found, type);
    } catch (const StoreFormatError& error) {
        // Adds the file and the key to the reader's short message, as in: key "coins" is not a
        // whole number.
        ThrowUnreadable(file, fmt::format("key \"{}\" is {}", key, error.what()));
    }
}

// Parses the whole file, so broken content throws here too. The value's type is not looked at.
bool SaveStore::KeyExists(std::string_view key, std::string_view fileName, const StoreSettings& settings) {
    std::optional<Json> document = ReadDocument(*fileSystem, PathOf(fileName, settings));
    return document && document->contains(key);
}

// Looks only for the file and not at its content, so a file that cannot be parsed still counts.
bool SaveStore::FileExists(std::string_view fileName, const StoreSettings& settings) {
    try {
        return fileSystem->Exists(PathOf(fileName, settings));
    } catch (const std::system_error& error) {
        ThrowDeviceError(error);
    }
}

void SaveStore::DeleteFile(std::string_view fileName, const StoreSettings& settings) {
    try {
        // Remove returns false when there was no file; that is ignored, so deleting a missing file
        // succeeds.
        fileSystem->Remove(PathOf(fileName, settings));
    } catch (const std::system_error& error) {
        ThrowDeviceError(error);
    }
}

std::vector<std::string> SaveStore::GetFiles(const StoreSettings& settings) {
    std::vector<std::string> entries;
    try {
        entries = fileSystem->List(FolderOf(settings));
    } catch (const std::system_error& error) {
        ThrowDeviceError(error);
    }
    std::vector<std::string> names;
    for (const std::string& entry : entries) {
        if (!entry.ends_with(fileExtension)) {
            continue;
        }
        std::string_view stem(entry.data(), entry.size() - fileExtension.size());
        if (stem == defaultFileStem) {
            // The default file is listed as an empty name, which PathOf turns back into the same
            // file.
            names.emplace_back();
        } else if (std::optional<std::string> name = DecodeName(stem)) {
            // Stems that EncodeName could not have written are left out, so each name listed leads
            // back to its own file.
            names.push_back(std::move(*name));
        }
    }
    return names;
}

std::filesystem::path SaveStore::PathOf(std::string_view fileName, const StoreSettings& settings) const {
    // "slot 1" gives "slot 1.json", and an empty name gives "@default.json".
    std::string stem = fileName.empty() ? std::string(defaultFileStem) : EncodeName(fileName);
    return FolderOf(settings) / (stem + std::string(fileExtension));
}

const std::filesystem::path& SaveStore::FolderOf(const StoreSettings& settings) const {
    // Every location other than Preferences uses the save folder.
    return settings.location == StoreLocation::Preferences ? folders.preferencesFolder : folders.saveFolder;
}

// Writes beside the target and renames at the end, so a failure on the way leaves the old file
// whole.
void SaveStore::WriteWhole(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::path temporary = file;
    // += extends the file name, where / would add another path component. The temporary file thus
    // shares the target's folder, which lets the rename work as one step.
    temporary += temporaryExtension;
    try {
        fileSystem->CreateFolders(file.parent_path());
        fileSystem->Write(temporary, bytes);
        // The bytes must reach the device before the rename does; otherwise a power cut could
        // leave the new name on a file without its content.
        fileSystem->Sync(temporary);
        fileSystem->Rename(temporary, file);
    } catch (const std::system_error& error) {
        try {
            // A failure of this clean-up is swallowed, so that the caller hears of the error that
            // stopped the write.
            fileSystem->Remove(temporary);
        } catch (const std::system_error&) {
            // The leftover is never read, and the next write of this file replaces it.
        }
        ThrowDeviceError(error);
    }
    try {
        // The rename is a change to the folder, so the folder needs a flush of its own.
        fileSystem->Sync(file.parent_path());
    } catch (const std::system_error& error) {
        // The new file is in place and is what every read sees; only its survival of a power cut is
        // in doubt, so the write stands.
        Log::Warning("Save store: could not flush the folder of {}: {}", file.string(), error.what());
    }
}

}  // namespace Tolvo::Engine
