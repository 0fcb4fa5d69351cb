#include "tools/drive/players/TownPlayer.h"

#include "engine/motion/StateMachine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "tools/drive/Driver.h"
#include "town/characters/CharacterBase.h"
#include "town/shops/CarShopMap.h"
#include "town/shops/HouseMap.h"
#include "town/vehicles/Car.h"
#include "town/vehicles/CarBase.h"

#include <functional>
#include <iostream>
#include <vector>

namespace Tolvo::Drive {

using namespace Engine;

namespace {

bool Fail(const std::string& why) {
    std::cerr << "Town: " << why << "\n";
    return false;
}

/// Where a world point shows on the window.
glm::vec2 Pixel(glm::vec2 world) {
    Camera* camera = Camera::Main();
    glm::vec2 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return Renderer::Get()->ScreenToWindow(screen);
}

glm::vec2 CameraAt() {
    Camera* camera = Camera::Main();
    return camera ? glm::vec2(camera->GetNode().WorldPosition()) : glm::vec2(0);
}

/// A point of the window over bare ground, where a finger pans the town.
glm::vec2 BareGround(glm::ivec2 size) {
    for (float y = 0.3f; y < 0.9f; y += 0.05f) {
        for (float x = 0.3f; x < 0.7f; x += 0.05f) {
            glm::vec2 pixel = glm::vec2(size) * glm::vec2(x, y);
            PointerEventData probe;
            probe.position = Renderer::Get()->WindowToScreen(pixel);
            std::vector<RaycastResult> hits;
            EventSystem::Get().RaycastAll(probe, hits);
            if (hits.empty()) {
                return pixel;
            }
        }
    }
    return glm::vec2(size) * 0.5f;
}

/// Carries a thing from where it stands to a world point, slowly.
void Carry(Driver& driver, Node& thing, glm::vec2 to) {
    glm::vec2 from = glm::vec2(thing.WorldPosition()) + glm::vec2(0, 0.5f);
    driver.DragAt(Pixel(from), Pixel(to), 0.8f);
    driver.Wait(0.6);
}

/// Holds a finger on the car and leads it along the roads, a little ahead
/// of it as a child does (too far ahead, a car lets go), through waypoints,
/// until `arrived` holds; the whole town is in view meanwhile.
bool LeadCar(Driver& driver, Map::CarBase& car, const std::vector<glm::vec2>& waypoints,
             const std::function<bool()>& arrived) {
    constexpr float lead = 1.1f;  // world units ahead of the car
    constexpr float nearEnough = 0.4f;
    constexpr int frameLimit = 3000;
    glm::vec2 at = glm::vec2(car.GetNode().WorldPosition());
    driver.Down(1, Pixel(at + glm::vec2(0, 0.25f)));
    std::size_t next = 0;
    for (int frame = 0; frame < frameLimit && !arrived(); ++frame) {
        at = glm::vec2(car.GetNode().WorldPosition());
        while (next + 1 < waypoints.size() && glm::length(waypoints[next] - at) < nearEnough) {
            ++next;
        }
        glm::vec2 toward = waypoints[next] - at;
        float distance = glm::length(toward);
        glm::vec2 finger = distance > lead ? at + toward / distance * lead : waypoints[next];
        driver.Move(1, Pixel(finger));
    }
    driver.Up(1);
    return arrived();
}

bool DriveTheCar(Driver& driver) {
    Map::CarShopMap* area = Map::CarShopMap::Instance();
    Map::Car* car = area && !area->CarsMade().empty() ? area->CarsMade().back().Get() : nullptr;
    Node* washNode = driver.Find("CarWash/WestEntrance");
    Node* pumpNode = driver.Find("GasPump/Stop");
    auto* wash = washNode ? washNode->GetComponent<Map::CarWash>() : nullptr;
    auto* pump = pumpNode ? pumpNode->GetComponent<Map::GasPump>() : nullptr;
    auto* brushes = driver.Find("CarWash") ? driver.Find("CarWash")->GetComponent<StateMachine>() : nullptr;
    if (!car) {
        return Fail("no car from the car shop in the town (play CarShop on these saves first)");
    }
    if (!wash || !pump || !brushes) {
        return Fail("no car wash or no gas pump");
    }
    // Radu, left on the kerb by the car shop, is carried back onto the grass
    // first: a car stops for a character on the road.
    if (Node* radu = driver.Find("Draggables/Radu")) {
        Camera::Main()->GetNode().SetWorldPosition({-2, -4, -10});
        driver.Wait(0.2);
        Carry(driver, *radu,
              glm::vec2(driver.Find("CarShop/DoorSpot")->WorldPosition()) + glm::vec2(1.2f, 0.6f));
    }
    Camera::Main()->SetOrthographicSize(15);
    Camera::Main()->GetNode().SetWorldPosition({4, 0, -10});
    driver.Wait(0.2);
    glm::vec2 inWash = glm::vec2(driver.Find("CarWash/Middle")->WorldPosition());
    // Out of the car park onto the south road, up the east road, along the north road.
    glm::vec2 start = glm::vec2(car->GetNode().WorldPosition());
    std::vector<glm::vec2> toWash = {{start.x, -6}, {6, -6}, {6, 7}, inWash};
    if (!LeadCar(driver, *car, toWash, [&] { return car->IsWashing(); })) {
        return Fail("the car did not drive into the car wash");
    }
    Camera::Main()->SetOrthographicSize(3);
    Camera::Main()->GetNode().SetWorldPosition({inWash.x, inWash.y - 0.5f, -10});
    driver.Wait(1.3);
    if (!brushes->GetBool("isWashing")) {
        return Fail("the car wash's brushes did not start for the car");
    }
    driver.Stage("07-car-in-the-wash");
    driver.Wait(0.25);
    driver.Stage("07b-car-in-the-wash");
    if (!driver.WaitUntil([&] { return !car->IsWashing(); }, 10) || brushes->GetBool("isWashing")) {
        return Fail("the car wash did not let the car go");
    }
    Camera::Main()->SetOrthographicSize(15);
    Camera::Main()->GetNode().SetWorldPosition({4, 0, -10});
    driver.Wait(0.2);
    glm::vec2 atPump = glm::vec2(pumpNode->WorldPosition());
    // The wash has two ends: driven back west, the car is washed again on its way.
    glm::vec2 washed = glm::vec2(car->GetNode().WorldPosition());
    if (!LeadCar(driver, *car, {{washed.x - 1, 7}, inWash}, [&] { return car->IsWashing(); })) {
        return Fail("the car was not washed again from the other end");
    }
    if (!driver.WaitUntil([&] { return !car->IsWashing(); }, 10)) {
        return Fail("the car wash did not let the car go at its other end");
    }
    washed = glm::vec2(car->GetNode().WorldPosition());
    std::vector<glm::vec2> toPump = {{washed.x - 1, 7}, {6, 7}, {6, -6}, atPump};
    if (!LeadCar(driver, *car, toPump, [&] { return car->IsFueling(); })) {
        return Fail("the car did not drive to the gas pump");
    }
    Camera::Main()->SetOrthographicSize(3);
    Camera::Main()->GetNode().SetWorldPosition({atPump.x, atPump.y + 1, -10});
    driver.Wait(1.5);
    driver.Stage("08-car-at-the-pump");
    if (!driver.WaitUntil([&] { return !car->IsFueling(); }, 10)) {
        return Fail("the gas pump did not let the car go");
    }
    driver.Wait(1);
    return true;
}

bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1.5);
    driver.Stage("01-town-opens");

    // One finger pans the town; a quick one flicks it on.
    glm::vec2 before = CameraAt();
    glm::ivec2 size = Renderer::Get()->WindowSize();
    glm::vec2 middle = BareGround(size);
    driver.DragAt(middle, middle + glm::vec2(size) * glm::vec2(-0.3f, 0), 1.0f);
    driver.Wait(0.3);
    if (CameraAt().x <= before.x + 0.5f) {
        return Fail("a pan did not move the town");
    }
    driver.Stage("02-panned");
    glm::vec2 panned = CameraAt();
    middle = BareGround(size);
    driver.FlickAt(middle, middle + glm::vec2(size) * glm::vec2(0.25f, 0.1f), 0.2f);
    driver.Wait(1.5);
    if (glm::length(CameraAt() - panned) < 0.5f) {
        return Fail("a flick did not move the town");
    }
    Camera::Main()->GetNode().SetWorldPosition({-2, -8, -10});  // by the beach, as a story would
    driver.Wait(0.2);

    // Tolvo goes for a swim: he floats, and the water shows over his legs.
    Node* tolvo = driver.Find("Draggables/Tolvo");
    if (!tolvo) {
        return Fail("no Tolvo in the town");
    }
    Carry(driver, *tolvo, {-3.5f, -12.2f});
    auto* tolvoBase = tolvo->GetComponent<Map::CharacterBase>();
    if (!tolvoBase || !tolvoBase->IsInWater()) {
        return Fail("Tolvo dropped in the sea is not in the water");
    }
    Node* overlay = driver.Find("Draggables/Tolvo/WaterOverlay");
    auto* waterline = overlay ? overlay->GetComponent<SpriteMask>() : nullptr;
    if (!waterline || !waterline->Enabled()) {
        return Fail("Tolvo in the sea is not seen from the waterline up");
    }
    driver.Stage("03-tolvo-swims");
    glm::vec2 swim = glm::vec2(tolvo->WorldPosition());

    // Radu walks to the car shop's door: it opens, and closes when he leaves.
    Camera::Main()->GetNode().SetWorldPosition({-3, -3.5f, -10});
    driver.Wait(0.2);
    Node* radu = driver.Find("Draggables/Radu");
    Node* carShop = driver.Find("CarShop");
    auto* area = carShop ? carShop->GetComponent<Map::HouseMap>() : nullptr;
    if (!radu || !area) {
        return Fail("no Radu or no car shop");
    }
    Node& door = *driver.Find("CarShop/DoorSpot");
    glm::vec2 doorAt = glm::vec2(door.WorldPosition());
    glm::vec2 from = glm::vec2(radu->WorldPosition()) + glm::vec2(0, 0.5f);
    radu->SetWorldPosition({doorAt.x - 2.5f, doorAt.y - 0.6f, 0});
    driver.Wait(0.1);
    from = glm::vec2(radu->WorldPosition()) + glm::vec2(0, 0.5f);
    driver.Down(1, Pixel(from));
    for (int i = 1; i <= 20; ++i) {
        driver.Move(1,
                    Pixel(from + (doorAt - from) * (static_cast<float>(i) / 20.0f) + glm::vec2(0, -0.15f)));
    }
    driver.Wait(0.3);
    if (!area->IsDoorOpen()) {
        driver.Up(1);
        return Fail("the door did not open for Radu");
    }
    driver.Stage("04-door-opens-for-radu");
    for (int i = 1; i <= 20; ++i) {
        driver.Move(1, Pixel(doorAt + glm::vec2(0.12f, -0.05f) * static_cast<float>(i)));
    }
    driver.Up(1);
    driver.Wait(0.5);
    if (area->IsDoorOpen()) {
        return Fail("the door stayed open when Radu left");
    }
    glm::vec2 raduAt = glm::vec2(radu->WorldPosition());

    // Vuve gets a drink: it sticks to her, and she is glad of it.
    Camera::Main()->GetNode().SetWorldPosition({-14, 2, -10});
    driver.Wait(0.2);
    Node* vuve = driver.Find("Draggables/Vuve");
    Node* drink = driver.Find("Gifts/Drink");
    if (!vuve || !drink) {
        return Fail("no Vuve or no drink");
    }
    size_t heard = driver.SoundsHeard().size();
    driver.DragAt(Pixel(glm::vec2(drink->WorldPosition()) + glm::vec2(0, 0.2f)),
                  Pixel(glm::vec2(vuve->WorldPosition()) + glm::vec2(0, 0.3f)), 0.8f);
    driver.Wait(0.5);
    auto* vuveBase = vuve->GetComponent<Map::CharacterBase>();
    if (drink->Parent() != vuve || vuveBase->ParentedObjects().empty()) {
        return Fail("the drink did not stick to Vuve");
    }
    bool glad = false;
    for (size_t i = heard; i < driver.SoundsHeard().size(); ++i) {
        glad = glad || driver.SoundsHeard()[i].rfind("TownDrink", 0) == 0;
    }
    if (!glad) {
        return Fail("Vuve made no sound for her drink");
    }
    driver.Stage("05-vuve-has-a-drink");
    glm::vec2 drinkAt = glm::vec2(drink->WorldPosition());

    // A tap makes the building wobble.
    Camera::Main()->GetNode().SetWorldPosition({-3, -3.5f, -10});
    driver.Wait(0.2);
    driver.Tap("CarShop/Building");
    driver.Wait(0.2);
    driver.Stage("06-shop-wobbles");

    // The car built in the car shop (the CarShop player ran on these saves
    // first) drives through the car wash and then to the gas pump.
    if (!DriveTheCar(driver)) {
        return false;
    }
    raduAt = glm::vec2(radu->WorldPosition());  // carried off the road on the way
    glm::vec2 carAt = glm::vec2(Map::CarShopMap::Instance()->CarsMade().back()->GetNode().WorldPosition());

    // Opened again, the town has everyone where they were left.
    SceneManager::Get().LoadNow("Map");
    driver.Wait(1);
    Node* tolvoAgain = driver.Find("Draggables/Tolvo");
    Node* raduAgain = driver.Find("Draggables/Radu");
    if (!tolvoAgain || glm::length(glm::vec2(tolvoAgain->WorldPosition()) - swim) > 0.1f) {
        return Fail("Tolvo was not where he was left");
    }
    if (!raduAgain || glm::length(glm::vec2(raduAgain->WorldPosition()) - raduAt) > 0.1f) {
        return Fail("Radu was not where he was left");
    }
    Node* drinkAgain = driver.Find("Draggables/Vuve/Drink");
    if (!drinkAgain || glm::length(glm::vec2(drinkAgain->WorldPosition()) - drinkAt) > 0.1f) {
        return Fail("Vuve's drink was not with her again");
    }
    Map::CarShopMap* carArea = Map::CarShopMap::Instance();
    if (!carArea || carArea->CarsMade().empty() ||
        glm::length(glm::vec2(carArea->CarsMade().back()->GetNode().WorldPosition()) - carAt) > 0.2f) {
        return Fail("the car was not where it was left by the gas pump");
    }
    driver.Stage("09-after-a-restart");
    // The whole town, from far above, for the picture only: the view goes back as it was, since no
    // finger could leave it so far out.
    Camera* camera = Camera::Main();
    float viewSize = camera->OrthographicSize();
    glm::vec3 position = camera->GetNode().WorldPosition();
    camera->SetOrthographicSize(15);
    camera->GetNode().SetWorldPosition({0, 0, -10});
    driver.Wait(0.1);
    driver.Stage("10-whole-town");
    camera->SetOrthographicSize(viewSize);
    camera->GetNode().SetWorldPosition(position);
    driver.Wait(0.1);
    return true;
}

/// The town started again, in a new process, on the saves a run of the Town
/// player left: Tolvo still swims, Radu stands by the car shop's door and
/// Vuve still has her drink.
bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1);
    Node* tolvo = driver.Find("Draggables/Tolvo");
    auto* tolvoBase = tolvo ? tolvo->GetComponent<Map::CharacterBase>() : nullptr;
    if (!tolvoBase || !tolvoBase->IsInWater()) {
        return Fail("after a restart Tolvo is no longer in the sea");
    }
    Camera::Main()->GetNode().SetWorldPosition({glm::vec2(tolvo->WorldPosition()) + glm::vec2(0, 2), -10});
    driver.Wait(0.2);
    driver.Stage("01-tolvo-still-swims");
    Node* radu = driver.Find("Draggables/Radu");
    Node* door = driver.Find("CarShop/DoorSpot");
    if (!radu || !door ||
        glm::length(glm::vec2(radu->WorldPosition()) - glm::vec2(door->WorldPosition())) > 4) {
        return Fail("after a restart Radu is not by the car shop");
    }
    Node* drink = driver.Find("Draggables/Vuve/Drink");
    if (!drink || driver.Find("Gifts/Drink")) {
        return Fail("after a restart Vuve has no drink");
    }
    Camera::Main()->GetNode().SetWorldPosition({glm::vec2(drink->WorldPosition()), -10});
    driver.Wait(0.2);
    driver.Stage("02-vuve-still-has-her-drink");
    return true;
}

/// The whole town, without the exit, as the main menu's map shows it: run at
/// the town's own shape (48 by 30 units, 1600x1000) with --shots DIR; the
/// picture is DIR/town-map.png.
bool MapPicture(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(0.5);
    if (Node* exit = driver.Find("TownSystems/ExitCanvas")) {
        exit->SetActive(false);
    }
    Camera::Main()->SetOrthographicSize(15);
    Camera::Main()->GetNode().SetWorldPosition({0, 0, -10});
    driver.Wait(0.1);
    driver.Stage("town-map");
    return true;
}

}  // namespace

void RegisterTownPlayer() {
    Players::Register("Town", Play);
    Players::Register("TownAgain", PlayAgain);
    Players::Register("TownMapPicture", MapPicture);
}

}  // namespace Tolvo::Drive
