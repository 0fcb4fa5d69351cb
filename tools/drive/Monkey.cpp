#include "tools/drive/Monkey.h"

#include "app/SceneNames.h"
#include "app/SessionManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Types.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tolvo::Drive {

using namespace Engine;

namespace {

/// The monkey's fingers, apart from the player's own.
constexpr int firstFinger = 11;
constexpr int mostFingers = 5;
/// The chance, each frame, that a new gesture starts while fewer than five fingers touch.
constexpr double gestureChance = 0.15;
/// Frames of monkey play alone between two of the player's runs.
constexpr int framesBetweenRuns = 600;
constexpr double sceneChangeSeconds = 10;
/// While the player plays, the monkey plays this many frames, then keeps still as long.
constexpr long burstFrames = 90;
/// A long run says how far it got after every so many events.
constexpr long eventsBetweenReports = 1000;

/// Whether a kind of component answers a finger; the answer is kept for each kind, as asking costs
/// four casts and the monkey asks for every component in every scene many times a second.
bool AnswersFingers(Component& c) {
    static std::unordered_map<std::type_index, bool> answers;
    auto [it, added] = answers.try_emplace(std::type_index(typeid(c)), false);
    if (added) {
        it->second = dynamic_cast<PointerDownHandler*>(&c) || dynamic_cast<PointerClickHandler*>(&c) ||
                     dynamic_cast<BeginDragHandler*>(&c) || dynamic_cast<InitializePotentialDragHandler*>(&c);
    }
    return it->second;
}

bool CanBeTouched(const Node& node) {
    for (const auto& component : node.Components()) {
        Component* c = component.get();
        if (AnswersFingers(*c) && c->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

void CollectTouchable(const Node& node, std::vector<const Node*>& out) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    if (CanBeTouched(node)) {
        out.push_back(&node);
    }
    for (const auto& child : node.Children()) {
        CollectTouchable(*child, out);
    }
}

/// The menu's panels over its play button, each with the button that closes it, the topmost first.
const std::pair<const char*, const char*> menuPanels[] = {
    {"MenuCanvas/Dialog", "MenuCanvas/Dialog/Panel/Exit"},
    {"MenuCanvas/AgeGate", "MenuCanvas/AgeGate/Exit"},
    {"MenuCanvas/VideoPanel", "MenuCanvas/VideoPanel/Exit"},
    {"MenuCanvas/ParentsPanel", "MenuCanvas/ParentsPanel/Close"},
};
/// Taps on close buttons the menu may take before its play button shows (a close button may wake
/// only after a moment).
constexpr int mostCloseTaps = 12;

/// Closes, as a child would by their buttons, whatever panels were left open over the menu.
void ReadyTheMenu(Driver& driver) {
    for (int tap = 0; tap < mostCloseTaps; ++tap) {
        bool closing = false;
        for (auto [panel, close] : menuPanels) {
            if (driver.IsShown(panel)) {
                driver.Tap(close);
                driver.Wait(0.5);
                closing = true;
                break;
            }
        }
        if (!closing) {
            return;
        }
    }
}

}  // namespace

Monkey::Monkey(Driver& driver, std::string scene, long events)
    : driver(driver),
      scene(std::move(scene)),
      events(events),
      random(static_cast<std::mt19937::result_type>(driver.Options().seed)) {}

std::string Monkey::PlayerOf(const std::string& scene) {
    static const std::map<std::string, std::string> players = {
        {"MainMenu", "FrontScreens"},     {"Map", "TownLife"},
        {"CarShop", "CarShop"},           {"BoatShop", "BoatShop"},
        {"Pizzaria", "Pizzaria"},         {"AnimalShop", "AnimalShop"},
        {"HouseBuilder", "HouseBuilder"}, {"Hairdresser", "Hairdresser"},
        {"PlantNursery", "PlantNursery"}, {"PostOffice", "PostOffice"},
        {"Theater", "Theater"},
    };
    auto it = players.find(scene);
    return it == players.end() ? std::string() : it->second;
}

const std::vector<glm::vec2>& Monkey::Targets() {
    if (targets) {
        return *targets;
    }
    glm::vec2 window(driver.Options().size);
    std::vector<const Node*> touchable;
    for (Scene* s : SceneManager::Get().Scenes()) {
        if (s) {
            CollectTouchable(s->Root(), touchable);
        }
    }
    targets.emplace();
    for (const Node* node : touchable) {
        if (auto point = driver.WindowPointOf(*node);
            point && point->x >= 0 && point->y >= 0 && point->x < window.x && point->y < window.y) {
            targets->push_back(*point);
        }
    }
    return *targets;
}

glm::vec2 Monkey::Aim() {
    glm::vec2 window(driver.Options().size);
    std::uniform_real_distribution<float> unit(0, 1);
    if (unit(random) < 0.5f) {
        const std::vector<glm::vec2>& onScreen = Targets();
        if (!onScreen.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, onScreen.size() - 1);
            return onScreen[pick(random)];
        }
    }
    return {unit(random) * window.x, unit(random) * window.y};
}

void Monkey::StartGesture() {
    std::uniform_int_distribution<int> kind(0, 4);
    std::uniform_int_distribution<int> count(1, mostFingers);
    Renderer* renderer = Renderer::Get();
    auto toScreen = [&](glm::vec2 pixel) { return renderer ? renderer->WindowToScreen(pixel) : pixel; };
    int gesture = kind(random);
    if (gesture == 4) {
        // Every finger lets go at once.
        LiftAll();
        CountEvent();
        return;
    }
    int wanted = gesture == 3 ? count(random) : 1;
    glm::vec2 window(driver.Options().size);
    for (int n = 0; n < wanted && static_cast<int>(fingers.size()) < mostFingers; ++n) {
        int finger = firstFinger;
        while (fingers.count(finger)) {
            ++finger;
        }
        Gesture g;
        g.from = Aim();
        g.to = g.from;
        std::uniform_int_distribution<int> tapFrames(2, 8);
        std::uniform_int_distribution<int> dragFrames(8, 60);
        std::uniform_int_distribution<int> holdFrames(30, 150);
        std::uniform_real_distribution<float> unit(0, 1);
        switch (gesture) {
            case 0:  // a tap
                g.frames = tapFrames(random);
                break;
            case 1:  // a drag, to a thing or anywhere
            case 3:  // several fingers, each dragging
                g.to =
                    unit(random) < 0.5f ? Aim() : glm::vec2(unit(random) * window.x, unit(random) * window.y);
                g.frames = dragFrames(random);
                break;
            default:  // a hold
                g.frames = holdFrames(random);
                break;
        }
        fingers[finger] = g;
        EventSystem::Get().FingerDown(finger, toScreen(g.from));
    }
    CountEvent();
}

void Monkey::CountEvent() {
    ++sent;
    if (sent % eventsBetweenReports == 0) {
        std::cerr << "monkey: " << sent << " of " << events << " events sent" << std::endl;
    }
}

bool Monkey::SceneChanged() {
    SessionManager* session = SessionManager::Instance();
    bool changing = session && session->IsLoadingScene();
    bool began = changing && !wasChanging;
    wasChanging = changing;
    return began;
}

void Monkey::Step() {
    if (inStep) {
        return;
    }
    ++frame;
    if (SceneChanged() && playerPlays && !driver.ExpectsScene()) {
        // A change the player does not wait for (the monkey's doing, or the game's after something
        // the monkey did): the player's run ends here, before it acts on a scene that goes.
        throw Interrupted{};
    }
    inStep = true;
    // Fingers only go down when the frame runs, so within one step every gesture aims at the same things.
    targets.reset();
    Renderer* renderer = Renderer::Get();
    auto toScreen = [&](glm::vec2 pixel) { return renderer ? renderer->WindowToScreen(pixel) : pixel; };
    for (auto it = fingers.begin(); it != fingers.end();) {
        Gesture& g = it->second;
        ++g.frame;
        float t = std::min(1.0f, static_cast<float>(g.frame) / static_cast<float>(g.frames));
        glm::vec2 at = g.from + (g.to - g.from) * t;
        if (g.frame >= g.frames) {
            EventSystem::Get().FingerUp(it->first, toScreen(at));
            it = fingers.erase(it);
        } else {
            EventSystem::Get().FingerMove(it->first, toScreen(at));
            ++it;
        }
    }
    bool quiet = playerPlays && (frame / burstFrames) % 2 == 1;
    std::uniform_real_distribution<double> unit(0, 1);
    if (quiet) {
        LiftAll();
    } else if (sent < events && static_cast<int>(fingers.size()) < mostFingers &&
               unit(random) < gestureChance) {
        StartGesture();
    }
    inStep = false;
}

void Monkey::LiftAll() {
    Renderer* renderer = Renderer::Get();
    for (auto& [finger, g] : fingers) {
        glm::vec2 at =
            g.from + (g.to - g.from) * (static_cast<float>(g.frame) / static_cast<float>(g.frames));
        EventSystem::Get().FingerUp(finger, renderer ? renderer->WindowToScreen(at) : at);
    }
    fingers.clear();
}

bool Monkey::SavesRead(std::string& problem) const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(driver.Options().saves, error)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path());
        if (nlohmann::json::parse(in, nullptr, false).is_discarded()) {
            problem = "the save " + entry.path().filename().string() + " does not read";
            return false;
        }
    }
    return true;
}

bool Monkey::Run(std::string& problem) {
    std::string playerName = PlayerOf(scene);
    const Player* player = playerName.empty() ? nullptr : Players::Find(playerName);
    if (!player) {
        problem = "no player plays the scene " + scene;
        return false;
    }
    // The shops' and the town's players start in the town. The menu's goal is the town: there the
    // monkey plays alone, and the finish is the play button.
    bool isMenu = scene == "MainMenu";
    auto open = [&](SceneNames name, const std::string& wanted) {
        LiftAll();
        SessionManager* session = SessionManager::Instance();
        if (!session) {
            return false;
        }
        driver.WaitUntil([&] { return !session->IsLoadingScene(); }, sceneChangeSeconds);
        if (driver.SceneName() != wanted) {
            session->LoadScene(name);
        }
        return driver.WaitUntil(
            [&] {
                return driver.SceneName() == wanted && !session->IsLoadingScene() &&
                       !session->IsShowingLoadingScreen();
            },
            sceneChangeSeconds);
    };
    auto openStart = [&] {
        return isMenu ? open(SceneNames::MainMenu, "MainMenu") : open(SceneNames::Map, "Map");
    };
    int runs = 0;
    int finished = 0;
    int interrupted = 0;
    try {
        while (sent < events) {
            if (!openStart()) {
                problem = "the scene to start from did not open again";
                return false;
            }
            driver.SetBeforeFrame([this] { Step(); });
            if (!isMenu) {
                playerPlays = true;
                try {
                    finished += (*player)(driver) ? 1 : 0;
                } catch (const Interrupted&) {
                    ++interrupted;
                }
                playerPlays = false;
                driver.LiftFingers();
                ++runs;
            }
            driver.Wait(static_cast<double>(framesBetweenRuns) / 60.0);
            driver.SetBeforeFrame({});
            LiftAll();
        }
        // Whatever the monkey left, the player finishes once more without it.
        if (!openStart()) {
            problem = "the scene to start from did not open after the monkey";
            return false;
        }
        bool reached = false;
        if (isMenu) {
            ReadyTheMenu(driver);
            reached = driver.Tap("MenuCanvas/Play") && driver.WaitForScene("Map", sceneChangeSeconds);
        } else {
            reached = (*player)(driver);
        }
        std::cerr << "monkey: " << sent << " events; " << runs << " runs of " << playerName << ", "
                  << finished << " finished with the monkey about, " << interrupted
                  << " taken to another scene by it\n";
        if (!reached) {
            problem = "the scene " + scene + " could not be finished after the monkey";
            return false;
        }
    } catch (const std::exception& error) {
        driver.SetBeforeFrame({});
        problem = std::string("a step threw: ") + error.what();
        return false;
    }
    return SavesRead(problem);
}

}  // namespace Tolvo::Drive
