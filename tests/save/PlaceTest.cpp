/*
 * Checks what the town's places keep between calls, restarts and wipes: parcels, the theater,
 * nursery tiles and fountains, positions and chosen indexes. Values go in through DataManager, and
 * the tests also read or overwrite the same keys straight in the store, which fixes the file and
 * key names and lets them plant values the game would not write. Loads take a default or a count
 * from the caller, so the expected result depends on that argument as well as on the save.
 */
#include "tests/save/SaveFixture.h"

namespace Tolvo {
namespace {

class PlaceTest : public SaveFixture {
protected:
    // Boxes count from 1 here and in the file names, but from 0 in MakeNewPackage: box 1 there is
    // Parcel(2, ...) here.
    PostBoxPackage Parcel(int box, int place) {
        return DataManager::LoadPostBoxPackage(box, place, pictures);
    }
    // Deletes the store's files without a Restart, so a value that lived on in memory would show
    // in the checks that follow.
    void Wipe() {
        for (const std::string& name : store->GetFiles()) {
            store->DeleteFile(name);
        }
    }
    // The number of pictures for each shape. Shape 1 has five, so its variations run from 0 to 4.
    const int pictures[3] = {3, 5, 2};
};

TEST_F(PlaceTest, EachPostBoxKeepsItsTwoNewestParcelsAndTheBoxOrderRunsRound) {
    EXPECT_TRUE(Parcel(2, 1).IsEmpty());
    EXPECT_FALSE(Parcel(2, 1).isLastPackage);
    EXPECT_EQ(Parcel(2, 1).variationIndex, -1);

    DataManager::MakeNewPackage(1, {1, 4});
    EXPECT_TRUE(Exists("PostOfficePackage2.1"));
    EXPECT_EQ(store->Load<int>("oldestFileIndexPerBox2", "PostOffice"), 2);
    EXPECT_TRUE(DataManager::IsThereNewPackage());
    // The box order moves on by one for each parcel, whichever box it went to: three parcels to
    // the same box bring it to 3 further down.
    EXPECT_EQ(DataManager::GetNextPostBoxIndex(), 1);
    EXPECT_EQ(store->Load<std::string>("LastPackageName", "PostOffice"), "PostOfficePackage2.1");
    PostBoxPackage first = Parcel(2, 1);
    EXPECT_EQ(std::pair(first.typeIndex, first.variationIndex), std::pair(1, 4));
    EXPECT_TRUE(first.isLastPackage);
    EXPECT_TRUE(DataManager::IsPackageInCar(first.newFileName)) << "a new parcel starts in the post car";
    EXPECT_FALSE(DataManager::IsPackageOpened(first.newFileName));

    // The first parcel is given a state of its own, out of the car and at (3, 4), so that the
    // third, which takes over its file, can be seen to start without it.
    DataManager::ToggleNewPackageArrived(false);
    DataManager::ToogleSavePackageInCar("PostOfficePackage2.1", false);
    DataManager::SaveMovableObjectPosition({3, 4, 0}, "PostOfficePackage2.1");
    DataManager::MakeNewPackage(1, {0, 2});
    EXPECT_TRUE(Exists("PostOfficePackage2.2"));
    EXPECT_FALSE(Parcel(2, 1).isLastPackage);
    DataManager::OpenePackage("PostOfficePackage2.2");
    EXPECT_TRUE(DataManager::IsPackageOpened("PostOfficePackage2.2"));

    DataManager::MakeNewPackage(1, {2, 1});
    PostBoxPackage third = Parcel(2, 1);
    EXPECT_EQ(std::pair(third.typeIndex, third.variationIndex), std::pair(2, 1));
    EXPECT_TRUE(DataManager::IsPackageInCar("PostOfficePackage2.1"))
        << "the replaced parcel's state goes with it";
    // The default (8, 9) coming back, and not (3, 4), shows that the old position is gone; z is
    // dropped.
    EXPECT_EQ(DataManager::LoadMovableObjectPosition("PostOfficePackage2.1", {8, 9, 0}), glm::vec2(8, 9));
    EXPECT_EQ(DataManager::GetNextPostBoxIndex(), 3);

    // Nine boxes are numbered 0 to 8 in the order, so a parcel sent at 8 brings it round to 0.
    store->Save("postBoxOrderIndex", 8, "PostOffice");
    DataManager::MakeNewPackage(8, {0, 0});
    EXPECT_EQ(DataManager::GetNextPostBoxIndex(), 0);
    ExpectQuiet();

    // Index 9 is the first beyond the boxes. The quiet check has to come before it, because this
    // call logs an error.
    DataManager::MakeNewPackage(9, {0, 0});
    EXPECT_EQ(logged.back(), "There is no post box 10");
    EXPECT_FALSE(Exists("PostOfficePackage10.1"));
}

TEST_F(PlaceTest, AStoredParcelWhosePictureTheTownDoesNotHaveIsAnEmptyPlace) {
    DataManager::MakeNewPackage(0, {1, 4});
    EXPECT_FALSE(Parcel(1, 1).IsEmpty());
    // Shape 1 has pictures 0 to 4, so 5 is the first one out of range.
    store->Save("Item2", 5, "PostOfficePackage1.1");
    EXPECT_TRUE(Parcel(1, 1).IsEmpty());
    store->Save("Item2", 2, "PostOfficePackage1.1");
    // Variation 2 would still fit shape 1; it is the change to shape 2, with pictures 0 and 1,
    // that empties the place.
    store->Save("Item1", 2, "PostOfficePackage1.1");
    EXPECT_TRUE(Parcel(1, 1).IsEmpty()) << "shape 2 has two pictures";
    ExpectOnlyReadMessages();
}

TEST_F(PlaceTest, TheTheaterRemembersItsShowAndItsParasolUntilTheWipe) {
    EXPECT_EQ(DataManager::LoadTheaterRound(), TheaterRoundsNames::Empty);
    EXPECT_FALSE(DataManager::IsSceneShowingFirstTime());
    EXPECT_TRUE(DataManager::LoadTheaterParasolState());
    DataManager::SaveTheaterRound(TheaterRoundsNames::Castle);
    DataManager::ToggleShowingFirstTime(true);
    DataManager::SaveTheaterParasolState(false);
    Restart();
    EXPECT_EQ(DataManager::LoadTheaterRound(), TheaterRoundsNames::Castle);
    EXPECT_TRUE(DataManager::IsSceneShowingFirstTime());
    EXPECT_FALSE(DataManager::LoadTheaterParasolState());
    EXPECT_TRUE(store->FileExists("")) << "the parasol lives in the default file";
    // The reads after this have no Restart before them, so the defaults must return in the running
    // game too.
    Wipe();
    EXPECT_TRUE(DataManager::LoadTheaterParasolState());
    EXPECT_EQ(DataManager::LoadTheaterRound(), TheaterRoundsNames::Empty);
    ExpectQuiet();
}

TEST_F(PlaceTest, TheNurseryCornerKeepsEveryTileAndFountainAndOffersTheLastGroupAfterTheWipe) {
    EXPECT_EQ(DataManager::LoadTileData("BedsTile1", PlantTileType::Tile4), PlantTileType::Tile4);
    DataManager::SaveTileData("BedsTile1", PlantTileType::Tile2);
    EXPECT_EQ(DataManager::LoadTileData("BedsTile2", PlantTileType::Tile1), PlantTileType::Tile1);
    DataManager::SaveTileData("BedsTile2", PlantTileType::Tile6);
    Restart();
    // Saving in a fresh run must add to the stored tiles, not replace them. The loads below pass
    // Tile4 as default, which differs from all three saved types, so a lost tile would show.
    DataManager::SaveTileData("BedsTile3", PlantTileType::Tile5);  // before any tile was read in this run
    EXPECT_EQ(DataManager::LoadTileData("BedsTile1", PlantTileType::Tile4), PlantTileType::Tile2);
    EXPECT_EQ(DataManager::LoadTileData("BedsTile2", PlantTileType::Tile4), PlantTileType::Tile6);
    EXPECT_EQ(DataManager::LoadTileData("BedsTile3", PlantTileType::Tile4), PlantTileType::Tile5);

    EXPECT_FALSE(DataManager::LoadFountainState(FountainName::Fountain6));
    DataManager::SaveFountainState(FountainName::Fountain6, true);
    EXPECT_TRUE(DataManager::LoadFountainState(FountainName::Fountain6));
    EXPECT_TRUE(store->Load<bool>("Fountain6", "PlantNursery"));

    EXPECT_EQ(DataManager::LoadCurrentTreeGroup(), TreeGroup::Square);
    DataManager::SaveCurrentTreeGroup(TreeGroup::Trinagle);
    Wipe();
    // The group outlasts the deletion of the store's files, unlike the theater's round and
    // parasol.
    EXPECT_EQ(DataManager::LoadCurrentTreeGroup(), TreeGroup::Trinagle);
    ExpectQuiet();
}

TEST_F(PlaceTest, TownIndexesAndPositionsComeBackAndAnIndexIsNeverBeyondWhatTheTownHas) {
    EXPECT_EQ(DataManager::LoadMovableObjectPosition("Main Camera", {1, 2, 3}), glm::vec2(1, 2));
    DataManager::SaveMovableObjectPosition({-4, 5, 9}, "Main Camera");
    EXPECT_EQ(DataManager::LoadMovableObjectPosition("Main Camera", {1, 2, 3}), glm::vec2(-4, 5));
    DataManager::SavePostCarOrientation(false, "PostCar");
    EXPECT_FALSE(store->Load("isHorizontalOrientation", "PostCar", true));

    EXPECT_EQ(DataManager::LoadHairdresserSeat(4), 0);
    DataManager::SaveHairdresserSeat(3);
    DataManager::SaveHairdresserCustomer(7);
    DataManager::SavePizzaFlagwire(2);
    EXPECT_EQ(DataManager::LoadHairdresserSeat(4), 3);
    EXPECT_EQ(DataManager::LoadHairdresserCustomer(8), 7);
    EXPECT_EQ(DataManager::LoadPizzaFlagwire(3), 2);
    ExpectQuiet();

    // The argument is the number of seats, so the saved 3 is valid among 4 but not among 3, where
    // 0 is returned. Each of these three loads adds one message, which is why the quiet check
    // stands before them.
    EXPECT_EQ(DataManager::LoadHairdresserSeat(3), 0) << "a scene with fewer seats than the saved index";
    EXPECT_EQ(DataManager::LoadHairdresserCustomer(7), 0);
    EXPECT_EQ(DataManager::LoadPizzaFlagwire(2), 0);
    EXPECT_EQ(messages.size(), 3u);
}

}  // namespace
}  // namespace Tolvo
