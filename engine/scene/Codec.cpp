/*
 * Turns YAML values into settings: numbers, flags, vectors, colours, sound names and links between
 * nodes. The Read methods fill in parameter references through LoadContext, then check the value
 * and report a bad one with its file and line. Such errors are counted and logged rather than
 * thrown, so one load can report several. Links are only noted in the context's list, and enum
 * names are looked up in one shared table.
 */
#include "engine/scene/Codec.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <cstdlib>

namespace Tolvo::Engine {

// yaml-cpp counts lines from 0 and gives -1 for no position; the result counts from 1, with 0 for
// unknown.
int LineOf(const YAML::Node& yaml) {
    if (!yaml.IsDefined()) {
        return 0;
    }
    const YAML::Mark mark = yaml.Mark();
    return mark.line < 0 ? 0 : mark.line + 1;
}

void LoadContext::Error(const YAML::Node& at, const std::string& message) {
    Error(LineOf(at), message);
}

void LoadContext::Error(int line, const std::string& message) {
    ++errors;
    Log::Error("{}:{}: {}", file, line, message);
}

// Replaces a scalar of the form $name by the parameter's whole value, which may be a list or map.
// The last scope in params wins: with hp 5 in the first and 7 in the last, $hp gives 7. An unknown
// name leaves the node as it was, and text starting with ${ is left to Scalar.
YAML::Node LoadContext::Resolve(const YAML::Node& yaml) const {
    if (yaml.IsDefined() && yaml.IsScalar()) {
        const std::string& text = yaml.Scalar();
        if (text.size() > 1 && text[0] == '$' && text[1] != '{') {
            std::string key = text.substr(1);
            for (auto it = params.rbegin(); it != params.rend(); ++it) {
                if (auto found = it->find(key); found != it->end()) {
                    return Resolve(found->second);
                }
            }
        }
    }
    return yaml;
}

std::string LoadContext::Scalar(const YAML::Node& raw) const {
    YAML::Node yaml = Resolve(raw);
    std::string text = yaml.Scalar();
    size_t start;
    int guard = 0;
    // Searches from the start after each replacement, so references inside a value are expanded
    // too; the cap of 64 stops a value that contains itself. With name set to hero, ui/${name}.png
    // becomes ui/hero.png. An unknown name becomes empty text, and an unclosed ${ stays as
    // written.
    while ((start = text.find("${")) != std::string::npos && guard++ < 64) {
        size_t end = text.find('}', start);
        if (end == std::string::npos) {
            break;
        }
        std::string key = text.substr(start + 2, end - start - 2);
        std::string value;
        for (auto it = params.rbegin(); it != params.rend(); ++it) {
            if (auto found = it->find(key); found != it->end()) {
                value = Resolve(found->second).Scalar();
                break;
            }
        }
        text.replace(start, end - start + 1, value);
    }
    return text;
}

bool ReadScalar(const YAML::Node& raw, LoadContext& context, std::string& out) {
    YAML::Node yaml = context.Resolve(raw);
    if (!yaml.IsDefined() || !yaml.IsScalar()) {
        context.Error(yaml.IsDefined() ? yaml : raw, "a single value is needed here");
        return false;
    }
    out = context.Scalar(yaml);
    return true;
}

bool Codec<bool>::Read(const YAML::Node& yaml, LoadContext& context, bool& out) {
    std::string text;
    if (!ReadScalar(yaml, context, text)) {
        return false;
    }
    // Only these exact lower-case spellings count; on any other text, out keeps its value.
    if (text == "true" || text == "yes" || text == "on") {
        out = true;
    } else if (text == "false" || text == "no" || text == "off") {
        out = false;
    } else {
        context.Error(yaml, "'" + text + "' is not true or false");
        return false;
    }
    return true;
}

namespace {
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) {
        return false;
    }
    // Octal looks like decimal here: a leading zero is not special.
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so 12px fails, as do inf and nan. out is written even on
    // failure, which is why the callers pass a local.
    return end == text.c_str() + text.size() && std::isfinite(out);
}
}  // namespace

bool Codec<int>::Read(const YAML::Node& yaml, LoadContext& context, int& out) {
    std::string text;
    if (!ReadScalar(yaml, context, text)) {
        return false;
    }
    double value = 0;
    // The bound of 2e9 lies inside a 32-bit int's range, so the cast cannot overflow. 1e3 and 3.0
    // pass as 1000 and 3; 2.5 does not.
    if (!ParseNumber(text, value) || value != std::floor(value) || std::abs(value) > 2e9) {
        context.Error(yaml, "'" + text + "' is not a whole number");
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool Codec<float>::Read(const YAML::Node& yaml, LoadContext& context, float& out) {
    std::string text;
    if (!ReadScalar(yaml, context, text)) {
        return false;
    }
    double value = 0;
    if (!ParseNumber(text, value)) {
        context.Error(yaml, "'" + text + "' is not a number");
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

namespace {
template <int N>
bool ReadVector(const YAML::Node& raw, LoadContext& context, float* out) {
    YAML::Node yaml = context.Resolve(raw);
    if (yaml.IsScalar()) {
        // One number stands for all components.
        float value = 0;
        if (!Codec<float>::Read(yaml, context, value)) {
            return false;
        }
        for (int i = 0; i < N; ++i) {
            out[i] = value;
        }
        return true;
    }
    // A 3-vector may be given two numbers, and its z then keeps the value it had.
    if (!yaml.IsSequence() || (yaml.size() != N && !(N == 3 && yaml.size() == 2))) {
        context.Error(yaml, "a list of " + std::to_string(N) + " numbers is needed here");
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < yaml.size(); ++i) {
        // Read stands before the && so that later elements are still read, and their errors
        // reported, after one fails.
        ok = Codec<float>::Read(yaml[i], context, out[i]) && ok;
    }
    return ok;
}
}  // namespace

bool Codec<glm::vec2>::Read(const YAML::Node& yaml, LoadContext& context, glm::vec2& out) {
    return ReadVector<2>(yaml, context, &out.x);
}

bool Codec<glm::vec3>::Read(const YAML::Node& yaml, LoadContext& context, glm::vec3& out) {
    return ReadVector<3>(yaml, context, &out.x);
}

bool Codec<glm::vec4>::Read(const YAML::Node& yaml, LoadContext& context, glm::vec4& out) {
    return ReadVector<4>(yaml, context, &out.x);
}

bool Color::Parse(const char* text, Color& out) {
    std::string s(text);
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) {
        return false;
    }
    // Checking the digits first means stoi cannot throw below.
    for (size_t i = 1; i < s.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) {
            return false;
        }
    }
    auto channel = [&](size_t at) {
        return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    // The offsets step over the # and two digits at a time: #ff8000 gives 1, 0.502 and 0, with
    // alpha 1.
    out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    return true;
}

bool Codec<Color>::Read(const YAML::Node& raw, LoadContext& context, Color& out) {
    YAML::Node yaml = context.Resolve(raw);
    if (yaml.IsSequence()) {
        // Alpha stays 1 for a list of three. Listed numbers are taken as they are, not divided by
        // 255.
        float values[4] = {1, 1, 1, 1};
        if (yaml.size() != 3 && yaml.size() != 4) {
            context.Error(yaml, "a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < yaml.size(); ++i) {
            ok = Codec<float>::Read(yaml[i], context, values[i]) && ok;
        }
        out = {values[0], values[1], values[2], values[3]};
        return ok;
    }
    std::string text;
    if (!ReadScalar(yaml, context, text)) {
        return false;
    }
    if (!Color::Parse(text.c_str(), out)) {
        context.Error(yaml, "'" + text + "' is not a colour (\"#rrggbb\" or \"#rrggbbaa\", quoted)");
        return false;
    }
    return true;
}

bool Codec<SoundName>::Read(const YAML::Node& yaml, LoadContext& context, SoundName& out) {
    std::string text;
    if (!ReadScalar(yaml, context, text)) {
        return false;
    }
    // Stored before the check because IsNone is asked of out, so the name stays even when the read
    // fails. With no exists function set, names go unchecked.
    out.name = text;
    if (!out.IsNone() && SoundName::exists && !SoundName::exists(text)) {
        context.Error(yaml, "no sound '" + text + "'");
        return false;
    }
    return true;
}

void NoteLink(const YAML::Node& raw, LoadContext& context, std::string wanted,
              std::function<bool(Node*)> resolve) {
    YAML::Node yaml = context.Resolve(raw);
    std::string path;
    if (!ReadScalar(yaml, context, path)) {
        return;
    }
    if (path.empty() || path == "~" || path == "null") {
        return;  // an empty link on purpose
    }
    if (!context.links) {
        context.Error(yaml, "links cannot be used here");
        return;
    }
    // resolve is stored here, not called. The path has its parameters filled in already, and the
    // file, line and node it was written for go with it.
    context.links->push_back(
        {path, context.file, LineOf(yaml), Ref<Node>(context.node), std::move(resolve), std::move(wanted)});
}

// Reports nothing itself: false means an unregistered type or an unknown name, and out is then
// untouched.
bool Enums::Lookup(std::type_index type, const std::string& name, int& out) {
    auto& table = Table();
    auto it = table.find(type);
    if (it == table.end()) {
        return false;
    }
    for (auto& [n, v] : it->second) {
        if (n == name) {
            out = v;
            return true;
        }
    }
    return false;
}

// Being a static inside the function, the table is built on first use, even from another file's
// static initialiser.
std::map<std::type_index, std::vector<std::pair<std::string, int>>>& Enums::Table() {
    static std::map<std::type_index, std::vector<std::pair<std::string, int>>> table;
    return table;
}

}  // namespace Tolvo::Engine
