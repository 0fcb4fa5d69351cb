#pragma once
// What every scene pool of hidden copies shares, whatever it keys its entries
// by: a group object for each entry under the pool, the copies made into it
// hidden, a free copy handed out (one not active in the scene, still off),
// a further copy where the entry may grow, and a copy put back under its
// group after a delay. The town's splash pool and the shops' pools of pieces
// are this with their own entries, made when each of them says.

#include "engine/scene/Routines.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"

#include <string>
#include <vector>

namespace Tolvo {

class PoolerBase : public Engine::Component {
public:
    /// A free copy of the entry of that name (still off), a new one where the
    /// entry may grow, or none.
    Engine::Node* GetPooledObject(const std::string& name);
    /// Puts a copy back under its group, hidden, after a delay in seconds.
    void ReturnToPool(Engine::Node& deactivatedObject, float delay);

    const std::vector<std::vector<Engine::Ref<Engine::Node>>>& PooledObjects() const { return pooledObjects; }
    /// How many copies the entry of that name has made so far.
    std::size_t PooledCount(const std::string& name) const;

protected:
    /// One entry as the pool keeps it, whatever the scene keys it by.
    struct Entry {
        std::string name;
        Engine::TemplateRef thisObject;
        int pooledAmount = 0;
        bool isAlowedToGrow = false;
    };

    /// `spentMessage` is what a request for a spent entry that may not grow logs.
    explicit PoolerBase(std::string spentMessage) : spentMessage(std::move(spentMessage)) {}

    /// Makes each entry's group (with a rect when the pool has one, as any
    /// child of it would) and its first copies, hidden.
    void MakePools(std::vector<Entry> entries);

private:
    Engine::Node* MakeCopy(std::size_t entry);
    Engine::Routine Deactivate(Engine::Ref<Engine::Node> deactivatedObject, Engine::Ref<Engine::Node> parent,
                               float delay);

    std::string spentMessage;
    std::vector<Entry> pools;
    std::vector<Engine::Ref<Engine::Node>> parents;
    std::vector<std::vector<Engine::Ref<Engine::Node>>> pooledObjects;
};

}  // namespace Tolvo
