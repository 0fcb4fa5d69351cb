#pragma once
// A map of where vehicles may go, by name: the town's "Roads" for the cars,
// its "Water" for the boats. It is made once, when the node is created, from
// convex polygons given in the node's own space (world units for a node at
// the origin), in either winding; polygons join where they share two corners.
//
//     NavMeshSurface:
//       name: Roads
//       polygons:
//         - [[-10, -1], [10, -1], [10, 1], [-10, 1]]
//         - [[-1, 1], [1, 1], [1, 8], [-1, 8]]

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo::Engine {

class NavMeshSurface : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type) {
        type.Setting("name", &NavMeshSurface::surfaceName).Setting("polygons", &NavMeshSurface::polygons);
    }

    /// The enabled surface of that name, or nullptr.
    static NavMeshSurface* Find(std::string_view name);

    const std::string& SurfaceName() const { return surfaceName; }
    /// The map, or nullptr when its polygons were refused (logged).
    const std::shared_ptr<const NavMesh>& Mesh() const { return mesh; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string surfaceName;
    std::vector<std::vector<glm::vec2>> polygons;
    std::shared_ptr<const NavMesh> mesh;
};

}  // namespace Tolvo::Engine
