/*
 * Drives the plant nursery through a whole visit by taps and drags: a tree goes on the cart, bags
 * fill another cart, pasta fills the crown, the till is paid and the finished tree is looked up in
 * the town. The steps run in a fixed order, since each works on the scene the one before left
 * behind. What was made is kept as the tree's type and the list of hung pasta, then compared with
 * the town's tree after the payment and again after a reload. A step that fails prints its reason
 * and returns false, which ends the run. A second, shorter play checks a tree already in the
 * saves.
 */
#include "tools/drive/players/PlantNurseryPlayer.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "minigames/kit/MusicPlayer.h"
#include "minigames/plantnursery/CrownBase.h"
#include "minigames/plantnursery/CrownPlacesManager.h"
#include "minigames/plantnursery/Handle.h"
#include "minigames/plantnursery/PastaBagBase.h"
#include "minigames/plantnursery/PastaBagCartspot.h"
#include "minigames/plantnursery/PastaBase.h"
#include "minigames/plantnursery/PastaCrownspot.h"
#include "minigames/plantnursery/PastaSpawnspot.h"
#include "minigames/plantnursery/PlantNurseryManager.h"
#include "minigames/plantnursery/ReredIro.h"
#include "minigames/plantnursery/TreeBase.h"
#include "tools/drive/Driver.h"
#include "tools/drive/players/ShopFingers.h"
#include "town/creations/PlantedTree.h"
#include "town/shops/PlantNurseryMap.h"

#include <algorithm>
#include <iostream>

namespace Tolvo::Drive {

using namespace Engine;
using namespace Minigames::PlantNursery;
using ShopFingers::CentreOf;
using ShopFingers::DragPieceTo;
using ShopFingers::WindowOf;

namespace {

constexpr const char* shop = "Nursery";
constexpr float pullDistance = 90;  // canvas units the finger pulls the handle down
constexpr int groupCount = 3;
constexpr int treesOnShelf = 3;

// Returns false so that a check can give its reason and leave in a single return statement.
bool Fail(const std::string& why) {
    std::cerr << "PlantNursery: " << why << "\n";
    return false;
}

std::string Path(const std::string& rest) {
    return std::string(shop) + "/" + rest;
}

bool Enter(Driver& driver, const std::string& stage) {
    return ShopFingers::EnterByTheDoor(driver, "PlantNursery", "plant nursery", stage);
}

/// The box of a node's rectangle and of the pictures under it, in screen units.
struct Box {
    // The limits start inside out, so the first corner added sets both of them. A box nothing was
    // added to keeps min above max.
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
    void Add(const Node& node) {
        for (glm::vec2 corner : node.WorldCorners()) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }
};

// Pictures can stick out of their node's own rectangle, so both are taken in; the out of sight
// tests would otherwise pass while a part still shows.
Box BoxOf(const Node& node) {
    Box box;
    box.Add(node);
    for (const Image* image : node.GetComponentsInChildren<Image>()) {
        box.Add(image->GetNode());
    }
    return box;
}

/// The screen: the shop's canvas itself.
Box ScreenBox(Driver& driver) {
    Box box;
    box.Add(*driver.Find(shop));
    return box;
}

/// ReredIro with his cart lies wholly beyond the right edge of the screen.
bool IsRabbitOutOfSight(Driver& driver) {
    // A missing node counts as still in sight, so a wait on this runs into its time limit and
    // fails instead of passing. With the screen ending at x = 960, a box from 940 to 1200 is still
    // in sight and one starting at 960 is not.
    Node* rabbit = driver.Find(Path("ReredIro"));
    return rabbit && BoxOf(*rabbit).min.x >= ScreenBox(driver).max.x;
}

/// The raised handle with its rope lies wholly above the top of the screen.
bool IsHandleOutOfReach(Driver& driver) {
    Node* handle = driver.Find(Path("Handle"));
    return handle && BoxOf(*handle).min.y >= ScreenBox(driver).max.y;
}

Handle* TheHandle(Driver& driver) {
    Node* node = driver.Find(Path("Handle"));
    return node ? node->GetComponent<Handle>() : nullptr;
}

/// Pulls the handle down and lets go.
bool PullHandle(Driver& driver, const std::string& what) {
    // The pointer is looked up once and then polled, so the handle's node has to exist when this
    // is called, even if the handle is not active yet.
    Handle* handle = TheHandle(driver);
    if (!handle || !driver.WaitUntil([&] { return handle->IsHandleActive(); }, 20)) {
        return Fail("the handle did not come down for " + what);
    }
    driver.Wait(2.2);  // it has come down and bobs
    // Marks the end of the sounds heard so far, so that only a sound made by this pull can satisfy
    // the check below.
    size_t heard = driver.SoundsHeard().size();
    // Read only after the wait, because the handle moves while it comes down and an earlier
    // position would put the finger beside it. The y axis points up, so pulling down subtracts.
    glm::vec2 at = CentreOf(handle->GetNode());
    driver.DragAt(WindowOf(at), WindowOf(at - glm::vec2(0, pullDistance)), 0.6f);
    if (!ShopFingers::HeardStartingWith(driver, heard, "NurseryPullHandle")) {
        return Fail("the handle was pulled for " + what + " without its sound");
    }
    // Gives the handle time to go up again; ChooseTree tests that it is out of reach straight
    // after this returns, with no wait of its own.
    driver.Wait(2.3);
    return true;
}

/// A short visit that leaves by the exit door; the next visit offers the next group.
bool ShortVisit(Driver& driver, int visit) {
    if (!Enter(driver, "00-town-visit-" + std::to_string(visit))) {
        return false;
    }
    driver.Wait(3);
    // The exit is tapped twice with a pause between. Neither tap is checked by itself; what counts
    // is that the town opens within the limit.
    driver.Tap(Path("Exit"));
    driver.Wait(1);
    driver.Tap(Path("Exit"));
    if (!driver.WaitForScene("Map", 8)) {
        return Fail("the exit door did not lead back to the town");
    }
    driver.Wait(1.5);
    return true;
}

// Spots count from 0 here and from 1 in the scene, so spot 0 is the node Spot1. Gives null when
// that spot or its tree is not found.
TreeBase* TreeOnShelf(Driver& driver, int spot) {
    Node* node = driver.Find(Path("ShelfTrees/Trees/Spot" + std::to_string(spot + 1) + "/Tree"));
    return node ? node->GetComponent<TreeBase>() : nullptr;
}

bool ChooseTree(Driver& driver, int spot) {
    if (!PullHandle(driver, "the trees")) {
        return false;
    }
    if (!IsHandleOutOfReach(driver)) {
        return Fail("the handle, gone up after the pull, is still within reach");
    }
    driver.Stage("03-trees-down");
    TreeBase* tree = TreeOnShelf(driver, spot);
    Node* cart = driver.Find(Path("ReredIro/TreeCart/Place"));
    if (!tree || !cart) {
        return Fail("no tree on the shelf or no tree cart");
    }
    // The mistake: a tree let go beside the cart goes back to its shelf.
    Node* home = tree->GetNode().Parent();
    // The parent was noted before the drag, so going home can be told by the node hanging under
    // the same spot again. The manager is asked too, as a tree could be back on its shelf and
    // still be chosen.
    DragPieceTo(driver, *tree, CentreOf(*cart) + glm::vec2(-650, 250));
    driver.Wait(0.5);
    if (tree->GetNode().Parent() != home || PlantNurseryManager::Instance()->SelectedTree()) {
        return Fail("a tree let go beside the cart did not go back to its shelf");
    }
    driver.Stage("04-tree-back-on-shelf");
    // Marked after the failed drop, so the cheer has to come from the tree that landed on the
    // cart. The same tree is dragged again, which also shows that it can still be picked up after
    // going back.
    size_t heard = driver.SoundsHeard().size();
    DragPieceTo(driver, *tree, CentreOf(*cart));
    if (PlantNurseryManager::Instance()->SelectedTree() != tree) {
        return Fail("the tree laid on the cart was not taken");
    }
    if (!ShopFingers::HeardStartingWith(driver, heard, "NurseryPlaceTree") ||
        !ShopFingers::HeardStartingWith(driver, heard, "DazevHappy")) {
        return Fail("the tree on the cart was not cheered");
    }
    driver.Stage("05-tree-on-cart");
    driver.Wait(3);
    driver.Stage("06-walking-out");
    // The walk has to be over before LoadBags begins, and it is polled because its length is not
    // fixed here.
    if (!driver.WaitUntil([&] { return IsRabbitOutOfSight(driver); }, 6)) {
        return Fail("ReredIro did not wheel the tree fully out of sight");
    }
    return true;
}

bool LoadBags(Driver& driver, int seed) {
    if (!PullHandle(driver, "the bags")) {
        return false;
    }
    driver.Stage("07-bags-down");
    // ReredIro says which cart he brings, and the number of places and the node path both follow
    // from that answer, so they cannot disagree.
    ReredIro& rabbit = *PlantNurseryManager::Instance()->Rerediro();
    const int places = rabbit.IsBringingThreePastasCart() ? 3 : 2;
    const std::string cart = places == 3 ? "ReredIro/ThreeCart" : "ReredIro/TwoCart";
    for (int place = 1; place <= places; ++place) {
        // Picks a bag from 1 to 12 for each place. Seed 7 gives 12 % 12 + 1 = 1, then 17 % 12 + 1
        // = 6, then 22 % 12 + 1 = 11. The picks of one visit lie 5 or 10 apart before the
        // remainder, never a multiple of 12, so no bag is asked for twice.
        const int bag = (seed + 5 * place) % 12 + 1;
        Node* bagNode = driver.Find(Path("ShelfPasta/Bags/Spot" + std::to_string(bag) + "/Bag"));
        Node* placeNode = driver.Find(Path(cart + "/Place" + std::to_string(place)));
        if (!bagNode || !placeNode) {
            return Fail("no bag on the shelf or no place on the cart");
        }
        DragPieceTo(driver, *bagNode->GetComponent<PastaBagBase>(), CentreOf(*placeNode));
        if (!placeNode->GetComponent<PastaBagCartspot>()->IsPiecePlaced()) {
            return Fail("a bag laid on the cart was not taken");
        }
        if (place == 1) {
            driver.Stage("08-first-bag");
        }
    }
    driver.Wait(1);
    driver.Stage("09-cart-full");
    // The stacks are awaited before ReredIro is, since Decorate needs the crown and its pasta to
    // be there.
    if (!driver.WaitUntil([&] { return driver.IsShown(Path("Stacks")); }, 10)) {
        return Fail("the crown and its pasta did not come after the full cart");
    }
    driver.Wait(0.5);
    driver.Stage("10-crown");
    if (!driver.WaitUntil([&] { return IsRabbitOutOfSight(driver); }, 6)) {
        return Fail("ReredIro did not wheel the bags fully out of sight");
    }
    return true;
}

// Hangs a pasta on each place of the crown and appends its type to hung in the order of the
// places. ShowsAsHung relies on that order: entry 0 is compared with the node Pasta1 of the town's
// tree. The list should come in empty.
bool Decorate(Driver& driver, std::vector<PastaType>& hung) {
    CrownBase* crown = driver.Find(Path("Crowns"))->GetComponent<CrownPlacesManager>()->SelectedCrown();
    if (!crown) {
        return Fail("no crown on the pot");
    }
    // One stack for each bag brought, so the cart's size also tells how many stacks to draw from.
    const int stacks = PlantNurseryManager::Instance()->Rerediro()->IsBringingThreePastasCart() ? 3 : 2;
    const auto& places = crown->AllDropspots();
    size_t heard = driver.SoundsHeard().size();
    for (size_t place = 0; place < places.size(); ++place) {
        // Takes the stacks in turn: with three, places 0 to 5 draw from stacks 1, 2, 3, 1, 2, 3;
        // with two, from 1, 2, 1, 2.
        auto& stack = *driver.Find(Path("Stacks/Stack" + std::to_string(place % stacks + 1)))
                           ->GetComponent<PastaSpawnspot>();
        if (stack.SpawnedPastas().empty()) {
            return Fail("a stack ran out of pasta");
        }
        // The piece itself is held before the drag, because the end of the stack's list may be
        // another pasta once this one has been hung.
        PastaBase& pasta = *stack.SpawnedPastas().back();
        DragPieceTo(driver, pasta, CentreOf(places[place]->GetNode()));
        if (places[place]->PlacedPiece() != &pasta) {
            return Fail("a pasta hung on a free place did not stay");
        }
        hung.push_back(pasta.typeOf);
        if (place == 0) {
            // The mistake: a pasta let go on a place that holds one goes back to its stack.
            auto& other = *driver.Find(Path("Stacks/Stack2"))->GetComponent<PastaSpawnspot>();
            // Stack2 is there with either cart. The count is compared afterwards to see that the
            // pasta returned, and the place must still hold the first one.
            const size_t lying = other.SpawnedPastas().size();
            DragPieceTo(driver, *other.SpawnedPastas().back(), CentreOf(places[0]->GetNode()));
            if (places[0]->PlacedPiece() != &pasta || other.SpawnedPastas().size() != lying) {
                return Fail("a pasta let go on a taken place did not go back to its stack");
            }
            driver.Stage("11-place-taken");
        }
        // The half is rounded down: a crown of 9 places is pictured after the fourth pasta.
        if (place + 1 == places.size() / 2) {
            driver.Stage("12-half-a-crown");
        }
    }
    if (!ShopFingers::HeardStartingWith(driver, heard, "NurseryPlacePasta")) {
        return Fail("the pasta landed without its sound");
    }
    driver.Wait(0.4);
    driver.Stage("13-splash");
    return true;
}

// Pays from the badge to the last coin but does not wait for the town; the caller does that.
// PayWithPurse puts its reason for failing in problem, which is passed on to Fail.
bool Pay(Driver& driver) {
    const std::string till = Path("TillPanel/Till");
    if (!driver.Tap(Path("CashMachine/Badge"))) {
        return Fail("no till badge to tap");
    }
    if (!driver.WaitUntil([&] { return driver.IsShown(till + "/Purse"); }, 3)) {
        return Fail("the till's purse did not open");
    }
    driver.Wait(2);
    driver.Stage("15-till");
    std::string problem;
    if (!ShopFingers::PayWithPurse(driver, till, "16-paid", problem)) {
        return Fail(problem);
    }
    return true;
}

// Takes the last tree of the town's list, so the checks rest on the made tree standing at its end.
// The pointer belongs to the open town and must be fetched again after the scene is loaded anew.
Map::PlantedTree* NewestTree() {
    Map::PlantNurseryMap* area = Map::PlantNurseryMap::Instance();
    if (!area || area->PlantedTrees().empty()) {
        return nullptr;
    }
    return area->PlantedTrees().back().Get();
}

/// The town's tree is of the made kind and shows the hung pasta on each place.
bool ShowsAsHung(Map::PlantedTree& tree, TreeType type, const std::vector<PastaType>& hung,
                 const std::string& when) {
    // The record is compared first, as a whole, so a different number or order of pasta fails too.
    // The loop then checks the pictures, which could be wrong even when the record is right.
    if (tree.Record()->treeType() != type || tree.Record()->allPastaTypes() != hung) {
        return Fail("the town's tree is not the tree made " + when);
    }
    Map::PlantNurseryMap& area = *Map::PlantNurseryMap::Instance();
    for (size_t i = 0; i < hung.size(); ++i) {
        Node* place = tree.GetNode().FindChild("Pasta" + std::to_string(i + 1));
        if (!place || !place->ActiveSelf() ||
            place->GetComponent<SpriteRenderer>()->GetSprite().name !=
                area.GetSpriteFromPastaType(hung[i]).name) {
            return Fail("place " + std::to_string(i + 1) + " of the town's tree shows other pasta " + when);
        }
    }
    return true;
}

void LookAt(Driver& driver, Map::PlantedTree& tree, const std::string& stage) {
    glm::vec2 at = glm::vec2(tree.GetNode().WorldPosition());
    // Aims one unit above the tree's own position, and the short wait lets a frame with the turned
    // camera be drawn before the picture is taken.
    ShopFingers::TurnCameraTo({at.x, at.y + 1});
    driver.Wait(0.2);
    driver.Stage(stage);
}

bool Play(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1.5);
    // The seed fixes the whole run. Seed 7 makes (7 / 3) % 3 = 2 short visits and then takes shelf
    // spot 7 % 3 = 1, the node Spot2. Seeds 0 to 8 cover the nine pairs of group and spot; from 9
    // on the pairs repeat, though the bags may differ.
    const int seed = static_cast<int>(driver.Options().seed);
    // The seed's tree: a group by the visits before, and a place on the shelf.
    const int shortVisits = (seed / treesOnShelf) % groupCount;
    for (int visit = 1; visit <= shortVisits; ++visit) {
        if (!ShortVisit(driver, visit)) {
            return false;
        }
    }
    // Marked after the short visits, so their sounds cannot stand in for those of the visit that
    // is played through.
    size_t heard = driver.SoundsHeard().size();
    if (!Enter(driver, "01-town-nursery")) {
        return false;
    }
    driver.Wait(3);
    driver.Stage("02-rerediro-walked-in");
    if (!ShopFingers::HeardStartingWith(driver, heard, "DazevWalksIn")) {
        return Fail("ReredIro walked in without his sound");
    }
    // A tap on ReredIro, and the radio on and off again.
    size_t beforeTap = driver.SoundsHeard().size();
    driver.Tap(Path("ReredIro"));
    driver.Wait(0.3);
    if (!ShopFingers::HeardStartingWith(driver, beforeTap, "TappingDazev")) {
        return Fail("a tap on ReredIro made no sound");
    }
    driver.Tap(Path("Radio/Button"));
    driver.Wait(0.5);
    auto* radio = driver.Find(Path("Radio"))
                      ? driver.Find(Path("Radio"))->GetComponent<Minigames::MusicPlayer>()
                      : nullptr;
    if (!radio || !radio->IsMusicPlaying()) {
        return Fail("the radio did not switch on");
    }
    driver.Stage("02b-radio-on");
    driver.Tap(Path("Radio/Button"));
    driver.Wait(2);
    if (!ShopFingers::HeardStartingWith(driver, heard, "DazevIdling")) {
        return Fail("ReredIro idled without his sound");
    }
    if (!ChooseTree(driver, seed % treesOnShelf)) {
        return false;
    }
    // Copied now, while the nursery is open, because the comparison happens after the scene has
    // changed to the town.
    const TreeType type = PlantNurseryManager::Instance()->SelectedTree()->TypeOfTree();
    if (!LoadBags(driver, seed)) {
        return false;
    }
    std::vector<PastaType> hung;
    if (!Decorate(driver, hung)) {
        return false;
    }
    if (!driver.WaitUntil([&] { return driver.IsShown(Path("CashMachine")); }, 8)) {
        return Fail("the till's badge did not come after the full crown");
    }
    driver.Wait(0.3);
    driver.Stage("14-celebration");
    driver.Wait(3);
    // Searched from the mark at the door, since some of these, such as the bags' sound and the
    // finished crown's, are not looked for in the steps that cause them.
    for (const char* group : {"DazevWalksIn", "DazevWalksOutAndBack", "DazevWalksOut", "TappingDazev",
                              "DazevHappy", "DazevIdling", "NurseryPullHandle", "NurseryPlaceTree",
                              "NurseryPlaceBags", "NurseryPlacePasta", "NurseryCrownDone"}) {
        if (!ShopFingers::HeardStartingWith(driver, heard, group)) {
            return Fail(std::string("the visit went by without the sound ") + group);
        }
    }
    if (!Pay(driver)) {
        return false;
    }
    if (!driver.WaitForScene("Map", 8)) {
        return Fail("the payment did not open the town");
    }
    driver.Wait(2.5);
    Map::PlantedTree* tree = NewestTree();
    if (!tree || !ShowsAsHung(*tree, type, hung, "in the town")) {
        return Fail("the tree is not in the town as it was made");
    }
    LookAt(driver, *tree, "17-tree-in-the-town");
    // Loading the town anew builds its trees again, so this shows that the tree does not live only
    // in the scene the payment opened.
    SceneManager::Get().LoadNow("Map");
    driver.Wait(1);
    tree = NewestTree();
    if (!tree || !ShowsAsHung(*tree, type, hung, "after the town opened again")) {
        return Fail("the tree was not there again");
    }
    return true;
}

// Checks a tree found in the saves, without playing the shop. Nothing is known here of how it was
// made, so its own record serves as the expectation and the test is that the pictures agree with
// it. An empty record is refused first, as the loop over the places would then have nothing to
// compare.
bool PlayAgain(Driver& driver) {
    if (driver.SceneName() != "Map") {
        return Fail("start the town with --scene Map");
    }
    driver.Wait(1);
    Map::PlantedTree* tree = NewestTree();
    if (!tree) {
        return Fail("after a restart there is no tree in the town");
    }
    const TreeData& record = *tree->Record();
    if (record.allPastaTypes().empty() ||
        !ShowsAsHung(*tree, record.treeType(), record.allPastaTypes(), "after a restart")) {
        return Fail("after a restart the tree does not show its pasta");
    }
    LookAt(driver, *tree, "01-tree-after-a-restart");
    return true;
}

}  // namespace

// The second name needs saves that already hold a planted tree, such as those a full run of the
// first leaves behind.
void RegisterPlantNurseryPlayer() {
    Players::Register("PlantNursery", Play);
    Players::Register("PlantNurseryAgain", PlayAgain);
}

}  // namespace Tolvo::Drive
