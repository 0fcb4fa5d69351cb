#pragma once
// Hidden pasta pieces of every kind, made before the first frame, so that
// the stacks beside the pot fill at once.

#include "app/SceneInstance.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "save/SavedEnumerations.h"

#include <string>
#include <vector>

namespace Tolvo::Minigames::PlantNursery {

class PastaPiecePooler : public Engine::Component, public SceneInstance<PastaPiecePooler> {
public:
    struct PooledObject {
        PastaType name = PastaType::Pasta1A;
        Engine::TemplateRef thisObject;
        int pooledAmount = 0;
        bool isAlowedToGrow = false;
        static void Describe(Engine::Fields<PooledObject>& fields) {
            fields("name", &PooledObject::name)("thisObject", &PooledObject::thisObject)(
                "pooledAmount", &PooledObject::pooledAmount)("isAlowedToGrow", &PooledObject::isAlowedToGrow);
        }
    };

    static void Describe(Engine::Type<PastaPiecePooler>& type) {
        type.Setting("objects", &PastaPiecePooler::objects);
    }

    void Awake() override;
    void OnDestroy() override;

    /// A hidden copy of the kind of that name, still off; none when the
    /// kind is unknown or spent and may not grow.
    Engine::Node* GetPooledObject(const std::string& name);
    /// After the delay the copy goes back to its group, hidden.
    void ReturnToPool(Engine::Node& deactivatedObject, float delay);
    std::size_t PooledCount(PastaType name) const;

private:
    Engine::Routine ReturningToPool(Engine::Ref<Engine::Node> object, std::size_t entry, float delay);
    Engine::Node* MakeCopy(std::size_t entry);

    std::vector<PooledObject> objects;
    std::vector<Engine::Ref<Engine::Node>> parents;
    std::vector<std::vector<Engine::Ref<Engine::Node>>> pooledObjects;
};

}  // namespace Tolvo::Minigames::PlantNursery
