/*
 * Turns a surface's polygons into one world-space NavMesh on Awake, and keeps a list, shared by
 * the surfaces, of those enabled now, which Find searches by name. A disabled surface leaves the
 * list but keeps its mesh.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Tolvo::Engine {

namespace {

std::vector<Ref<NavMeshSurface>>& EnabledSurfaces() {
    static std::vector<Ref<NavMeshSurface>> enabled;
    return enabled;
}

}  // namespace

NavMeshSurface* NavMeshSurface::Find(std::string_view name) {
    std::erase_if(EnabledSurfaces(), [](const Ref<NavMeshSurface>& surface) { return !surface; });
    // Entries stand in the order they were enabled, so of two surfaces with one name the earlier
    // wins.
    for (const Ref<NavMeshSurface>& surface : EnabledSurfaces()) {
        if (surface->surfaceName == name) {
            return surface.Get();
        }
    }
    return nullptr;
}

void NavMeshSurface::Awake() {
    std::vector<glm::vec2> vertices;
    std::vector<std::vector<int>> indices;
    for (const std::vector<glm::vec2>& polygon : polygons) {
        // Each polygon gets vertices of its own, even where corners coincide: two rectangles use
        // indices 0 to 3 and 4 to 7. That is enough, as Build joins sides by place and not by
        // index.
        std::vector<int>& corners = indices.emplace_back();
        for (glm::vec2 point : polygon) {
            corners.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(GetNode().TransformPoint(point));
        }
    }
    mesh = NavMesh::Build(vertices, indices);
    if (mesh == nullptr) {
        Log::Error("{}: the navigation surface '{}' has no map", GetNode().Path(), surfaceName);
    }
}

void NavMeshSurface::OnEnable() {
    EnabledSurfaces().emplace_back(*this);
}

void NavMeshSurface::OnDisable() {
    std::erase_if(EnabledSurfaces(),
                  [this](const Ref<NavMeshSurface>& surface) { return !surface || surface == this; });
}

}  // namespace Tolvo::Engine
