/*
 * Checks YAML values one at a time and counts the mistakes instead of stopping at the first. The
 * functions that fetch a value test that its key is there, then its shape, and give nothing when
 * either is wrong. Each report ends in ErrorAtLine, which raises the count behind Failed. A caller
 * can therefore read on with defaults and ask Failed once at the end, as RigData::Parse does.
 */
#include "engine/motion/MotionFileReader.h"

#include "engine/core/Log.h"

#include <fstream>
#include <set>
#include <sstream>

namespace Tolvo::Engine {

std::optional<std::string> ReadMotionFile(const std::filesystem::path& file, std::string_view what) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // A temporary reader supplies the usual message format. Its count goes away with it, so
        // the empty result is what tells the caller of the failure.
        MotionFileReader(file.string()).ErrorAtLine(0, fmt::format("cannot read the {} file", what));
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<YAML::Node> MotionFileReader::Parse(std::string_view text) {
    try {
        return YAML::Load(std::string(text));
    } catch (const YAML::Exception& exception) {
        ErrorAtLine(exception.mark.line < 0 ? 0 : exception.mark.line + 1, exception.msg);
        return std::nullopt;
    }
}

void MotionFileReader::Error(const YAML::Node& at, std::string_view message) {
    ErrorAtLine(LineOf(at), message);
}

void MotionFileReader::ErrorAtLine(int line, std::string_view message) {
    ++errorCount;
    if (line > 0) {
        Log::Error("{}:{}: {}", fileName, line, message);
    } else {
        Log::Error("{}: {}", fileName, message);
    }
}

bool MotionFileReader::ExpectMap(const YAML::Node& node, std::string_view what) {
    if (node.IsMap()) {
        return true;
    }
    Error(node, fmt::format("{} should be a map of keys and values", what));
    return false;
}

bool MotionFileReader::ExpectSequence(const YAML::Node& node, std::string_view what) {
    if (node.IsSequence()) {
        return true;
    }
    Error(node, fmt::format("{} should be a list", what));
    return false;
}

void MotionFileReader::CheckKeys(const YAML::Node& map, std::initializer_list<std::string_view> allowed) {
    CheckKeyList(map, &allowed);
}

void MotionFileReader::CheckUniqueKeys(const YAML::Node& map) {
    CheckKeyList(map, nullptr);
}

void MotionFileReader::CheckKeyList(const YAML::Node& map,
                                    const std::initializer_list<std::string_view>* allowed) {
    std::set<std::string> seen;
    for (const auto& entry : map) {
        // yaml-cpp keeps a repeated key and finds only the first: say so.
        const std::string key = entry.first.Scalar();
        if (!seen.insert(key).second) {
            Error(entry.first, fmt::format("the key '{}' is given twice", key));
            // The unknown-key test has already run for the key's first occurrence, so a repeat
            // gets one error and not two.
            continue;
        }
        // Without a list each key counts as known, which leaves only the test for repeats.
        bool known = allowed == nullptr;
        for (std::string_view name : allowed ? *allowed : std::initializer_list<std::string_view>{}) {
            known = known || name == key;
        }
        if (!known) {
            Error(entry.first, fmt::format("unknown key '{}'", key));
        }
    }
}

bool MotionFileReader::Present(const YAML::Node& map, const char* key) {
    // The node has to be a map by now, since yaml-cpp throws when a scalar is asked for a key. A
    // key with an empty value counts as present and fails later on its shape.
    if (map[key]) {
        return true;
    }
    Error(map, fmt::format("missing '{}'", key));
    return false;
}

std::optional<float> MotionFileReader::ToNumber(const YAML::Node& node, const char* key) {
    if (node.IsScalar()) {
        // The conversion throws on text that is no number; the empty handler lets that case fall
        // through to the same error as a list or a map.
        try {
            return node.as<float>();
        } catch (const YAML::Exception&) {
        }
    }
    Error(node, fmt::format("'{}' should be a number", key));
    return std::nullopt;
}

std::optional<float> MotionFileReader::Number(const YAML::Node& map, const char* key) {
    if (!Present(map, key)) {
        return std::nullopt;
    }
    return ToNumber(map[key], key);
}

std::optional<glm::vec2> MotionFileReader::Vec2(const YAML::Node& map, const char* key) {
    if (!Present(map, key)) {
        return std::nullopt;
    }
    const YAML::Node node = map[key];
    if (!node.IsSequence() || node.size() != 2) {
        Error(node, fmt::format("'{}' should be a pair of numbers [x, y]", key));
        return std::nullopt;
    }
    auto x = ToNumber(node[0], key);
    auto y = ToNumber(node[1], key);
    // Both numbers are read before either is tested, so [a, b] yields two errors in one run.
    if (!x || !y) {
        return std::nullopt;
    }
    return glm::vec2(*x, *y);
}

std::optional<std::string> MotionFileReader::Name(const YAML::Node& map, const char* key) {
    if (!Present(map, key)) {
        return std::nullopt;
    }
    const YAML::Node node = map[key];
    if (!node.IsScalar() || node.Scalar().empty()) {
        Error(node, fmt::format("'{}' should be a name", key));
        return std::nullopt;
    }
    return node.Scalar();
}

}  // namespace Tolvo::Engine
