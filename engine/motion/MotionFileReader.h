#pragma once
// Reads the rig and clip files for their loaders: each helper checks one
// value's shape and, when it is wrong, records an error with the file and the
// line, so that an artist sees every mistake of a file at once.

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>
#include <glm/vec2.hpp>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Tolvo::Engine {

class MotionFileReader {
public:
    explicit MotionFileReader(std::string fileName) : fileName(std::move(fileName)) {}

    /// Parses the text; on a syntax error records it and returns nothing.
    std::optional<YAML::Node> Parse(std::string_view text);

    /// Records an error at the node's line.
    void Error(const YAML::Node& at, std::string_view message);
    /// Records an error at a line counted from 1 (0: the file as a whole).
    void ErrorAtLine(int line, std::string_view message);

    /// True when the node is a map; records an error otherwise.
    bool ExpectMap(const YAML::Node& node, std::string_view what);
    /// True when the node is a sequence; records an error otherwise.
    bool ExpectSequence(const YAML::Node& node, std::string_view what);
    /// Records each key of a map that is not in `allowed`, and each key given twice.
    void CheckKeys(const YAML::Node& map, std::initializer_list<std::string_view> allowed);
    /// Records each key of a map given twice (yaml-cpp keeps it silently).
    void CheckUniqueKeys(const YAML::Node& map);

    /// The value of `key` in `map`; a missing key is an error at the map's line.
    std::optional<float> Number(const YAML::Node& map, const char* key);
    /// A pair [x, y] at `key` in `map`.
    std::optional<glm::vec2> Vec2(const YAML::Node& map, const char* key);
    /// A non-empty plain text at `key` in `map`.
    std::optional<std::string> Name(const YAML::Node& map, const char* key);

    bool Failed() const { return errorCount > 0; }
    const std::string& FileName() const { return fileName; }

private:
    void CheckKeyList(const YAML::Node& map, const std::initializer_list<std::string_view>* allowed);
    bool Present(const YAML::Node& map, const char* key);
    std::optional<float> ToNumber(const YAML::Node& node, const char* key);

    std::string fileName;
    int errorCount = 0;
};

/// The whole text of a rig or clip file (`what` names its kind in the
/// message), or nothing with the error logged.
std::optional<std::string> ReadMotionFile(const std::filesystem::path& file, std::string_view what);

/// The line of a node counted from 1, or 0 when the node has no place in a file.
int LineOf(const YAML::Node& node);

}  // namespace Tolvo::Engine
