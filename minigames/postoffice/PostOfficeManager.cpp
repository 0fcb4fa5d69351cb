/*
 * Runs the game from a stock of hidden parcels: Start creates them, SpawnNextPackages hands some
 * to randomly drawn places, and DropPackages lets them fall. Posted parcels come back through
 * PackageAccepted, which counts them and either opens the second round or ends the sorting. The
 * ending picks a parcel picture and a post box, and CarEntering later saves that choice and leaves
 * for the map. The current round, the stock and the drawn places are the state these steps share,
 * so their order matters.
 */
#include "minigames/postoffice/PostOfficeManager.h"

#include "app/SessionManager.h"
#include "app/Tools.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/kit/Celebrations.h"
#include "minigames/postoffice/PackageBase.h"
#include "minigames/postoffice/PackageSpawnspot.h"
#include "minigames/postoffice/Zezi.h"
#include "save/DataManager.h"

namespace Tolvo::Minigames::PostOffice {

using namespace Engine;

void PostOfficeManager::Awake() {
    ClaimInstance(*this, "PostOfficeManager");  // a duplicate's set-up still runs until it goes
    if (Zezi* zezi = GetScene().FindObjectOfType<Zezi>(true)) {
        scriptZezi = Ref<Zezi>(*zezi);
    }
    // One empty list per configured shape, so that Start can index allPackages with the same i as
    // allPackageTypes.
    allPackages.assign(allPackageTypes.size(), {});
    if (Node* top = spawnspotTop.Get()) {
        for (PackageSpawnspot* spot : top->GetComponentsInChildren<PackageSpawnspot>(true)) {
            allSpawnspots.emplace_back(*spot);
        }
    }
    nextPostBoxNumberIndex = DataManager::GetNextPostBoxIndex();
}

void PostOfficeManager::OnDestroy() {
    ReleaseInstance(*this);
}

void PostOfficeManager::Start() {
    Node* top = spawnspotTop.Get();
    for (std::size_t i = 0; i < allPackageTypes.size(); ++i) {
        allPackages[i].clear();
        for (const TemplateRef& templ : allPackageTypes[i].packageTemplates) {
            // Without a top node nothing is created, and each template is logged as an error and
            // skipped.
            Node* copy = top ? SceneBuilder::Instantiate(templ, top, GetScene()) : nullptr;
            PackageBase* package = copy ? copy->GetComponent<PackageBase>() : nullptr;
            if (!package) {
                Log::Error("Cant get package from instantiated object " + GetNode().Name());
                continue;
            }
            // A copy waits out of sight until a spawn spot is given it.
            copy->SetActive(false);
            allPackages[i].emplace_back(*package);
        }
    }
    // The first round is only laid out here; its parcels wait until DropPackages is called. The
    // second round is laid out and dropped in one go by PackageAccepted.
    SpawnNextPackages();
}

Zezi* PostOfficeManager::ScriptZezi() const {
    return scriptZezi.Get();
}

int PostOfficeManager::PostBoxNumber() const {
    // The saved value is a position in this order, not a box number: 0 gives box 2, 3 gives box 4
    // and 8 gives box 1. It has to lie between 0 and 8.
    return postBoxSpawnOrder[static_cast<std::size_t>(nextPostBoxNumberIndex)];
}

void PostOfficeManager::DropPackages() {
    if (currentRound == RoundNames::First) {
        SoundSystem::Main().Play(ParcelDrop);
    }
    for (const Ref<PackageSpawnspot>& spot : currentSpawnspots) {
        if (spot) {
            spot->DropPackage();
        }
    }
}

int PostOfficeManager::ChooseShapeList(int k) const {
    const int lists = static_cast<int>(allPackages.size());
    if (lists == 0) {
        return -1;
    }
    // The first spots take one list each, so every shape turns up while stock lasts. With three
    // lists, spots 0 to 2 use lists 0 to 2 and spots 3 to 8 draw at random.
    int chosen = k < lists ? k : Random::Range(0, lists);
    // A list that has run dry hands over to the next one that has a parcel.
    for (int tried = 0; tried < lists; ++tried) {
        // The search wraps round: starting from list 2 of three, it tries 2, 0 and then 1.
        const int list = (chosen + tried) % lists;
        if (!allPackages[static_cast<std::size_t>(list)].empty()) {
            return list;
        }
    }
    return -1;
}

void PostOfficeManager::SpawnNextPackages() {
    packageAcceptedCount = 0;
    currentSpawnspots.clear();
    const int count = packagesInEachRoundCount[static_cast<std::size_t>(currentRound)];
    if (auto drawn = Tools::GetRandomValuesFromArray(allSpawnspots, count)) {
        currentSpawnspots = std::move(*drawn);
    }
    for (std::size_t k = 0; k < currentSpawnspots.size(); ++k) {
        const int list = ChooseShapeList(static_cast<int>(k));
        PackageSpawnspot* spot = currentSpawnspots[k].Get();
        if (list < 0 || !spot) {
            Log::Error("No parcel left for spawn spot {}", k);
            continue;
        }
        auto& parcels = allPackages[static_cast<std::size_t>(list)];
        const auto at = static_cast<std::ptrdiff_t>(Random::Range(0, static_cast<int>(parcels.size())));
        Ref<PackageBase> package = parcels[static_cast<std::size_t>(at)];
        // Removed from the stock so that no parcel is handed out twice. The two rounds together
        // need 3 + 9 = 12 parcels.
        parcels.erase(parcels.begin() + at);
        if (PackageBase* parcel = package.Get()) {
            parcel->GetNode().SetActive(true);
            spot->SpawnPackage(*parcel);
        }
    }
}

void PostOfficeManager::PackageAccepted() {
    ++packageAcceptedCount;
    // In the first round the first two parcels return here and the third goes on.
    if (packageAcceptedCount != packagesInEachRoundCount[static_cast<std::size_t>(currentRound)]) {
        return;
    }
    if (static_cast<int>(currentRound) == roundCount - 1) {
        isSortingOver = true;
        Celebrations::PlayOne(celebrationAnimations);
        if (Zezi* zezi = scriptZezi.Get()) {
            zezi->RunOut();
        }
        // The choice has to be made before CarEntering, which saves the two indexes set here.
        ChooseFinishingPackage();
        SoundSystem::Main().Play(AllPackagesPlaced);
        return;
    }
    // The round moves on first because SpawnNextPackages reads it for the parcel count, giving 9
    // here. Spawning then has to precede DropPackages, which walks the newly drawn places.
    currentRound = static_cast<RoundNames>(static_cast<int>(currentRound) + 1);
    SpawnNextPackages();
    DropPackages();
    if (Zezi* zezi = scriptZezi.Get()) {
        zezi->SetCelebrating(true);
        zezi->CelebrationAnimation();
    }
}

void PostOfficeManager::ShowPicture(Image* image, const SpriteRef& picture, bool isNativeSize) {
    if (!image) {
        return;
    }
    image->SetSprite(picture);
    if (isNativeSize) {
        image->SetNativeSize();
    }
}

void PostOfficeManager::ChooseFinishingPackage() {
    randomPackageTypeIndex = Random::Range(0, EnumCount(PackageType{}));
    randomPackageSpriteIndex = 0;
    const auto shape = static_cast<std::size_t>(randomPackageTypeIndex);
    // Pictures are found by position, not by typeOf, so the entries have to stand in PackageType
    // order. A shape without pictures keeps picture index 0 and leaves both images unchanged.
    if (shape < allPackagesSprites.size() && !allPackagesSprites[shape].packageSprites.empty()) {
        const auto& pictures = allPackagesSprites[shape].packageSprites;
        randomPackageSpriteIndex = Random::Range(0, static_cast<int>(pictures.size()));
        const SpriteRef& picture = pictures[static_cast<std::size_t>(randomPackageSpriteIndex)];
        ShowPicture(postsPackageImage.Get(), picture, true);
        ShowPicture(carPackageImage.Get(), picture, true);
    }
    // Box numbers start at 1 and the picture lists at 0, so box 2 uses entry 1.
    const auto box = static_cast<std::size_t>(PostBoxNumber() - 1);
    if (box < allPostBoxesSprites.size()) {
        ShowPicture(postBoxImage.Get(), allPostBoxesSprites[box], false);
    }
    if (box < allPostNubmersSprites.size()) {
        ShowPicture(postPackageNumberImage.Get(), allPostNubmersSprites[box], false);
        ShowPicture(carPackageNumberImage.Get(), allPostNubmersSprites[box], false);
    }
}

void PostOfficeManager::CarEntering() {
    if (Node* car = postCar.Get()) {
        // Without an exit spot the car is tweened to where it already stands, so the map still
        // opens after carDriveOutTime.
        const float x = carOutSpot ? carOutSpot->AnchoredPosition().x : car->AnchoredPosition().x;
        Tweens::AnchorPosX(*car, x, carDriveOutTime)
            .SetEase(Ease::Linear)
            .SetSnapping(true)
            .OnComplete([this] { ExitToMap(); });
    }
    SoundSystem::Main().Play(CarDrive);
    SoundSystem::Main().Play(CarExitingCelebration);
    // A repeated call does not store a second parcel. The parcel is saved as the car sets off, not
    // when the drive ends, under a box index counted from 0.
    if (!isPackageStored) {
        isPackageStored = true;
        DataManager::MakeNewPackage(PostBoxNumber() - 1, {randomPackageTypeIndex, randomPackageSpriteIndex});
    }
}

void PostOfficeManager::ExitToMap() {
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(SceneNames::Map);
    }
}

void PostOfficeManager::ToggleActivatePackages(bool isActive) {
    // Reaches only the places drawn for the current round; parcels still in stock are not touched.
    for (const Ref<PackageSpawnspot>& spot : currentSpawnspots) {
        if (spot) {
            spot->ActivatePackage(isActive);
        }
    }
}

void PostOfficeManager::PlacingPackageAnimation(bool isCorrect) {
    if (Zezi* zezi = scriptZezi.Get()) {
        if (isCorrect) {
            zezi->CorrectPlacement();
        } else {
            zezi->WrongPlacement();
        }
    }
}

void PostOfficeManager::OnCelebrationEnd() {
    // Hides the whole list, since which celebration was played is not kept here.
    Celebrations::HideAll(celebrationAnimations);
}

}  // namespace Tolvo::Minigames::PostOffice
