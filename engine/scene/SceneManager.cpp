/*
 * Keeps a table of scene names and files, and swaps the active scene while a second, persistent
 * scene lives on beside it. LoadScene only records a name; RunPendingLoad later hands it to
 * LoadNow, which drops the old scene, builds and wakes the new one, then tells the listeners.
 * Names must be in the table before a load, because unknown ones are logged and refused.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneBuilder.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>

namespace Tolvo::Engine {

SceneManager& SceneManager::Get() {
    static SceneManager manager;
    return manager;
}

SceneManager::SceneManager() : persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    persistent->Wake();
}

// The scene table, the asset root and the hooks stay as they are. nextHandle goes on counting, so
// a handle from before the reset cannot remove a later listener.
void SceneManager::Reset() {
    active.reset();
    persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent->Wake();
    pending.clear();
    listeners.clear();
}

bool SceneManager::RegisterScenes(const std::string& root, const std::string& indexFile) {
    assetRoot = root;
    SceneBuilder::SetAssetRoot(root);
    std::string path = root + "/" + indexFile;
    try {
        YAML::Node index = YAML::LoadFile(path);
        for (auto it = index.begin(); it != index.end(); ++it) {
            // A name already in the table gets the new path.
            files[it->first.as<std::string>()] = it->second.as<std::string>();
        }
    } catch (const std::exception& error) {
        Log::Error("{}: {}", path, error.what());
        return false;
    }
    return true;
}

bool SceneManager::HasScene(const std::string& name) const {
    return files.count(name) != 0;
}

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> names;
    for (auto& [name, file] : files) {
        names.push_back(name);
    }
    return names;
}

// The second entry is null while no scene is active.
std::vector<Scene*> SceneManager::Scenes() const {
    return {persistent.get(), active.get()};
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("no scene '{}'", name);
        return;
    }
    // A second request before the load runs replaces the first, so the last one wins.
    pending = name;
}

void SceneManager::RunPendingLoad() {
    if (pending.empty()) {
        return;
    }
    std::string name = pending;
    // Cleared before the load, so that a scene asked for while loading stays pending for the next
    // call.
    pending.clear();
    LoadNow(name);
}

void SceneManager::DontDestroyOnLoad(Node& node) {
    Node* top = &node;
    // Stops one level below the root: for root/Menu/Button, Button climbs to Menu, whose parent
    // has no parent itself.
    while (top->Parent() && top->Parent()->Parent()) {
        top = top->Parent();
    }
    if (top->GetScene() == persistent.get()) {
        return;
    }
    Scene* from = top->GetScene();
    persistent->Adopt(from->Detach(*top), nullptr, -1, false);
}

bool SceneManager::LoadNow(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) {
        Log::Error("no scene '{}'", name);
        return false;
    }
    std::string file =
        std::filesystem::path(it->second).is_absolute() ? it->second : assetRoot + "/" + it->second;
    if (!std::filesystem::exists(file)) {
        Log::Error("no scene file {}", file);
        return false;
    }
    // The old scene goes before the hook runs and before the new file is read, so afterUnload sees
    // it already gone.
    active.reset();
    persistent->FlushDestroyed();
    if (afterUnload) {
        afterUnload();
    }
    YAML::Node document = SceneBuilder::ReadSceneFile(file);
    if (!document) {
        return false;
    }
    if (beforeBuild) {
        beforeBuild(file, document);
    }
    active = std::make_unique<Scene>(name);
    SceneBuilder::LoadScene(*active, file, document);
    SceneBuilder::ForgetUnusedTemplates();
    active->Wake();
    std::erase_if(listeners, [](const Listener& l) { return !l.owner; });
    // A listener may add or remove listeners while it runs, so the loop walks a copy; one added
    // now first hears of the next load.
    auto listenersNow = listeners;
    for (auto& listener : listenersNow) {
        if (Component* owner = listener.owner.Get()) {
            Scene::Guard(*owner, "OnSceneLoaded", [&] { listener.call(*active); });
        }
    }
    return true;
}

int SceneManager::AddLoadedListener(Component& owner, std::function<void(Scene&)> listener) {
    int handle = nextHandle++;
    listeners.push_back({handle, Ref<Component>(owner), std::move(listener)});
    return handle;
}

void SceneManager::RemoveLoadedListener(int handle) {
    std::erase_if(listeners, [handle](const Listener& l) { return l.handle == handle; });
}

}  // namespace Tolvo::Engine
