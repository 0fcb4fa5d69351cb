#include "app/ObjectPooler.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Tolvo {

using namespace Engine;

void ObjectPooler::Awake() {
    // A second pool goes with its object at the end of the frame; the first
    // stays the scene's pool.
    if (instance && instance.Get() != this) {
        GetScene().Destroy(GetNode());
    } else {
        instance = Ref<ObjectPooler>(*this);
    }
    parents.clear();
    pooledObjects.clear();
    parents.resize(objects.size());
    pooledObjects.resize(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        Node& group = GetScene().CreateNode(objects[i].name, &GetNode());
        parents[i] = Ref<Node>(group);
        for (int k = 0; k < objects[i].pooledAmount; ++k) {
            if (Node* copy = MakeCopy(i)) {
                copy->SetActive(false);
            }
        }
    }
}

void ObjectPooler::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
    }
}

Node* ObjectPooler::MakeCopy(size_t entry) {
    Node* group = parents[entry].Get();
    Node* copy = SceneBuilder::Instantiate(objects[entry].thisObject, group, GetScene());
    if (copy) {
        pooledObjects[entry].emplace_back(*copy);
    }
    return copy;
}

Node* ObjectPooler::GetPooledObject(const std::string& name) {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].name != name) {
            continue;
        }
        for (auto& copy : pooledObjects[i]) {
            if (copy && !copy->ActiveInHierarchy()) {
                return copy.Get();
            }
        }
        if (!objects[i].isAlowedToGrow) {
            Log::Info("Object cant grow, and not available in pool");
            return nullptr;
        }
        return MakeCopy(i);
    }
    Log::Error("Pooled object name not found " + name);
    return nullptr;
}

void ObjectPooler::ReturnToPool(Node& deactivatedObject, float delay) {
    for (size_t i = 0; i < pooledObjects.size(); ++i) {
        for (auto& copy : pooledObjects[i]) {
            if (copy.Get() == &deactivatedObject) {
                Routines::Start(*this, "Deactivate",
                                Deactivate(Ref<Node>(deactivatedObject), parents[i], delay));
                return;
            }
        }
    }
    Log::Error("Object to deactivate cant be found in pool");
}

Routine ObjectPooler::Deactivate(Ref<Node> deactivatedObject, Ref<Node> parent, float delay) {
    WaitSeconds wait(delay);
    co_await wait;
    Node* object = deactivatedObject.Get();
    Node* group = parent.Get();
    if (object && group) {
        object->SetParent(group, true);
        object->SetLocalPosition({0, 0, 0});
        object->SetActive(false);
    }
}

}  // namespace Tolvo
