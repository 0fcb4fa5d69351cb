#pragma once
// Small helpers that several shops share: shuffles and random picks without
// repetition, strict lookups that stop the current step when a collaborator
// is missing, the closest number to a target, a rectangle on the screen, and
// a point on a circle. All random numbers come from the game's one source.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tolvo {

/// Raised by a strict lookup that finds nothing; nothing in the game catches
/// it, so the step that made the lookup ends there.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A rectangle on the screen: x, y of the lower left corner, width, height.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class Tools {
public:
    Tools() = delete;

    template <class T>
    static std::vector<T>& ShuffleArray(std::vector<T>& array) {
        const int n = static_cast<int>(array.size());
        for (int i = 0; i < n; ++i) {
            int j = Engine::Random::Range(i, n);
            std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
        }
        return array;
    }

    template <class T>
    static std::vector<T> ShuffleList(const std::vector<T>& list) {
        std::vector<T> copy = list;
        ShuffleArray(copy);
        return copy;
    }

    /// `numberOfValues` elements picked without repetition: the input is
    /// shuffled in place and its last elements given, last first.
    template <class T>
    static std::optional<std::vector<T>> GetRandomValuesFromArray(std::vector<T>& tempArray,
                                                                  int numberOfValues) {
        if (numberOfValues < 0 || static_cast<int>(tempArray.size()) < numberOfValues) {
            Engine::Log::Error("Array is too small, for requested number of values");
            return std::nullopt;
        }
        ShuffleArray(tempArray);
        std::vector<T> result;
        result.reserve(static_cast<size_t>(numberOfValues));
        const int n = static_cast<int>(tempArray.size());
        for (int k = 0; k < numberOfValues; ++k) {
            result.push_back(tempArray[static_cast<size_t>(n - 1 - k)]);
        }
        return result;
    }

    /// The first T on the node or its nearest ancestor.
    template <class T>
    static T* FindInParents(const Engine::Node* go) {
        for (const Engine::Node* node = go; node; node = node->Parent()) {
            if (T* found = node->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    static T& SafeGetComponent(const Engine::Node& obj) {
        T* found = obj.GetComponent<T>();
        NotFound(found, TypeName<T>(), obj.Name());
        return *found;
    }
    template <class T>
    static T& SafeGetComponentInChildren(const Engine::Node& obj, bool IncludeInactive) {
        T* found = obj.GetComponentInChildren<T>(IncludeInactive);
        NotFound(found, TypeName<T>(), obj.Name());
        return *found;
    }
    template <class T>
    static T& SafeGetComponentInParent(const Engine::Node& obj, bool IncludeInactive) {
        T* found = obj.GetComponentInParent<T>(IncludeInactive);
        NotFound(found, TypeName<T>(), obj.Name());
        return *found;
    }

    /// Logs "No <type> found on <name>" and raises when nothing was found.
    static void NotFound(const void* obj, const std::string& objName, const std::string& name);

    /// The number nearest the target; the earliest on a tie. Raises on an
    /// empty collection.
    static float ClosestTo(const std::vector<float>& collection, float target);

    /// A rectangle node's place on the screen, scaled as it is drawn.
    static ScreenRect UiRectToScreenSpace(const Engine::Node& transform);

    /// The point on a circle on the line from its centre towards a second
    /// point; with isOpositePoint that point is mirrored across the vertical
    /// through the centre.
    static glm::vec2 FindLineCrossPointOnCircle(float circleRadius, glm::vec2 circleCenterPoint,
                                                glm::vec2 lineSecondPoint, bool isOpositePoint);

    /// The simple name of a component type: as registered, or else its C++
    /// name without namespaces.
    template <class T>
    static std::string TypeName();

private:
    static std::string SimpleName(const std::type_info& type);
};

}  // namespace Tolvo

#include "engine/scene/Types.h"

namespace Tolvo {

template <class T>
std::string Tools::TypeName() {
    if (const Engine::TypeInfo* info = Engine::Types::Of<T>()) {
        return info->name;
    }
    return SimpleName(typeid(T));
}

}  // namespace Tolvo
