// The bus of the scene's few moments: each raise reaches its own event's
// handlers in the order they subscribed, as the list stood when the raise
// began.

#include "app/EventManager.h"
#include "engine/scene/Scene.h"
#include "tests/app/AppFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

namespace Tolvo::Tests {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> heard;

/// Listens to one flag event while enabled, as the game's subscribers do.
class Listener : public Component {
public:
    static void Describe(Type<Listener>& type) { (void)type; }
    void OnEnable() override { EventManager::CoinPaymentSucessfull.Add(*this, &Listener::Hear); }
    void OnDisable() override { EventManager::CoinPaymentSucessfull.Remove(*this, &Listener::Hear); }
    void Hear(bool isActive) {
        heard.push_back(Name() + (isActive ? " true" : " false"));
        if (onHear) {
            onHear();
        }
    }
    void Other(bool isActive) { heard.push_back(Name() + (isActive ? " other true" : " other false")); }
    void StarFinished() { heard.push_back(Name() + " star"); }

    std::function<void()> onHear;
};

class Bus : public AppFixture {
protected:
    Bus() {
        heard.clear();
        Register<Listener>("Listener");
        WriteScenes({{"Pizzaria", R"(nodes:
  - name: Radu
    Listener: {}
  - name: Drawer
    Listener: {}
  - name: Quiet
    active: false
    Listener: {}
)"}});
        Start("Pizzaria");
    }
    Listener& Get(const std::string& name) const { return *Find(name)->GetComponent<Listener>(); }
};

TEST_F(Bus, EachRaiseReachesOnlyItsOwnEventWithItsArgument) {
    Listener& radu = Get("Radu");
    struct Case {
        const char* name;
        BusEvent<bool>& event;
        std::function<void(bool)> raise;
    };
    const Case cases[] = {
        {"ObjectInteraction", EventManager::ObjectInteraction, EventManager::SetObjectInteraction},
        {"DraggingAction", EventManager::DraggingAction, EventManager::SetObjectBeingDragged},
        {"MusicPlaying", EventManager::MusicPlaying, EventManager::SetMusicPlaying},
        {"ShelfMoving", EventManager::ShelfMoving, EventManager::SetShelfMoving},
        {"CoinPaymentSucessfull", EventManager::CoinPaymentSucessfull, EventManager::TogglePaymentSuccess},
    };
    EventManager::StarAnimationFinished.Add(radu, &Listener::StarFinished);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventManager::CoinPaymentSucessfull.Remove(radu, &Listener::Hear);
        EventManager::CoinPaymentSucessfull.Remove(Get("Drawer"), &Listener::Hear);
        heard.clear();
        c.raise(true);  // no subscriber: nothing happens
        EXPECT_THAT(heard, IsEmpty());
        c.event.Add(radu, &Listener::Other);
        c.raise(false);
        c.raise(true);
        EXPECT_THAT(heard, ElementsAre("Radu other false", "Radu other true"));
        c.event.Remove(radu, &Listener::Other);
        heard.clear();
        EventManager::SetStarAnimationFinished();
        EXPECT_THAT(heard, ElementsAre("Radu star"));
    }
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(Bus, HandlersRunInTheOrderTheirObjectsWereEnabled) {
    EventManager::TogglePaymentSuccess(true);
    EXPECT_THAT(heard, ElementsAre("Radu true", "Drawer true"));

    heard.clear();
    Find("Radu")->SetActive(false);  // unsubscribes
    Find("Quiet")->SetActive(true);
    Find("Radu")->SetActive(true);
    EventManager::TogglePaymentSuccess(true);
    EXPECT_THAT(heard, ElementsAre("Drawer true", "Quiet true", "Radu true"));

    // When the scene goes, so do its handlers.
    FreshRun();
    EXPECT_EQ(EventManager::CoinPaymentSucessfull.Count(), 0u);
}

TEST_F(Bus, TwiceSubscribedIsCalledTwiceAndUnsubscribingTakesTheLastEqualEntry) {
    Listener& radu = Get("Radu");
    Listener& drawer = Get("Drawer");
    auto& event = EventManager::CoinPaymentSucessfull;  // holds Radu.Hear, Drawer.Hear
    event.Add(radu, &Listener::Hear);
    event.Add(radu, &Listener::Other);
    EventManager::TogglePaymentSuccess(true);
    EXPECT_THAT(heard, ElementsAre("Radu true", "Drawer true", "Radu true", "Radu other true"));

    // The same method of another object, another method of the same object, and a
    // handler that is not in the list are not equal to Radu.Hear.
    heard.clear();
    event.Remove(radu, &Listener::Hear);
    event.Remove(drawer, &Listener::Other);
    EventManager::TogglePaymentSuccess(true);
    EXPECT_THAT(heard, ElementsAre("Radu true", "Drawer true", "Radu other true"));

    heard.clear();
    event.Remove(radu, &Listener::Hear);
    event.Remove(radu, &Listener::Hear);  // none left: nothing changes
    EventManager::TogglePaymentSuccess(true);
    EXPECT_THAT(heard, ElementsAre("Drawer true", "Radu other true"));
}

TEST_F(Bus, ChangesDuringARaiseCountFromTheNextRaise) {
    Listener& radu = Get("Radu");
    Listener& quiet = Get("Quiet");
    // Radu switches the drawer off (it unsubscribes) and has Quiet subscribe.
    radu.onHear = [&] {
        Find("Drawer")->SetActive(false);
        EventManager::CoinPaymentSucessfull.Add(quiet, &Listener::Hear);
        radu.onHear = nullptr;
    };
    EventManager::TogglePaymentSuccess(true);
    EXPECT_THAT(heard, ElementsAre("Radu true", "Drawer true"));
    heard.clear();
    EventManager::TogglePaymentSuccess(true);
    EXPECT_THAT(heard, ElementsAre("Radu true", "Quiet true"));
}

TEST_F(Bus, AThrowingHandlerEndsTheRaise) {
    Get("Radu").onHear = [] { throw std::runtime_error("no coins"); };
    EXPECT_THROW(EventManager::TogglePaymentSuccess(true), std::runtime_error);
    EXPECT_THAT(heard, ElementsAre("Radu true"));
}

TEST_F(Bus, AHandlerWhoseObjectIsGoneIsPassedOver) {
    // A handler left behind by an object destroyed without unsubscribing
    // must not be called on what is left of it.
    Node& stray = Active().CreateNode("Stray");
    EventManager::ShelfMoving.Add(stray.AddComponent<Listener>(), &Listener::Other);
    Active().Destroy(stray);
    Active().FlushDestroyed();
    heard.clear();
    EventManager::SetShelfMoving(true);
    EXPECT_EQ(EventManager::ShelfMoving.Count(), 1u);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace Tolvo::Tests
