#pragma once
// Reading settings from scene files. A Codec<T> turns a YAML value into a T
// and reports what it cannot read with the file and line. Links to nodes and
// components are only noted here and resolved when the whole scene is built.

#include "engine/scene/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"

#include <yaml-cpp/yaml.h>
#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace Tolvo::Engine {

class Node;
class Scene;
class Component;

/// The argument a handler is called with: none, a number, a flag, a text, or
/// the data of an animation-clip event.
struct ClipEventData {
    std::string name;
    std::string clip;
    float time = 0;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};
using HandlerArg = std::variant<std::monostate, int, float, bool, std::string, ClipEventData>;

template <class T>
T ArgAs(const HandlerArg& arg) {
    if constexpr (std::is_same_v<T, float>) {
        if (auto* i = std::get_if<int>(&arg)) {
            return static_cast<float>(*i);
        }
    }
    if constexpr (std::is_enum_v<T>) {
        if (auto* i = std::get_if<int>(&arg)) {
            return static_cast<T>(*i);
        }
        return T{};
    } else {
        if (auto* value = std::get_if<T>(&arg)) {
            return *value;
        }
        return T{};
    }
}

/// A link noted while a scene is read, resolved once every node exists.
struct PendingLink {
    std::string path;
    std::string file;
    int line = 0;
    Ref<Node> from;                             // the node holding the setting
    std::function<bool(Node* target)> resolve;  // false when the target lacks what is needed
    std::string wanted;                         // what the link needs, for the message
};

/// Everything a codec needs while a file is read.
struct LoadContext {
    std::string file;
    Scene* scene = nullptr;
    Node* node = nullptr;
    std::vector<PendingLink>* links = nullptr;
    /// Template parameters in scope, innermost last.
    std::vector<std::map<std::string, YAML::Node>> params;
    int errors = 0;

    void Error(const YAML::Node& at, const std::string& message);
    void Error(int line, const std::string& message);
    /// A scalar with template parameters substituted ("$name" and "${name}").
    std::string Scalar(const YAML::Node& yaml) const;
    /// The node itself, or the parameter it names when it is "$name".
    YAML::Node Resolve(const YAML::Node& yaml) const;
};

int LineOf(const YAML::Node& yaml);

/// Names and values of an enumeration, registered once at start-up.
class Enums {
public:
    template <class E>
    static void Register(std::vector<std::pair<std::string, E>> values) {
        auto& table = Table()[typeid(E)];
        table.clear();
        for (auto& [name, value] : values) {
            table.emplace_back(name, static_cast<int>(value));
        }
    }
    /// Members named by a prefix and their number, counted from 1 for the
    /// value 0: "Topping1" to "Topping9".
    template <class E>
    static std::vector<std::pair<std::string, E>> Numbered(const std::string& prefix, int count) {
        std::vector<std::pair<std::string, E>> values;
        values.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            values.emplace_back(prefix + std::to_string(i + 1), static_cast<E>(i));
        }
        return values;
    }
    template <class E>
    static std::string Name(E value) {
        for (auto& [name, v] : Table()[typeid(E)]) {
            if (v == static_cast<int>(value)) {
                return name;
            }
        }
        return std::to_string(static_cast<int>(value));
    }
    static bool Lookup(std::type_index type, const std::string& name, int& out);
    static bool Known(std::type_index type) { return Table().count(type) != 0; }

private:
    static std::map<std::type_index, std::vector<std::pair<std::string, int>>>& Table();
};

/// A sound group's name in a setting. "[None]" plays nothing.
struct SoundName {
    std::string name = "[None]";
    SoundName() = default;
    SoundName(const char* text) : name(text) {}
    SoundName(std::string text) : name(std::move(text)) {}
    operator const std::string&() const { return name; }
    operator std::string_view() const { return name; }
    bool IsNone() const { return name.empty() || name == "[None]"; }
    /// Set by the sound system: whether a group of that name exists.
    static inline std::function<bool(const std::string&)> exists;
};

template <class T, class Enable = void>
struct Codec;

bool ReadScalar(const YAML::Node& yaml, LoadContext& context, std::string& out);

template <>
struct Codec<std::string> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, std::string& out) {
        return ReadScalar(yaml, context, out);
    }
};
template <>
struct Codec<bool> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, bool& out);
};
template <>
struct Codec<int> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, int& out);
};
template <>
struct Codec<float> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, float& out);
};
template <>
struct Codec<double> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, double& out) {
        float f = static_cast<float>(out);
        bool ok = Codec<float>::Read(yaml, context, f);
        out = f;
        return ok;
    }
};
template <>
struct Codec<glm::vec2> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, glm::vec2& out);
};
template <>
struct Codec<glm::vec3> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, glm::vec3& out);
};
template <>
struct Codec<glm::vec4> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, glm::vec4& out);
};
template <>
struct Codec<Color> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, Color& out);
};
template <>
struct Codec<SoundName> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, SoundName& out);
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const YAML::Node& raw, LoadContext& context, E& out) {
        YAML::Node yaml = context.Resolve(raw);
        std::string text;
        if (!ReadScalar(yaml, context, text)) {
            return false;
        }
        int value = 0;
        if (Enums::Lookup(typeid(E), text, value)) {
            out = static_cast<E>(value);
            return true;
        }
        try {
            size_t used = 0;
            value = std::stoi(text, &used);
            if (used == text.size()) {
                out = static_cast<E>(value);
                return true;
            }
        } catch (const std::exception&) {
        }
        context.Error(yaml, "unknown value '" + text + "'");
        return false;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static bool Read(const YAML::Node& raw, LoadContext& context, std::vector<T>& out) {
        YAML::Node yaml = context.Resolve(raw);
        if (!yaml.IsSequence()) {
            context.Error(yaml, "a list is needed here");
            return false;
        }
        out.clear();
        out.resize(yaml.size());
        bool ok = true;
        for (size_t i = 0; i < yaml.size(); ++i) {
            ok = Codec<T>::Read(yaml[i], context, out[i]) && ok;
        }
        return ok;
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static bool Read(const YAML::Node& raw, LoadContext& context, std::array<T, N>& out) {
        YAML::Node yaml = context.Resolve(raw);
        if (!yaml.IsSequence() || yaml.size() != N) {
            context.Error(yaml, "a list of " + std::to_string(N) + " is needed here");
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < N; ++i) {
            ok = Codec<T>::Read(yaml[i], context, out[i]) && ok;
        }
        return ok;
    }
};

/// Notes a link by path; `resolve` sets the target once the scene is built.
void NoteLink(const YAML::Node& yaml, LoadContext& context, std::string wanted,
              std::function<bool(Node*)> resolve);

template <class T>
struct Codec<Ref<T>> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, Ref<T>& out) {
        Ref<T>* target = &out;
        if constexpr (std::is_same_v<T, Node>) {
            NoteLink(yaml, context, "a node", [target](Node* node) {
                *target = Ref<Node>(node);
                return true;
            });
        } else {
            NoteLink(yaml, context, typeid(T).name(), [target](Node* node) {
                T* found = node->template GetComponent<T>();
                *target = Ref<T>(found);
                return found != nullptr;
            });
        }
        return true;
    }
};

/// A plain struct read field by field, such as a pool entry:
///     static void Describe(Fields<PooledObject>& fields) { fields("name", &PooledObject::name); }
template <class S>
class Fields {
public:
    template <class F>
    Fields& operator()(const char* name, F S::*member) {
        entries.push_back({name, [member](S& s, const YAML::Node& yaml, LoadContext& context) {
                               return Codec<F>::Read(yaml, context, s.*member);
                           }});
        return *this;
    }
    struct Entry {
        std::string name;
        std::function<bool(S&, const YAML::Node&, LoadContext&)> read;
    };
    std::vector<Entry> entries;
};

template <class S>
    struct Codec < S,
    std::enable_if_t < std::is_class_v<S>&& requires(Fields<S>& f) {
    S::Describe(f);
} >> {static bool Read(const YAML::Node& raw, LoadContext& context,
                       S& out){YAML::Node yaml = context.Resolve(raw);
if (!yaml.IsMap()) {
    context.Error(yaml, "a map is needed here");
    return false;
}
static Fields<S> fields = [] {
    Fields<S> f;
    S::Describe(f);
    return f;
}();
bool ok = true;
for (auto it = yaml.begin(); it != yaml.end(); ++it) {
    std::string key = it->first.as<std::string>();
    bool found = false;
    for (auto& entry : fields.entries) {
        if (entry.name == key) {
            ok = entry.read(out, it->second, context) && ok;
            found = true;
        }
    }
    if (!found) {
        context.Error(it->first, "unknown key '" + key + "'");
        ok = false;
    }
}
return ok;
}  // namespace Tolvo::Engine
}
;

}  // namespace Tolvo::Engine
