/*
 * Keeps ready-made copies of templates, grouped by pool name. The vectors pools, parents and
 * pooledObjects run in parallel: one index gives a pool's settings, its group node and its copies.
 * MakePools fills them before a copy can be had; a copy counts as free while it is inactive, so
 * GetPooledObject looks for a hidden one and ReturnToPool hides it again after a delay.
 */
#include "app/PoolerBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Tolvo {

using namespace Engine;

void PoolerBase::MakePools(std::vector<Entry> entries) {
    pools = std::move(entries);
    parents.assign(pools.size(), {});
    pooledObjects.assign(pools.size(), {});
    for (std::size_t i = 0; i < pools.size(); ++i) {
        Node& group = GetScene().CreateNode(pools[i].name, &GetNode());
        group.EnableRect(GetNode().HasRect());
        // MakeCopy reads this group, so it must be stored before the loop.
        parents[i] = Ref<Node>(group);
        for (int k = 0; k < pools[i].pooledAmount; ++k) {
            if (Node* copy = MakeCopy(i)) {
                copy->SetActive(false);
            }
        }
    }
}

Node* PoolerBase::MakeCopy(std::size_t entry) {
    Node* group = parents[entry].Get();
    Node* copy = group ? SceneBuilder::Instantiate(pools[entry].thisObject, group, GetScene()) : nullptr;
    if (copy) {
        pooledObjects[entry].emplace_back(*copy);
    }
    return copy;
}

Node* PoolerBase::GetPooledObject(const std::string& name) {
    for (std::size_t i = 0; i < pools.size(); ++i) {
        if (pools[i].name != name) {
            continue;
        }
        for (const Ref<Node>& copy : pooledObjects[i]) {
            // The copy is returned still hidden; until the caller activates it, the next call for
            // this name finds the same one.
            if (Node* node = copy.Get(); node && !node->ActiveInHierarchy()) {
                return node;
            }
        }
        if (!pools[i].isAlowedToGrow) {
            Log::Info(spentMessage);
            return nullptr;
        }
        return MakeCopy(i);  // as made: the caller places it
    }
    Log::Error("Pooled object name not found " + name);
    return nullptr;
}

// Counts the copies in use as well as the free ones; an unknown name gives 0.
std::size_t PoolerBase::PooledCount(const std::string& name) const {
    for (std::size_t i = 0; i < pools.size(); ++i) {
        if (pools[i].name == name) {
            return pooledObjects[i].size();
        }
    }
    return 0;
}

void PoolerBase::ReturnToPool(Node& deactivatedObject, float delay) {
    for (std::size_t i = 0; i < pooledObjects.size(); ++i) {
        for (const Ref<Node>& copy : pooledObjects[i]) {
            if (copy.Get() == &deactivatedObject) {
                Routines::Start(*this, "Deactivate", Deactivate(copy, parents[i], delay));
                return;
            }
        }
    }
    Log::Error("Object to deactivate cant be found in pool");
}

// The references are taken by value because they must last through the wait; either node may be
// gone by then, hence the checks after it.
Routine PoolerBase::Deactivate(Ref<Node> deactivatedObject, Ref<Node> parent, float delay) {
    WaitSeconds wait(delay);
    co_await wait;
    Node* object = deactivatedObject.Get();
    Node* group = parent.Get();
    if (object && group) {
        object->SetParent(group, true);
        // Set after the change of parent, so that zero means the group's origin.
        object->SetLocalPosition({0, 0, 0});
        object->SetActive(false);
    }
}

}  // namespace Tolvo
