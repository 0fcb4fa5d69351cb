/*
 * Switches celebration nodes on and off for the shops, keeping no state of its own: the caller
 * owns the list.
 */
#include "minigames/kit/Celebrations.h"

#include "engine/core/Random.h"

namespace Tolvo::Minigames {

using namespace Engine;

bool Celebrations::PlayOne(const std::vector<Ref<Node>>& celebrations) {
    if (celebrations.empty()) {
        return false;
    }
    const int count = static_cast<int>(celebrations.size());
    if (Node* celebration = celebrations[static_cast<std::size_t>(Random::Range(0, count))].Get()) {
        celebration->SetActive(true);
    }
    // True means the list was not empty; an unset reference that is drawn shows nothing yet still
    // gives true.
    return true;
}

void Celebrations::HideAll(const std::vector<Ref<Node>>& celebrations) {
    for (const Ref<Node>& celebration : celebrations) {
        if (Node* node = celebration.Get(); node && node->ActiveSelf()) {
            node->SetActive(false);
        }
    }
}

}  // namespace Tolvo::Minigames
