/*
 * Turns YAML node lists into live nodes of a Scene. Builder walks a list, makes each node, applies
 * its own keys and then its components, and goes on into its children; a node that names a
 * template is built from the template's body first and then overlaid with the keys of the
 * instance. Links to other nodes are only collected on the way, so ResolveLinks has to run once
 * the whole tree stands. Scene files are built straight into their scene, while run-time copies
 * pass through a staging scene in BuildInto. Parsed templates are shared through one cache keyed
 * by name.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Types.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>

namespace Tolvo::Engine {

/// The YAML a node was built from, with the template parameters in scope.
struct NodeSource {
    // A YAML::Node is a handle on shared data, so holding it keeps the parsed data alive after
    // loading, and Clone can build from it again.
    YAML::Node yaml;
    std::string file;
    // The scopes as they stood when the node was built. BuildEach pushes one more scope for each
    // entry; BuildFromTemplate swaps the whole list for the template's single scope.
    std::vector<std::map<std::string, YAML::Node>> params;
};

namespace {

std::string assetRoot = "assets";
std::map<std::string, std::shared_ptr<Template>> templateCache;

// ApplyComponents skips these keys and takes any other key for a component's type name. A new node
// key must be added here as well as read, or it is reported as an unknown component; a component
// type with one of these names could not be placed.
const std::vector<std::string> nodeKeys = {
    "name",   "template",  "with",      "active", "at",   "z",    "rotation", "scale",
    "anchor", "anchorMin", "anchorMax", "pivot",  "size", "rect", "children", "each"};

bool IsNodeKey(const std::string& key) {
    for (auto& k : nodeKeys) {
        if (k == key) {
            return true;
        }
    }
    return false;
}

// Anchors are fractions of the parent's rectangle, with (0, 0) at the bottom left. Equal min and
// max pin the node to a point; an axis on which they differ stretches with the parent, so
// "stretch-top", from (0, 1) to (1, 1), stretches in x only.
struct AnchorPreset {
    const char* name;
    glm::vec2 min;
    glm::vec2 max;
};

const AnchorPreset anchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-center", {0.5f, 0}, {0.5f, 1}},
};

// The state of one build. The context points at this object's own list of links, so a Builder must
// stay where it was constructed and not be copied.
class Builder {
public:
    Builder(Scene& target, std::string file) : scene(&target) {
        context.file = std::move(file);
        context.scene = scene;
        context.links = &links;
    }

    // A missing or empty list is fine and builds nothing, which lets callers pass yaml["children"]
    // without looking first. Anything else that is not a sequence is an error.
    void BuildList(const YAML::Node& raw, Node* parent) {
        YAML::Node list = context.Resolve(raw);
        if (!list.IsDefined() || list.IsNull()) {
            return;
        }
        if (!list.IsSequence()) {
            context.Error(list, "a list of nodes is needed here");
            return;
        }
        for (auto item : list) {
            BuildEach(item, parent);
        }
    }

    // Builds one list item, or with 'each' one node per parameter map: three maps give three
    // sibling nodes from the same YAML, and an empty list gives none. An entry that is not a map
    // is reported and skipped, and the others are still built.
    void BuildEach(const YAML::Node& raw, Node* parent) {
        YAML::Node yaml = context.Resolve(raw);
        if (!yaml.IsMap()) {
            context.Error(yaml, "a node is a map of keys");
            return;
        }
        if (YAML::Node each = yaml["each"]) {
            YAML::Node values = context.Resolve(each);
            if (!values.IsSequence()) {
                context.Error(each, "'each' takes a list of parameter maps");
                return;
            }
            for (auto entry : values) {
                std::map<std::string, YAML::Node> scope;
                if (!entry.IsMap()) {
                    context.Error(entry, "each entry of 'each' is a map of parameters");
                    continue;
                }
                for (auto it = entry.begin(); it != entry.end(); ++it) {
                    scope[it->first.as<std::string>()] = it->second;
                }
                // The scope must be in place for the whole of Build, children included, and gone
                // before the next entry, or that entry would see the values of this one.
                context.params.push_back(scope);
                Build(yaml, parent);
                context.params.pop_back();
            }
            return;
        }
        Build(yaml, parent);
    }

    // Builds one node with its subtree and returns it, or nullptr when its template cannot be had.
    // It does not look at 'each', so Clone, which comes here directly with the saved scopes, makes
    // one copy and not the whole row.
    Node* Build(const YAML::Node& yaml, Node* parent) {
        auto source = std::make_shared<NodeSource>(NodeSource{yaml, context.file, context.params});
        Node* node = nullptr;
        if (YAML::Node t = yaml["template"]) {
            std::string name = context.Scalar(t);
            auto templ = SceneBuilder::LoadTemplate(name, &context, t);
            if (!templ) {
                return nullptr;
            }
            node = BuildFromTemplate(*templ, yaml, parent);
        } else {
            node = MakeNode(yaml, parent);
            ApplyNodeKeys(*node, yaml);
            ApplyComponents(*node, yaml);
            BuildList(yaml["children"], node);
        }
        if (node) {
            // With a template that is itself based on a template, the inner Build has set a source
            // already. The outer one replaces it here, so a clone repeats the outermost instance
            // with all its overrides.
            node->SetSource(source);
        }
        return node;
    }

    // Collects the parameters (defaults, then the instance's 'with'), builds the template's body
    // with them, then lays the instance's keys, components and children over the result. The
    // caller must hold the template for the whole call, as Build does with its shared pointer.
    Node* BuildFromTemplate(const Template& templ, const YAML::Node& instance, Node* parent) {
        YAML::Node root = templ.Root();
        std::map<std::string, YAML::Node> scope;
        if (YAML::Node defaults = root["params"]) {
            for (auto it = defaults.begin(); it != defaults.end(); ++it) {
                // Never assign one YAML node to another: that writes through
                // into the cached template.
                scope.emplace(it->first.as<std::string>(), it->second);
            }
        }
        if (YAML::Node with = context.Resolve(instance["with"])) {
            if (!with.IsMap()) {
                context.Error(with, "'with' takes a map of parameters");
            } else {
                for (auto it = with.begin(); it != with.end(); ++it) {
                    std::string key = it->first.as<std::string>();
                    if (!root["params"] || !root["params"][key]) {
                        context.Error(it->first, "the template has no parameter '" + key + "'");
                    }
                    // Resolve now: the value belongs to the outer scope.
                    YAML::Node value = context.Resolve(it->second);
                    if (value.IsScalar()) {
                        // reset points this handle at a new node. Plain assignment would write the
                        // text into the document that the value was read from.
                        value.reset(YAML::Node(context.Scalar(value)));
                    }
                    // emplace leaves an existing key alone, so the default has to go first. If the
                    // default is look: 1 and the instance says look: 3, this copy gets 3 and the
                    // cached template still says 1 for the next.
                    scope.erase(key);
                    scope.emplace(key, value);
                }
            }
        }
        YAML::Node body = root["node"];
        if (!body || !body.IsMap()) {
            context.Error(instance, "template " + templ.File() + " has no 'node'");
            return nullptr;
        }
        std::string outerFile = context.file;
        auto outerParams = context.params;
        context.file = templ.File();
        // The body sees its own parameters only, not those around the instance; what it needs from
        // outside must come through 'with'. File and scopes are put back before the instance's own
        // keys are read, since those belong to the outer file.
        context.params = {scope};
        Node* node = nullptr;
        // A body may name a further template. Build then handles the whole body, its keys and
        // children too, so they must not be applied a second time here.
        if (body["template"]) {
            node = Build(body, parent);
        } else {
            node = MakeNode(body, parent);
            ApplyNodeKeys(*node, body);
            ApplyComponents(*node, body);
            BuildList(body["children"], node);
        }
        context.file = outerFile;
        context.params = outerParams;
        if (!node) {
            return nullptr;
        }
        // The instance's own keys go over the template's.
        if (YAML::Node name = instance["name"]) {
            node->SetName(context.Scalar(name));
        }
        ApplyNodeKeys(*node, instance);
        ApplyComponents(*node, instance);
        BuildList(instance["children"], node);
        return node;
    }

    // Under a parent with a rectangle the new node gets one too, even when it has no layout keys.
    // Without a 'name' it is called "Node".
    Node* MakeNode(const YAML::Node& yaml, Node* parent) {
        std::string name = yaml["name"] ? context.Scalar(yaml["name"]) : std::string("Node");
        Node& node = scene->CreateNode(name, parent);
        if (parent && parent->HasRect()) {
            node.EnableRect();
        }
        context.node = &node;
        return &node;
    }

    void ApplyNodeKeys(Node& node, const YAML::Node& yaml) {
        // Building children in between leaves the context on the last of them, so it is set again
        // for each pass over a node.
        context.node = &node;
        // Only the presence of a key counts here, not its value. Canvas is a component, yet it
        // needs a rectangle as well, and the rectangle has to exist before the layout below is
        // filled in.
        bool rectKey = yaml["anchor"] || yaml["anchorMin"] || yaml["anchorMax"] || yaml["pivot"] ||
                       yaml["size"] || yaml["rect"] || yaml["Canvas"];
        if (rectKey) {
            node.EnableRect();
        }
        RectLayout& layout = node.Layout();
        if (YAML::Node anchor = yaml["anchor"]) {
            std::string preset = context.Scalar(anchor);
            bool found = false;
            for (auto& p : anchorPresets) {
                if (preset == p.name) {
                    layout.anchorMin = p.min;
                    layout.anchorMax = p.max;
                    // A point anchor brings its pivot along: "top-left" sets anchors and pivot to
                    // (0, 1), so the node hangs by its own top left corner. A 'pivot' in the same
                    // map prevents that.
                    if (!yaml["pivot"] && p.min == p.max) {
                        layout.pivot = p.min;
                    }
                    // sizeDelta is what is added to the stretched size: 0 fills the parent on a
                    // stretched axis, and 100 is the default on the other, so "stretch-top" gives
                    // (0, 100). Only this map's 'size' is looked at: an instance that sets a
                    // stretching anchor without a size resets the size its template gave.
                    if (p.min != p.max && !yaml["size"]) {
                        layout.sizeDelta = {0, 0};
                        glm::vec2 stretch = p.max - p.min;
                        if (stretch.x == 0) {
                            layout.sizeDelta.x = 100;
                        }
                        if (stretch.y == 0) {
                            layout.sizeDelta.y = 100;
                        }
                    }
                    found = true;
                }
            }
            if (!found) {
                context.Error(anchor, "unknown anchor '" + preset + "'");
            }
        }
        // Single keys come after the preset and win over it, so 'anchor' can be combined with,
        // say, its own 'anchorMax'.
        if (YAML::Node v = yaml["anchorMin"]) {
            Codec<glm::vec2>::Read(v, context, layout.anchorMin);
        }
        if (YAML::Node v = yaml["anchorMax"]) {
            Codec<glm::vec2>::Read(v, context, layout.anchorMax);
        }
        if (YAML::Node v = yaml["pivot"]) {
            Codec<glm::vec2>::Read(v, context, layout.pivot);
        }
        if (YAML::Node v = yaml["size"]) {
            Codec<glm::vec2>::Read(v, context, layout.sizeDelta);
        }
        if (YAML::Node v = yaml["at"]) {
            glm::vec3 at{0};
            if (Codec<glm::vec3>::Read(v, context, at)) {
                // With a rectangle, x and y are an offset from the anchors and only z is set on
                // the node directly; otherwise all three are the local position.
                if (node.HasRect()) {
                    layout.anchoredPosition = glm::vec2(at);
                    node.SetZ(at.z);
                } else {
                    node.SetLocalPosition(at);
                }
            }
        }
        // Read after 'at', so 'z' wins over a third number there: at: [1, 2, 3] with z: 5 ends at
        // depth 5.
        if (YAML::Node v = yaml["z"]) {
            float z = 0;
            if (Codec<float>::Read(v, context, z)) {
                glm::vec3 p = node.LocalPosition();
                p.z = z;
                node.SetLocalPosition(p);
            }
        }
        if (YAML::Node v = yaml["rotation"]) {
            float degrees = 0;
            if (Codec<float>::Read(v, context, degrees)) {
                node.SetLocalEulerAngles({0, 0, degrees});
            }
        }
        if (YAML::Node v = yaml["scale"]) {
            glm::vec3 scale{1};
            YAML::Node r = context.Resolve(v);
            // Two numbers leave the depth unscaled: [2, 3] becomes (2, 3, 1).
            if (r.IsSequence() && r.size() == 2) {
                glm::vec2 s2{1};
                Codec<glm::vec2>::Read(r, context, s2);
                scale = {s2, 1};
            } else {
                Codec<glm::vec3>::Read(r, context, scale);
            }
            node.SetLocalScale(scale);
        }
        if (YAML::Node v = yaml["active"]) {
            bool active = true;
            if (Codec<bool>::Read(v, context, active)) {
                node.SetActive(active);
            }
        }
    }

    // Adds or updates the components named in a map. A mistake in one key or setting is reported
    // and the rest are still applied.
    void ApplyComponents(Node& node, const YAML::Node& yaml) {
        context.node = &node;
        for (auto it = yaml.begin(); it != yaml.end(); ++it) {
            std::string key = it->first.as<std::string>();
            if (IsNodeKey(key)) {
                continue;
            }
            const TypeInfo* info = Types::Find(key);
            if (!info) {
                context.Error(it->first, "unknown key or component '" + key + "'");
                continue;
            }
            Component* component = nullptr;
            // A component of exactly this type is reused, which is how an instance changes single
            // settings of a template's component and keeps the others. It also means that one map
            // cannot add a second component of the same type; if the node has several, the last is
            // changed.
            for (auto& existing : node.Components()) {
                if (existing->GetType() == info) {
                    component = existing.get();
                }
            }
            if (!component) {
                if (!info->make) {
                    context.Error(it->first, key + " is abstract and cannot be placed");
                    continue;
                }
                component = &node.AddComponent(Types::Make(*info));
            }
            YAML::Node settings = context.Resolve(it->second);
            // A bare "Name:" without settings is valid and leaves the component as it is.
            if (settings.IsNull()) {
                continue;
            }
            if (!settings.IsMap()) {
                context.Error(it->second, key + " takes a map of settings");
                continue;
            }
            for (auto s = settings.begin(); s != settings.end(); ++s) {
                std::string name = s->first.as<std::string>();
                // A type that declares a setting called 'enabled' itself gets the value through
                // that setting instead.
                if (name == "enabled" && !info->FindSetting(name)) {
                    // Every component can start switched off.
                    bool enabled = true;
                    if (Codec<bool>::Read(s->second, context, enabled)) {
                        component->SetEnabled(enabled);
                    }
                    continue;
                }
                const SettingInfo* setting = info->FindSetting(name);
                if (!setting) {
                    context.Error(s->first, fmt::format("{} has no setting '{}'", key, name));
                    continue;
                }
                setting->read(*component, s->second, context);
            }
        }
    }

    // Looks up the targets of all collected links. It runs after the build because a link may
    // point to a node further down the file. A dead link is logged and counted, and the others are
    // still resolved.
    void ResolveLinks() {
        for (auto& link : links) {
            Node* from = link.from.Get();
            Node* target = nullptr;
            std::string path = link.path;
            // "." and ".." count only as whole path steps: "../Door" starts at the node holding
            // the link, while a name such as ".Door" is looked up from the root.
            bool relative =
                path == "." || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0 || path == "..";
            if (relative && from) {
                target = from->FindChild(path);
            } else {
                target = scene->Find(path);
            }
            if (!target) {
                ++context.errors;
                Log::Error("{}:{}: no node '{}'", link.file, link.line, link.path);
                continue;
            }
            if (!link.resolve(target)) {
                ++context.errors;
                Log::Error("{}:{}: '{}' has no {}", link.file, link.line, link.path, link.wanted);
            }
        }
        links.clear();
    }

    LoadContext context;
    Scene* scene;
    std::vector<PendingLink> links;
};

// Logs a syntax error or an unreadable file and gives back an empty node. With a context, an
// unreadable file is reported at the place that named it.
YAML::Node ParseFile(const std::string& path, LoadContext* context, const YAML::Node& at) {
    try {
        return YAML::LoadFile(path);
    } catch (const YAML::ParserException& error) {
        // yaml-cpp counts lines from 0.
        Log::Error("{}:{}: {}", path, error.mark.line + 1, error.msg);
    } catch (const YAML::BadFile&) {
        if (context) {
            context->Error(at, "cannot read " + path);
        } else {
            Log::Error("{}: cannot read the file", path);
        }
    }
    return {};
}

}  // namespace

void SceneBuilder::SetAssetRoot(std::string root) {
    assetRoot = std::move(root);
    // The cache is keyed by name, not path, so entries read under the old root would answer for
    // files under the new one. A TemplateRef that holds a template keeps it all the same.
    templateCache.clear();
}

const std::string& SceneBuilder::AssetRoot() {
    return assetRoot;
}

void SceneBuilder::ClearCache() {
    templateCache.clear();
}

// The name "kit/exit-door" under the root "assets" becomes "assets/kit/exit-door.template.yaml". A
// missing file is not remembered, so each request looks for it again. The context may be null, in
// which case errors go to the log without the place that asked.
std::shared_ptr<Template> SceneBuilder::LoadTemplate(const std::string& name, LoadContext* context,
                                                     const YAML::Node& at) {
    if (auto it = templateCache.find(name); it != templateCache.end()) {
        return it->second;
    }
    std::string path = assetRoot + "/" + name + ".template.yaml";
    if (!std::filesystem::exists(path)) {
        if (context) {
            context->Error(at, "no template '" + name + "' (" + path + ")");
        } else {
            Log::Error("no template '{}' ({})", name, path);
        }
        return nullptr;
    }
    YAML::Node root = ParseFile(path, context, at);
    if (!root) {
        return nullptr;
    }
    auto templ = std::make_shared<Template>(path, root);
    templateCache[name] = templ;
    return templ;
}

YAML::Node SceneBuilder::ReadSceneFile(const std::string& file) {
    // Read anew each time rather than kept: a parsed file takes many times its size in memory, and
    // the nodes built from it hold what they need of it.
    return ParseFile(file, nullptr, {});
}

void SceneBuilder::ForgetUnusedTemplates() {
    // A count of 1 means that only the cache holds the template. Nodes built from one keep its
    // name in their source, not the template itself, so cloning them later may read the file
    // again.
    std::erase_if(templateCache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

int SceneBuilder::LoadScene(Scene& scene, const std::string& file) {
    return LoadScene(scene, file, ParseFile(file, nullptr, {}));
}

int SceneBuilder::LoadScene(Scene& scene, const std::string& file, const YAML::Node& document) {
    if (!document) {
        return 1;
    }
    return BuildNodes(scene, document["nodes"], file, nullptr);
}

// Links are resolved once for the whole list, so nodes in it can refer to each other in either
// direction.
int SceneBuilder::BuildNodes(Scene& scene, const YAML::Node& list, const std::string& file, Node* parent) {
    Builder builder(scene, file);
    builder.BuildList(list, parent);
    builder.ResolveLinks();
    return builder.context.errors;
}

namespace {

/// Builds nodes in a staging scene, moves them into the target scene, and
/// only then resolves links and wakes them, so that nothing runs half-made.
Node* BuildInto(Scene& scene, Node* parent, const std::string& file,
                const std::vector<std::map<std::string, YAML::Node>>& params, const YAML::Node& yaml) {
    Scene staging("staging");
    Builder builder(staging, file);
    builder.context.params = params;
    Node* made = builder.Build(yaml, nullptr);
    if (!made) {
        return nullptr;
    }
    // The last argument keeps Adopt from waking the node: its links are still unresolved, and
    // components would start with empty references.
    Node& placed = scene.Adopt(staging.Detach(*made), parent, -1, false);
    // Paths from the root must now be looked up in the target scene; the staging scene has just
    // lost the node.
    builder.scene = &scene;
    builder.ResolveLinks();
    // Does the waking held back above. In a scene that is not running yet, or under an inactive
    // parent, the node stays asleep for now.
    if (scene.IsRunning() && placed.ActiveInHierarchy()) {
        scene.OnNodeActivated(placed);
    }
    return &placed;
}

}  // namespace

// Writes the small YAML map that a file would contain for such an instance and builds that, so
// copies made by code and by files take the same path. The scopes are empty because the values in
// 'with' were resolved when the reference was read.
Node* SceneBuilder::Instantiate(const TemplateRef& templ, Node* parent, Scene& scene) {
    if (!templ) {
        Log::Error("no template to copy ({})", templ.name);
        return nullptr;
    }
    YAML::Node instance;
    instance["template"] = templ.name;
    if (templ.with) {
        instance["with"] = YAML::Clone(*templ.with);
    }
    return BuildInto(scene, parent, templ.loaded->File(), {}, instance);
}

// Builds the node again from its YAML, so changes made at run time are not carried over, apart
// from the name. Links beginning with "." or ".." land inside or near the copy; paths from the
// root are searched in the whole target scene and may lead to the original's nodes.
Node* SceneBuilder::Clone(const Node& original, Node* parent, Scene& scene) {
    const auto& source = original.Source();
    if (!source) {
        Log::Error("{} was not read from a file and cannot be copied", original.Path());
        return nullptr;
    }
    Node* copy = BuildInto(scene, parent, source->file, source->params, source->yaml);
    if (copy) {
        copy->SetName(original.Name());
    }
    return copy;
}

// Takes a plain name or a map with 'template' and 'with'. The template is loaded at once, so a
// wrong name is reported with the file that contains it, and the reference keeps it through
// ForgetUnusedTemplates.
bool Codec<TemplateRef>::Read(const YAML::Node& raw, LoadContext& context, TemplateRef& out) {
    YAML::Node yaml = context.Resolve(raw);
    if (yaml.IsMap()) {
        // The values belong to the scope they were written in: resolve them now.
        YAML::Node params(YAML::NodeType::Map);
        if (YAML::Node with = context.Resolve(yaml["with"])) {
            if (!with.IsMap()) {
                context.Error(with, "'with' takes a map of parameters");
                return false;
            }
            for (auto it = with.begin(); it != with.end(); ++it) {
                // Cloned so that the stored parameters share nothing with the document, and the
                // reset below cannot reach it either.
                YAML::Node value = YAML::Clone(context.Resolve(it->second));
                if (value.IsScalar()) {
                    value.reset(YAML::Node(context.Scalar(value)));
                }
                params[it->first.as<std::string>()] = value;
            }
        }
        out.with = std::make_shared<const YAML::Node>(params);
        if (!ReadScalar(yaml["template"], context, out.name)) {
            return false;
        }
        out.loaded = SceneBuilder::LoadTemplate(out.name, &context, yaml);
        return out.loaded != nullptr;
    }
    if (!ReadScalar(yaml, context, out.name)) {
        return false;
    }
    out.loaded = SceneBuilder::LoadTemplate(out.name, &context, yaml);
    return out.loaded != nullptr;
}

}  // namespace Tolvo::Engine
