/*
 * Runs a table of save files against a table of damages, and checks that damaged data gives a
 * fixed fallback, brings only read messages and, unless the game writes to that file itself, stays
 * on disk unchanged. Each Family says how to fill the store, which file to overwrite and how to
 * turn the game's answer into a comparable string. A family is played with good data first and
 * then with each damage that applies to it. Every run empties the folder and then calls setUp, Put
 * and play in that order, as Put must replace what setUp has written.
 */
#include "tests/save/SaveFixture.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

namespace Tolvo {
namespace {

/// One family of save files: a file of it, written from a template whose '@' is the value of the key
/// under test, what the game does with it, and what that gives with a good value and with damage.
struct Family {
    const char* name;
    std::string file;
    // It must contain an '@', for With replaces the first one, and without it the replace would
    // throw std::out_of_range.
    std::string keys;
    std::string goodValue;
    // Holds nullopt when the key has a default.
    std::optional<std::string> withoutRequiredKey;
    std::function<void()> setUp;
    std::function<std::string()> play;
    std::string goodOutcome;
    // One outcome serves for every damage, so a number out of range has to end the same way as an
    // empty file.
    std::string damagedOutcome;
    /// The game writes into this file while it plays, and may mend a damaged key.
    bool isRewritten = false;

    std::string With(const std::string& value) const {
        std::string text = keys;
        text.replace(text.find('@'), 1, value);
        return text;
    }
};

class DamagedFileTest : public SaveFixture {
protected:
    // Restart follows the emptying of the folder, so it cannot pick up files of the previous run.
    // The messages are cleared last, so that none from before the run count against it.
    void Clear() {
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        Restart();
        messages.clear();
    }

    // The number of colours serves as a mark by which a test can find the car again. The vector
    // needs parentheses to hold that many copies of Base.
    static CarData Car(int colors) {
        CarData car;
        car.SetNewCarType(CarType::Type1, std::vector<CarPartColor>(colors, CarPartColor::Base));
        return car;
    }
    // Empty slots are skipped and a space follows each index, so three cars with an unreadable
    // second one give "1 3 ".
    static std::string Indexes(const auto& slots) {
        std::string text;
        for (const auto& record : slots) {
            if (record) {
                text += std::to_string(record->fileIndex()) + " ";
            }
        }
        return text;
    }

    const int picturesPerShape[3] = {4, 4, 4};
};

TEST_F(DamagedFileTest, EveryFamilyReadsDamageAsUnreadableDataAndCarriesOn) {
    auto threeCars = [] {
        for (int n = 1; n <= 3; ++n) {
            DataManager::MakeNewCar(Car(n));
        }
    };
    const Family families[] = {
        {"a creation", "Car2", R"({"ofType": @, "hasSpawned": false, "allPartsColors": [1, 2]})", "1",
         R"({"hasSpawned": false, "allPartsColors": [1, 2]})", threeCars,
         [&] { return Indexes(DataManager::LoadAllCarData()); }, "1 2 3 ", "1 3 "},
        {"a shown creation", "Animal1",
         R"({"ofType": 1, "hasSpawned": true, "mapPosition": @, "allPartsTypes": [], "allPartsPositions": []})",
         "[1, 2]", R"({"ofType": 1, "hasSpawned": true, "mapPosition": [1, 2], "allPartsPositions": []})",
         [] {}, [&] { return Indexes(DataManager::LoadAllAnimalData()); }, "1 ", ""},
        {"a ring counter", "CarShop", R"({"oldestFileIndex": @})", "2", std::nullopt, threeCars,
         [&] {
             // The cars from setUp have at most three colours, so nine marks the new one. With the
             // counter at 2 it takes place 2; with a damaged counter it goes to 4, after the
             // existing three.
             DataManager::MakeNewCar(Car(9));
             for (const auto& car : DataManager::LoadAllCarData()) {
                 if (car && car->allPartsColors().size() == 9) {
                     return std::to_string(car->fileIndex());
                 }
             }
             return std::string("lost");
         },
         "2", "4", true},
        {"a parcel", "PostOfficePackage3.1", R"({"isOpened": false, "Item1": @, "Item2": 1})", "2",
         std::nullopt, [] {},
         [&] {
             // The template varies Item1 alone, yet both indexes become -1: the parcel is given up
             // as a whole, while its file name is still filled in.
             PostBoxPackage parcel = DataManager::LoadPostBoxPackage(3, 1, picturesPerShape);
             return fmt::format("{} {} {}", parcel.typeIndex, parcel.variationIndex, parcel.newFileName);
         },
         "2 1 PostOfficePackage3.1", "-1 -1 PostOfficePackage3.1"},
        {"the post office's box order", "PostOffice", R"({"postBoxOrderIndex": @})", "4", std::nullopt, [] {},
         [&] { return std::to_string(DataManager::GetNextPostBoxIndex()); }, "4", "0"},
        {"the post office's box counters", "PostOffice", R"({"oldestFileIndexPerBox1": @})", "1",
         std::nullopt,
         [] {
             DataManager::MakeNewPackage(0, {0, 0});
         },
         [&] {
             // The box is 0 here but 1 in the load call and in the key. Type 2 tells the new
             // parcel from the first, which has type 0. With the counter at 1 it lands at place 1,
             // with a damaged one at 2.
             DataManager::MakeNewPackage(0, {2, 3});
             for (int place = 0; place <= 3; ++place) {
                 if (DataManager::LoadPostBoxPackage(1, place, picturesPerShape).typeIndex == 2) {
                     return std::to_string(place);
                 }
             }
             return std::string("lost");
         },
         "1", "2", true},
        {"a town object's position", "Main Camera", R"({"mapPosition": @})", "[1, 2]", std::nullopt, [] {},
         [&] {
             // Damage gives back x and y of the default passed here, 5 and 6.
             glm::vec2 at = DataManager::LoadMovableObjectPosition("Main Camera", {5, 6, 7});
             return fmt::format("{} {}", at.x, at.y);
         },
         "1 2", "5 6"},
        {"the town's indexes", "Map", R"({"currentHairdresserSeatIndex": @})", "3", std::nullopt, [] {},
         [&] { return std::to_string(DataManager::LoadHairdresserSeat(4)); }, "3", "0"},
        {"the theater", "Theater", R"({"currentGameRound": @})", "2", std::nullopt, [] {},
         [&] { return std::to_string(static_cast<int>(DataManager::LoadTheaterRound())); }, "2", "0"},
        {"the plant tiles", "PlantNursery", R"({"plantTiles": {"BedsTile1": @}})", "3", std::nullopt, [] {},
         [&] {
             // The default passed in, Tile2, prints as 1, so it cannot be mistaken for the good
             // value 3.
             return std::to_string(
                 static_cast<int>(DataManager::LoadTileData("BedsTile1", PlantTileType::Tile2)));
         },
         "3", "1"},
        {"the default file", "", R"({"isParasolOpened": @})", "true", std::nullopt, [] {},
         [&] { return std::to_string(DataManager::LoadTheaterParasolState()); }, "1", "0"},
    };
    // The brackets balance, so depth is the only trouble with this text; a parser that recurses
    // for each level could run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The numbers break different limits: 1e400 exceeds a double, 4294967296 is 2^32 and would
    // wrap to 0 in 32 bits, and 1e39 fits a double but not a float, which ends near 3.4e38. The
    // text in outer brackets is still valid JSON, but with an array at the top.
    const std::pair<const char*, std::function<std::string(const Family&)>> damages[] = {
        {"empty", [](const Family&) { return std::string(); }},
        {"cut short",
         [](const Family& f) { return f.With(f.goodValue).substr(0, f.With(f.goodValue).size() / 2); }},
        {"not a set of keys", [](const Family& f) { return "[" + f.With(f.goodValue) + "]"; }},
        {"wrong type", [](const Family& f) { return f.With("\"text\""); }},
        {"huge number", [](const Family& f) { return f.With("1e400"); }},
        {"beyond 32 bits", [](const Family& f) { return f.With("4294967296"); }},
        {"out of range", [](const Family& f) { return f.With("99"); }},
        {"not finite", [](const Family& f) { return f.With("[1e39, 0]"); }},
        {"deeply nested", [&](const Family& f) { return f.With(deep); }},
        {"missing key", [](const Family& f) { return f.withoutRequiredKey.value_or(""); }},
    };

    for (const Family& family : families) {
        Clear();
        family.setUp();
        Put(family.file, family.With(family.goodValue));
        // The good run proves the template itself, since a mistyped one would reach the damaged
        // outcome for the wrong reason.
        EXPECT_EQ(family.play(), family.goodOutcome) << family.name << " with good data";
        EXPECT_TRUE(messages.empty()) << family.name;

        for (const auto& [damageName, damage] : damages) {
            SCOPED_TRACE(fmt::format("{}, {}", family.name, damageName));
            // The string_view makes this compare characters and not pointers.
            if (std::string_view(damageName) == "missing key" && !family.withoutRequiredKey) {
                continue;  // a key with a default is not damage when it is missing
            }
            Clear();
            family.setUp();
            const std::string damaged = damage(family);
            Put(family.file, damaged);
            EXPECT_EQ(family.play(), family.damagedOutcome);
            ExpectOnlyReadMessages();
            if (!family.isRewritten) {
                EXPECT_EQ(Bytes(family.file), damaged) << "the file is left as it is";
            }
        }
    }
}

}  // namespace
}  // namespace Tolvo
