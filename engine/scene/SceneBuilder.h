#pragma once
// Builds nodes from scene and template files. A scene file lists nodes;
// each node names its components by their registered names, with settings:
//
//     nodes:
//       - name: Exit
//         template: kit/exit-door        # assets/kit/exit-door.template.yaml
//         with: {picture: kit/door-red}  # the template's parameters
//         anchor: top-left
//         at: [190, -230]
//         DoorOut: {OpenDoor: DoorCreak, openEvent: Pizzeria/PizzariaManager.ExitToMap}
//
// Unknown keys, dead links and unknown names are reported with file and line.
// Paths in links start at the scene's root unless they begin with "." or "..".

#include "engine/scene/Codec.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace Tolvo::Engine {

class Scene;

/// A parsed template that code can copy at run time.
class Template {
public:
    Template() = default;
    Template(std::string file, const YAML::Node& root) : file(std::move(file)), root(root) {}
    const std::string& File() const { return file; }
    const YAML::Node& Root() const { return root; }
    explicit operator bool() const { return root.IsDefined(); }

private:
    std::string file;
    YAML::Node root;
};

/// A template named in a setting: `explosion: town/splash`, or with
/// parameters for its copies: `{template: boats/part, with: {look: 3}}`.
struct TemplateRef {
    std::string name;
    std::shared_ptr<Template> loaded;
    /// The parameters every copy is made with, resolved where they were read.
    /// Held by pointer: assigning one YAML node to another writes through,
    /// and a list of templates is copied and swapped (shuffled, say).
    std::shared_ptr<const YAML::Node> with;
    explicit operator bool() const { return loaded && *loaded; }
};

template <>
struct Codec<TemplateRef> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, TemplateRef& out);
};

class SceneBuilder {
public:
    /// The folder that asset names are relative to.
    static void SetAssetRoot(std::string root);
    static const std::string& AssetRoot();

    /// Fills a scene from a file. Returns the number of errors reported.
    static int LoadScene(Scene& scene, const std::string& file);
    /// Fills a scene from a scene file read already (ReadSceneFile).
    static int LoadScene(Scene& scene, const std::string& file, const YAML::Node& document);
    /// Builds the nodes of a YAML list under a parent (used by tests too).
    static int BuildNodes(Scene& scene, const YAML::Node& list, const std::string& file, Node* parent);
    /// Makes a copy of a template under a parent; it wakes at once when the
    /// scene runs and the parent is active. Returns nullptr on errors.
    static Node* Instantiate(const TemplateRef& templ, Node* parent, Scene& scene);
    /// Copies a node and its subtree (settings as read, links re-resolved
    /// within the copy). Only nodes built from files can be copied.
    static Node* Clone(const Node& original, Node* parent, Scene& scene);

    /// Loads a template by name ("kit/exit-door"), cached.
    static std::shared_ptr<Template> LoadTemplate(const std::string& name, LoadContext* context,
                                                  const YAML::Node& at);
    /// A scene file as read, once for both uses: its top-level keys other than its nodes are for the
    /// engine's own use (atlases, sound banks, settings), its nodes for LoadScene. Null when it cannot
    /// be read (logged).
    static YAML::Node ReadSceneFile(const std::string& file);
    /// Lets go of the cached templates that nothing built holds (after a scene is built: those of the
    /// scene before are read again when a later scene names them).
    static void ForgetUnusedTemplates();
    static void ClearCache();
};

}  // namespace Tolvo::Engine
