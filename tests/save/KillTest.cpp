#include "tests/save/SaveFixture.h"

#include <algorithm>
#include <functional>
#include <set>

namespace Tolvo {
namespace {

using Mode = Engine::FailingFileSystem::Mode;

/// The game killed at each step of a make, then started again and the next one made: nothing that had
/// been stored is lost but what the ring or the box is meant to replace.
class KillTest : public SaveFixture {
protected:
    static CarData Marked(int n) {
        CarData car;
        car.SetNewCarType(CarType::Type2, std::vector<CarPartColor>(n, CarPartColor::Blue));
        return car;
    }
    /// The marks of the cars the town gets.
    std::multiset<int> Marks() {
        std::multiset<int> marks;
        for (auto& record : DataManager::LoadAllCarData()) {
            if (record) {
                marks.insert(static_cast<int>(record->allPartsColors().size()));
            }
        }
        return marks;
    }

    /// Kills each step of the make in turn, starting each time from the same saves; after each kill
    /// the game starts again and `then` makes the next one and checks, in the new run.
    void KillEachStep(const std::function<void()>& make, const std::function<void()>& then) {
        Engine::TemporaryFolder saved("-saved");
        const std::vector<std::string> operations = OperationsOf(make, saved);
        ASSERT_GE(operations.size(), 5u);
        for (std::size_t step = 1; step <= operations.size(); ++step) {
            SCOPED_TRACE("killed at " + operations[step - 1]);
            StartFrom(saved);
            disk->FailAt(static_cast<int>(step), Mode::Dies);
            EXPECT_THROW(make(), Engine::FailingFileSystem::Died);
            disk->Heal();
            Restart();
            messages.clear();
            then();
            ExpectQuiet();
        }
    }

    /// Kills each step of the make of car 20, then makes car 21 and hands the marks before, after the
    /// kill and at the end to a check.
    void KillEachCarStep(
        const std::function<void(const std::multiset<int>& before, const std::multiset<int>& killed,
                                 const std::multiset<int>& after)>& check) {
        const std::multiset<int> before = Marks();
        KillEachStep([] { DataManager::MakeNewCar(Marked(20)); },
                     [&] {
                         const std::multiset<int> killed = Marks();
                         DataManager::MakeNewCar(Marked(21));
                         Restart();
                         check(before, killed, Marks());
                     });
    }
};

TEST_F(KillTest, AKillDuringAMakeLosesNoStoredCarInARingNotYetFull) {
    for (int n = 1; n <= 3; ++n) {
        DataManager::MakeNewCar(Marked(n));
    }
    KillEachCarStep([](const std::multiset<int>& before, const std::multiset<int>& killed,
                       const std::multiset<int>& after) {
        std::multiset<int> expected = killed;
        expected.insert(21);
        EXPECT_EQ(after, expected);
        EXPECT_TRUE(std::includes(killed.begin(), killed.end(), before.begin(), before.end()));
    });
}

TEST_F(KillTest, AKillDuringAMakeOfAFullRingReplacesOnlyTheOldestAndNeverTheCarJustStored) {
    for (int n = 1; n <= 13; ++n) {
        DataManager::MakeNewCar(Marked(n));
    }
    // Files 1 to 3 hold cars 11 to 13, so cars 4 and 5 are the oldest.
    KillEachCarStep([](const std::multiset<int>& before, const std::multiset<int>& killed,
                       const std::multiset<int>& after) {
        EXPECT_EQ(after.count(21), 1u);
        EXPECT_EQ(after.count(20), killed.count(20)) << "a car stored before the kill stays";
        for (int mark : before) {
            if (mark != 4 && mark != 5) {
                EXPECT_EQ(after.count(mark), 1u) << mark;
            }
        }
        EXPECT_EQ(after.size(), 10u);
    });
}

TEST_F(KillTest, AKillDuringAParcelNeverLetsTheNextParcelReplaceTheOneJustStored) {
    const int pictures[] = {4, 4, 4};
    DataManager::MakeNewPackage(0, {0, 1});
    DataManager::MakeNewPackage(0, {1, 2});
    auto parcels = [&] {
        std::multiset<std::pair<int, int>> held;
        for (int place = 1; place <= 2; ++place) {
            PostBoxPackage parcel = DataManager::LoadPostBoxPackage(1, place, pictures);
            held.insert({parcel.typeIndex, parcel.variationIndex});
        }
        return held;
    };
    KillEachStep(
        [] {
            DataManager::MakeNewPackage(0, {2, 3});
        },
        [&] {
            const bool isStored = parcels().count({2, 3}) == 1;
            DataManager::MakeNewPackage(0, {0, 3});
            Restart();
            std::multiset<std::pair<int, int>> after = parcels();
            EXPECT_EQ(after.count({0, 3}), 1u);
            EXPECT_EQ(after.count({2, 3}), isStored ? 1u : 0u) << "a parcel stored before the kill stays";
        });
}

}  // namespace
}  // namespace Tolvo
