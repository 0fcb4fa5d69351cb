#pragma once
// Which scene is shown. One scene at a time, loaded by name, plus the nodes
// kept across scene changes. A load asked for during a frame happens at the
// end of that frame: every node not kept goes, the new scene is built, its
// nodes are created and enabled in file order, the loaded notice is sent,
// and start runs before the first frame.

#include "engine/scene/Scene.h"

#include <yaml-cpp/yaml.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Tolvo::Engine {

class SceneManager {
public:
    static SceneManager& Get();

    /// Reads the list of scenes ("Name: folder/File.scene.yaml").
    bool RegisterScenes(const std::string& assetRoot, const std::string& indexFile);
    bool HasScene(const std::string& name) const;
    /// Adds one scene by name, its file under the asset folder or anywhere by a full path (for tools).
    void AddScene(const std::string& name, const std::string& file) { files[name] = file; }
    const std::string& AssetRoot() const { return assetRoot; }
    std::vector<std::string> SceneNames() const;

    /// Asks for a scene; it replaces the current one at the end of the frame.
    void LoadScene(const std::string& name);
    /// Replaces the current scene at once; false when it cannot be read.
    bool LoadNow(const std::string& name);
    /// Runs a load that was asked for (the end of the frame).
    void RunPendingLoad();
    bool IsLoadPending() const { return !pending.empty(); }

    Scene* Active() const { return active.get(); }
    Scene& Persistent() { return *persistent; }
    /// Both scenes, the kept nodes first.
    std::vector<Scene*> Scenes() const;
    /// Keeps a top-level node (and everything under it) across scene changes.
    void DontDestroyOnLoad(Node& node);

    /// Told after each scene is built and enabled, before its start steps.
    int AddLoadedListener(Component& owner, std::function<void(Scene&)> listener);
    void RemoveLoadedListener(int handle);

    /// Called before a scene file is built, with its header (the engine
    /// loads the scene's pictures and sounds here), and after the old scene
    /// went (to unload them).
    std::function<void(const std::string& file, const YAML::Node& header)> beforeBuild;
    std::function<void()> afterUnload;

    /// The frame rate the game asks for; 60 unless a scene sets another.
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int rate) { targetFrameRate = rate > 0 ? rate : 60; }

    /// Drops every scene (the end of the run, or a test's reset).
    void Reset();

private:
    SceneManager();

    std::string assetRoot;
    std::map<std::string, std::string> files;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::string pending;
    struct Listener {
        int handle;
        Ref<Component> owner;
        std::function<void(Scene&)> call;
    };
    std::vector<Listener> listeners;
    int nextHandle = 1;
    static inline int targetFrameRate = 60;
};

}  // namespace Tolvo::Engine
