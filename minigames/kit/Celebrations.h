#pragma once
// The celebrations that greet a finished creation or a finished round (the
// kit's stars, confetti and balloons): one of them, drawn at random, is
// switched on and plays, and when it has ended they are all switched off.

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Tolvo::Minigames {

class Celebrations {
public:
    Celebrations() = delete;

    /// Switches on one of them, drawn at random; false when there are none.
    static bool PlayOne(const std::vector<Engine::Ref<Engine::Node>>& celebrations);
    /// Switches off every one that is on.
    static void HideAll(const std::vector<Engine::Ref<Engine::Node>>& celebrations);
};

}  // namespace Tolvo::Minigames
