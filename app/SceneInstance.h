#pragma once
// The one component of its kind in a scene that the others reach through
// `Instance()`: the shops' conductors and managers. A second one logs that it
// is a duplicate and its object is destroyed; the first stays the instance.
//
//     class CarShopManager : public Engine::Component, public SceneInstance<CarShopManager> { ... };
//     void CarShopManager::Awake() { if (!ClaimInstance(*this, "CarShopManager")) return; ... }

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

#include <string>
#include <string_view>

namespace Tolvo {

template <class T>
class SceneInstance {
public:
    static T* Instance() { return instance.Get(); }

protected:
    /// Becomes the instance; when another one is, logs the duplicate by
    /// class name, destroys this object and answers false.
    static bool ClaimInstance(T& self, std::string_view className) {
        if (instance && instance.Get() != &self) {
            Engine::Log::Error("Duplicate " + std::string(className) +
                               " class detected, destroying object: " + self.GetNode().Name());
            self.GetScene().Destroy(self.GetNode());
            return false;
        }
        instance = Engine::Ref<T>(self);
        return true;
    }
    /// Claims the place without a word: a second one is destroyed silently.
    static bool ClaimInstanceQuietly(T& self) {
        if (instance && instance.Get() != &self) {
            self.GetScene().Destroy(self.GetNode());
            return false;
        }
        instance = Engine::Ref<T>(self);
        return true;
    }
    static void ReleaseInstance(T& self) {
        if (instance.Get() == &self) {
            instance.Reset();
        }
    }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace Tolvo
