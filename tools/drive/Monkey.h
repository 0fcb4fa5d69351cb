#pragma once
// Plays a scene as a small child would: seeded random taps, drags, holds and releases of one to five
// fingers, half of them on things that can be touched, sent while the scene's own player plays it (so
// every stage is reached, scripted sequences too; the monkey plays in bursts then, so that the
// player's own moves get through as well) and between its runs. Afterwards the player must still
// finish from where the game was left, and every save must read. The run fails on a step that threw
// (in the game or in a player), a problem logged, a scene that cannot be finished or a save that does
// not read; a crash ends the process.

#include "tools/drive/Driver.h"

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Tolvo::Drive {

class Monkey {
public:
    Monkey(Driver& driver, std::string scene, long events);

    /// True when every event was sent and the player finished after them; false with a problem.
    bool Run(std::string& problem);

    /// The player that plays a scene, by the scene's name; empty when there is none.
    static std::string PlayerOf(const std::string& scene);

private:
    /// One finger of the monkey's: where it goes and how many frames are left.
    struct Gesture {
        glm::vec2 from{0};
        glm::vec2 to{0};
        int frames = 1;
        int frame = 0;
    };

    /// Thrown out of the player's run when the monkey took the game to another scene under it.
    struct Interrupted {};

    /// Called before every frame the game runs: moves the fingers on, lifts the finished ones, and now
    /// and then starts a new gesture. While the player plays, the monkey plays in bursts, so that the
    /// player's own moves also get through. When a change of scene begins that the player does not
    /// wait for (the monkey's doing, or the game's after a payment the monkey made), the player's run
    /// is interrupted while the scene it plays still stands.
    void Step();
    /// Whether a change of scene began since the last step.
    bool SceneChanged();
    void StartGesture();
    /// Counts one more event sent, and now and then says how many were.
    void CountEvent();
    glm::vec2 Aim();
    /// Where on the window the things that can be touched show now (found once a step).
    const std::vector<glm::vec2>& Targets();
    void LiftAll();
    bool SavesRead(std::string& problem) const;

    Driver& driver;
    std::string scene;
    long events;
    long sent = 0;
    std::mt19937 random;
    std::map<int, Gesture> fingers;
    std::optional<std::vector<glm::vec2>> targets;
    bool inStep = false;
    /// Whether the player is playing now (the monkey then plays in bursts).
    bool playerPlays = false;
    long frame = 0;
    bool wasChanging = false;
};

}  // namespace Tolvo::Drive
