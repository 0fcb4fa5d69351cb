/*
 * Implements the helpers that need no template: the check behind the SafeGet lookups, a
 * nearest-number search, two pieces of screen geometry and the fallback for type names. They work
 * from their arguments and share no state.
 */
#include "app/Tools.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tolvo {

// Returns only when obj is not null, which is what lets the SafeGet lookups dereference their
// result right after the call.
void Tools::NotFound(const void* obj, const std::string& objName, const std::string& name) {
    if (obj) {
        return;
    }
    Engine::Log::Error("No {} found on {}", objName, name);
    throw NullReferenceError("No " + objName + " found on " + name);
}

float Tools::ClosestTo(const std::vector<float>& collection, float target) {
    if (collection.empty()) {
        throw std::invalid_argument("ClosestTo of an empty collection");
    }
    float best = collection.front();
    for (float value : collection) {
        // The strict comparison keeps the earlier value on a tie: for {1, 3} and target 2 the
        // answer is 1.
        if (std::abs(value - target) < std::abs(best - target)) {
            best = value;
        }
    }
    return best;
}

ScreenRect Tools::UiRectToScreenSpace(const Engine::Node& transform) {
    Engine::Rect rect = transform.GetRect();
    glm::vec2 lossy = transform.LossyScale();
    ScreenRect out;
    out.width = rect.width * lossy.x;
    out.height = rect.height * lossy.y;
    glm::vec3 position = transform.WorldPosition();
    glm::vec2 pivot = transform.Layout().pivot;
    // The position marks the pivot, so the corner lies a pivot's share of the size before it: x
    // 300, width 100 and pivot 0.5 give 250.
    out.x = position.x - out.width * pivot.x;
    out.y = position.y - out.height * pivot.y;
    return out;
}

glm::vec2 Tools::FindLineCrossPointOnCircle(float circleRadius, glm::vec2 circleCenterPoint,
                                            glm::vec2 lineSecondPoint, bool isOpositePoint) {
    float dx = lineSecondPoint.x - circleCenterPoint.x;
    float dy = lineSecondPoint.y - circleCenterPoint.y;
    if (isOpositePoint) {
        dx = -dx;
    }
    // A second point on the centre gives no direction and would divide by zero below, so the
    // diagonal is used: radius 10 gives about (7.07, 7.07) from the centre.
    if (dx == 0 && dy == 0) {
        dx = 1;
        dy = 1;
    }
    float length = std::sqrt(dx * dx + dy * dy);
    return circleCenterPoint + circleRadius * glm::vec2(dx, dy) / length;
}

std::string Tools::SimpleName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is used.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The last part of the qualified name, leaving template arguments whole.
    size_t arguments = name.find('<');
    // Searching back from the first '<' ignores scopes inside the arguments: "A::Box<B::C>" gives
    // "Box<B::C>". Without a '<' the search covers the whole name.
    size_t scope = name.rfind("::", arguments);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Tolvo
