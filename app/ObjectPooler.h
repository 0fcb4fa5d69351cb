#pragma once
// A scene's store of hidden copies of templates, so that short effects (the
// water splash of a dropped thing) are shown and put away without being made
// and destroyed each time. Reached through ObjectPooler::Instance().

#include "app/PoolerBase.h"
#include "app/SceneInstance.h"

#include <string>
#include <vector>

namespace Tolvo {

class ObjectPooler : public PoolerBase, public SceneInstance<ObjectPooler> {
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

    ObjectPooler() : PoolerBase("Object cant grow, and not available in pool") {}

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<PooledObject> objects;
};

}  // namespace Tolvo
