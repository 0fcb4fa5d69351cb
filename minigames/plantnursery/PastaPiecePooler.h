#pragma once
// Hidden pasta pieces of every kind, made before the first frame, so that
// the stacks beside the pot fill at once; a kind may make more when a visit
// needs them.

#include "app/PoolerBase.h"
#include "app/SceneInstance.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::PlantNursery {

class PastaPiecePooler : public PoolerBase, public SceneInstance<PastaPiecePooler> {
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

    PastaPiecePooler() : PoolerBase("Object cant grow, and not available in pool") {}

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<PooledObject> objects;
};

}  // namespace Tolvo::Minigames::PlantNursery
