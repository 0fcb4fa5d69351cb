#pragma once
// A scene's store of hidden copies of templates, so that short effects (the
// water splash of a dropped thing) are shown and put away without being made
// and destroyed each time. Reached through ObjectPooler::Instance().

#include "engine/scene/Routines.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"

#include <string>
#include <vector>

namespace Tolvo {

class ObjectPooler : public Engine::Component {
public:
    /// One pool, set in the scene.
    struct PooledObject {
        Engine::TemplateRef thisObject;
        std::string name;
        int pooledAmount = 0;
        bool isAlowedToGrow = false;

        static void Describe(Engine::Fields<PooledObject>& fields) {
            fields("thisObject", &PooledObject::thisObject)("name", &PooledObject::name)(
                "pooledAmount", &PooledObject::pooledAmount)("isAlowedToGrow", &PooledObject::isAlowedToGrow);
        }
    };

    static void Describe(Engine::Type<ObjectPooler>& type) {
        type.Setting("objects", &ObjectPooler::objects);
    }

    static ObjectPooler* Instance() { return instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    /// A free copy of the named pool (still inactive), or nullptr.
    Engine::Node* GetPooledObject(const std::string& name);
    /// Puts a copy back after a delay in seconds.
    void ReturnToPool(Engine::Node& deactivatedObject, float delay);

    const std::vector<std::vector<Engine::Ref<Engine::Node>>>& PooledObjects() const { return pooledObjects; }

private:
    Engine::Routine Deactivate(Engine::Ref<Engine::Node> deactivatedObject, Engine::Ref<Engine::Node> parent,
                               float delay);
    Engine::Node* MakeCopy(size_t entry);

    static inline Engine::Ref<ObjectPooler> instance;
    std::vector<PooledObject> objects;
    std::vector<Engine::Ref<Engine::Node>> parents;
    std::vector<std::vector<Engine::Ref<Engine::Node>>> pooledObjects;
};

}  // namespace Tolvo
