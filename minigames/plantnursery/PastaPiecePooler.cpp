#include "minigames/plantnursery/PastaPiecePooler.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

void PastaPiecePooler::Awake() {
    if (!ClaimInstanceQuietly(*this)) {
        return;
    }
    parents.assign(objects.size(), {});
    pooledObjects.assign(objects.size(), {});
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Node& group = GetScene().CreateNode(Enums::Name(objects[i].name), &GetNode());
        group.EnableRect();
        group.SetLocalScale({1, 1, 1});
        parents[i] = Ref<Node>(group);
        for (int n = 0; n < objects[i].pooledAmount; ++n) {
            MakeCopy(i);
        }
    }
}

void PastaPiecePooler::OnDestroy() {
    ReleaseInstance(*this);
}

Node* PastaPiecePooler::MakeCopy(std::size_t entry) {
    Node* group = parents[entry].Get();
    Node* copy = group ? SceneBuilder::Instantiate(objects[entry].thisObject, group, GetScene()) : nullptr;
    if (copy) {
        copy->SetActive(false);
        pooledObjects[entry].emplace_back(*copy);
    }
    return copy;
}

Node* PastaPiecePooler::GetPooledObject(const std::string& name) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (Enums::Name(objects[i].name) != name) {
            continue;
        }
        for (const Ref<Node>& copy : pooledObjects[i]) {
            if (Node* node = copy.Get(); node && !node->ActiveInHierarchy()) {
                return node;
            }
        }
        if (objects[i].isAlowedToGrow) {
            return MakeCopy(i);
        }
        Log::Info("Object cant grow, and not available in pool");
        return nullptr;
    }
    Log::Error("Pooled object name not found " + name);
    return nullptr;
}

std::size_t PastaPiecePooler::PooledCount(PastaType name) const {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].name == name) {
            return pooledObjects[i].size();
        }
    }
    return 0;
}

void PastaPiecePooler::ReturnToPool(Node& deactivatedObject, float delay) {
    for (std::size_t i = 0; i < pooledObjects.size(); ++i) {
        for (const Ref<Node>& copy : pooledObjects[i]) {
            if (copy.Get() == &deactivatedObject) {
                Routines::Start(*this,
                                fmt::format("ReturnToPool{}.{}", deactivatedObject.Id().index,
                                            deactivatedObject.Id().generation),
                                ReturningToPool(copy, i, delay));
                return;
            }
        }
    }
    Log::Error("Object to deactivate cant be found in pool");
}

Routine PastaPiecePooler::ReturningToPool(Ref<Node> object, std::size_t entry, float delay) {
    WaitSeconds wait(delay);
    co_await wait;
    Node* node = object.Get();
    Node* group = parents[entry].Get();
    if (node && group) {
        node->SetParent(group, true);
        node->SetLocalPosition({0, 0, 0});
        node->SetActive(false);
    }
}

}  // namespace Tolvo::Minigames::PlantNursery
