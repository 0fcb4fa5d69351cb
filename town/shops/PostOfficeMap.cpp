/*
 * Sets out the post office's packages and the toys packed in them, and announces a newly arrived
 * package. Start walks through every place of every postbox, and MakePackages decides from the
 * save whether a place shows nothing, its toy or a closed package. The toys wait hidden in
 * packedObjectsPool until ActivatePackage shows one. A new package starts the star animation,
 * whose end event lets the post car show its bubble.
 */
#include "town/shops/PostOfficeMap.h"

#include "app/EventManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "save/DataManager.h"
#include "town/MapManager.h"
#include "town/characters/CharacterBase.h"
#include "town/post/Package.h"
#include "town/post/PostCar.h"
#include "town/stickers/StickerObject.h"

namespace Tolvo::Map {

using namespace Engine;

namespace {
// ItemsOf returns a reference, so its empty answer has to be an object that outlives the call.
const std::vector<Ref<Node>> noItems;
}  // namespace

void PostOfficeMap::Awake() {
    ShopArea::Awake();
    if (PostCar* car = GetScene().FindObjectOfType<PostCar>(true)) {
        scriptPostCar = Ref<PostCar>(*car);
    } else {
        Log::Error("Cant find post car script");
    }
}

void PostOfficeMap::OnEnable() {
    // OnDisable removes this same handler, so the event reaches the building only while it is
    // enabled.
    EventManager::StarAnimationFinished.Add(*this, &PostOfficeMap::OnStarAnimationFinished);
}

void PostOfficeMap::OnDisable() {
    EventManager::StarAnimationFinished.Remove(*this, &PostOfficeMap::OnStarAnimationFinished);
}

PostCar* PostOfficeMap::ScriptPostCar() const {
    return scriptPostCar.Get();
}

Node* PostOfficeMap::GetParentSpawnPoint() const {
    return spawnSpots.empty() ? nullptr : spawnSpots.front().Get();
}

// Both indexes count from 0, and one out of range gives an empty sprite without a log entry.
SpriteRef PostOfficeMap::GetPackageSprite(int typeIndex, int variationIndex) const {
    if (typeIndex < 0 || static_cast<std::size_t>(typeIndex) >= allPackagesSprites.size()) {
        return {};
    }
    const auto& pictures = allPackagesSprites[static_cast<std::size_t>(typeIndex)].packageSprites;
    if (variationIndex < 0 || static_cast<std::size_t>(variationIndex) >= pictures.size()) {
        return {};
    }
    return pictures[static_cast<std::size_t>(variationIndex)];
}

SpriteRef PostOfficeMap::GetLabelSprite(int postBox) const {
    return postBox >= 0 && static_cast<std::size_t>(postBox) < allLabelSprites.size()
               ? allLabelSprites[static_cast<std::size_t>(postBox)]
               : SpriteRef{};
}

SpriteRef PostOfficeMap::GetPostboxSprite(int postBox) const {
    return postBox >= 0 && static_cast<std::size_t>(postBox) < allPostboxSprites.size()
               ? allPostboxSprites[static_cast<std::size_t>(postBox)]
               : SpriteRef{};
}

const std::vector<Ref<Node>>& PostOfficeMap::ItemsOf(int postboxNumber) const {
    // Box 1 is entry 0. Box 0 gives -1, which becomes a huge unsigned number and fails the range
    // check, so one comparison covers both ends.
    const auto box = static_cast<std::size_t>(postboxNumber - 1);
    return box < packedObjectsPool.size() ? packedObjectsPool[box] : noItems;
}

void PostOfficeMap::Start() {
    // The pool gets its full size before the loops, because MakePackages indexes it without a
    // check and holds a reference into it.
    packedObjectsPool.assign(DataManager::numberOfPostBoxes, {});
    for (int box = 1; box <= DataManager::numberOfPostBoxes; ++box) {
        for (int place = 1; place <= DataManager::maxPackagesPerPostbox; ++place) {
            MakePackages(box, place);
        }
    }
}

void PostOfficeMap::MakePackages(int postboxNumber, int place) {
    auto& items = packedObjectsPool[static_cast<std::size_t>(postboxNumber - 1)];
    Node* item = nullptr;
    const auto entry = static_cast<std::size_t>(postboxNumber - 1);
    const auto which = static_cast<std::size_t>(place - 1);
    if (entry < allPackagesItems.size() && which < allPackagesItems[entry].packageObjects.size()) {
        item = SceneBuilder::Instantiate(allPackagesItems[entry].packageObjects[which],
                                         draggablesParent.Get(), GetScene());
    }
    if (item) {
        // The toy starts hidden whatever the save says; only an opened package shows it, here or
        // later through ActivatePackage.
        item->SetActive(false);
        items.emplace_back(*item);
    }
    // The save is told how many pictures each shape has: shapes with 3 and 2 pictures give the
    // list 3, 2.
    std::vector<int> picturesPerShape;
    for (const PackageSprites& shape : allPackagesSprites) {
        picturesPerShape.push_back(static_cast<int>(shape.packageSprites.size()));
    }
    const PostBoxPackage stored = DataManager::LoadPostBoxPackage(postboxNumber, place, picturesPerShape);
    if (stored.IsEmpty()) {
        return;
    }
    // The package's file name is the key to its opened state. An opened one gets no package
    // object, just its toy.
    if (DataManager::IsPackageOpened(stored.newFileName)) {
        // Its toy stands where it was last left, for good.
        if (item) {
            item->SetActive(true);
        }
        return;
    }
    Node* made = SceneBuilder::Instantiate(packageTemplate, draggablesParent.Get(), GetScene());
    Package* package = made ? made->GetComponent<Package>() : nullptr;
    if (!package) {
        Log::Error("Cant get Package from template");
        // The copy may exist without a Package component; it is destroyed so that no useless
        // object stays in the scene.
        if (made) {
            GetScene().Destroy(*made);
        }
        return;
    }
    made->SetName(stored.newFileName);
    package->MakeAPackage(postboxNumber, place, stored.typeIndex, stored.variationIndex);
    packagesMade.emplace_back(*package);
    // Packages that are not the last go to the front of the parent's child list, and the last one
    // to its end: with 8 children that is index 7.
    if (!stored.isLastPackage) {
        made->SetSiblingIndex(0);
        return;
    }
    made->SetSiblingIndex(made->Parent()->ChildCount() - 1);
    package->MovePackageDown();
    if (DataManager::IsThereNewPackage()) {
        if (MapManager* map = MapManager::Instance()) {
            map->ActivateStarAnimation(*made);
        }
        // The bubble's picture is looked up from 0, so box 3 is kept as index 2 until the
        // animation ends.
        postBoxIndex = postboxNumber - 1;
        shouldShowPostBubble = true;
        // The mark is taken back in the save once it has been used, so the same arrival is not
        // announced again.
        DataManager::ToggleNewPackageArrived(false);
    }
}

void PostOfficeMap::ActivatePackage(int postboxNumber, int postboxPlaceIndex, float x, float y) {
    const auto& items = ItemsOf(postboxNumber);
    const auto which = static_cast<std::size_t>(postboxPlaceIndex - 1);
    Node* item = which < items.size() ? items[which].Get() : nullptr;
    if (!item) {
        return;
    }
    if (auto* sticker = item->GetComponent<StickerObject>()) {
        // The position is set and saved before the toy is shown, so it appears where the package
        // was opened.
        sticker->SetAndSavePosition({x, y});
    } else {
        Log::Error("Cant get Package from placed object");
    }
    item->SetActive(true);
}

void PostOfficeMap::OnStarAnimationFinished() {
    // The event may also come from a star animation that has nothing to do with a package; the
    // flag lets only the awaited one through, once.
    if (!shouldShowPostBubble) {
        return;
    }
    if (PostCar* car = scriptPostCar.Get()) {
        car->ShowPostBubble(GetPostboxSprite(postBoxIndex));
    }
    shouldShowPostBubble = false;
}

}  // namespace Tolvo::Map
