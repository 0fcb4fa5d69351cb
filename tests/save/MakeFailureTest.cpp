/*
 * Repeats one make with each of its file operations failing, and checks that every save file is
 * then either untouched or wholly new. FailEachOperation lists the make's operations, then for
 * each mode and step restores the same saves, makes, heals the disk, restarts and calls the test's
 * lambda. The lambdas compare what the restarted game finds with bytes taken beforehand, and use
 * the messages to see that a make which stored nothing was reported.
 */
#include "tests/save/SaveFixture.h"

#include <functional>

namespace Tolvo {
namespace {

using Mode = Engine::FailingFileSystem::Mode;

/// Fails each file operation of one make in turn, once and from then on, starting each time from the
/// same saved game, and hands every outcome to a check.
class MakeFailureTest : public SaveFixture {
protected:
    // The mode matters to the checks: after a single failure the counter can still be written
    // back, while a lasting one blocks that too.
    struct Outcome {
        std::string failedOperation;
        Mode mode;
    };

    void FailEachOperation(const std::function<void()>& make,
                           const std::function<void(const Outcome&)>& check) {
        Engine::TemporaryFolder saved("-saved");
        const std::vector<std::string> operations = OperationsOf(make, saved);
        // An empty list would skip the loops and pass without checking anything. The ASSERT
        // returns from this helper alone, so code after the call in a test would still run.
        ASSERT_GE(operations.size(), 5u);

        for (Mode mode : {Mode::Once, Mode::FromThenOn}) {
            for (std::size_t step = 1; step <= operations.size(); ++step) {
                // Without the restore, a make that got through in an earlier step would have moved
                // the counter on, and the next check would compare with the wrong bytes.
                StartFrom(saved);
                messages.clear();
                disk->FailAt(static_cast<int>(step), mode);
                make();
                // The disk must work before the restart and the check, or their reads would fail
                // as well in the lasting mode.
                disk->Heal();
                Restart();
                check({operations[step - 1], mode});
            }
        }
    }

    static std::string Describe(const Outcome& outcome) {
        return outcome.failedOperation +
               (outcome.mode == Mode::Once ? " failing once" : " failing from then on");
    }
};

// Car n has n colours, so the count tells the cars apart. Thirteen makes in a ring of ten leave
// cars 11 to 13 in files 1 to 3 and cars 4 to 10 in files 4 to 10, so file 4 is next. The new
// car's 20 colours match none of them.
TEST_F(MakeFailureTest, EachCarSlotIsWhollyOldOrWhollyNewAndTheCounterFollowsTheNewOne) {
    for (int n = 1; n <= 13; ++n) {
        CarData car;
        car.SetNewCarType(CarType::Type2, std::vector<CarPartColor>(n, CarPartColor::Blue));
        DataManager::MakeNewCar(car);
        if (n == 12) {
            auto& slots = DataManager::LoadAllCarData();
            slots[5]->BringCarOut();
            slots[5]->SaveCarPosition({2, 3}, false);
        }
    }
    ASSERT_EQ(store->Load<int>("oldestFileIndex", "CarShop"), 4);
    std::vector<std::string> before;
    for (int index = 1; index <= 10; ++index) {
        before.push_back(Bytes("Car" + std::to_string(index)));
    }
    const std::string counterBefore = Bytes("CarShop");
    CarData newest;
    newest.SetNewCarType(CarType::Type6, std::vector<CarPartColor>(20, CarPartColor::Red));

    FailEachOperation([&] { DataManager::MakeNewCar(newest); },
                      [&](const Outcome& outcome) {
                          SCOPED_TRACE(Describe(outcome));
                          std::vector<int> changed;
                          for (int index = 1; index <= 10; ++index) {
                              // A half-written file counts as changed too, and must then still
                              // load as the full new car.
                              if (Bytes("Car" + std::to_string(index)) != before[index - 1]) {
                                  changed.push_back(index);
                              }
                          }
                          auto& slots = DataManager::LoadAllCarData();
                          ASSERT_LE(changed.size(), 1u);
                          for (int slot = 0; slot < 10; ++slot) {
                              // The next line dereferences the slot, so an empty one has to stop
                              // here. Only this lambda is left; the remaining steps still run.
                              ASSERT_TRUE(slots[slot]) << "every car still loads";
                              int index = slots[slot]->fileIndex();
                              bool isNew = !changed.empty() && index == changed[0];
                              // File 2 holds car 12, so 10 + 2 colours; file 7 still holds car 7.
                              std::size_t oldColors = index <= 3 ? 10 + index : index;
                              EXPECT_EQ(slots[slot]->allPartsColors().size(), isNew ? 20u : oldColors)
                                  << index;
                          }
                          EXPECT_FALSE(Exists("Car0"));
                          int counter = store->Load<int>("oldestFileIndex", "CarShop");
                          if (changed.empty()) {
                              EXPECT_FALSE(messages.empty()) << "a failed make is not reported as done";
                              // The counter goes back; only a device that keeps failing leaves it one
                              // on, and the oldest car then stays a round longer.
                              if (outcome.mode == Mode::Once) {
                                  EXPECT_EQ(Bytes("CarShop"), counterBefore);
                              } else {
                                  EXPECT_TRUE(counter == 4 || counter == 5) << counter;
                              }
                          } else {
                              // The remainder closes the ring: file 4 gives 4 % 10 + 1 = 5, and
                              // file 10 would give 1.
                              EXPECT_TRUE(counter == 4 || counter == changed[0] % 10 + 1) << counter;
                              if (counter == 4) {
                                  EXPECT_FALSE(messages.empty());
                              }
                          }
                      });
}

// The third parcel goes over the first, leaving {2, 0} in place 1 and {1, 2} in place 2, which is
// replaced next. Place 2 is taken out of the post car so that its state, too, tells old from new.
TEST_F(MakeFailureTest, EachParcelPlaceIsWhollyOldOrWhollyNewAndTheBoxCounterStaysWithAFailedParcel) {
    DataManager::MakeNewPackage(0, {0, 1});
    DataManager::MakeNewPackage(0, {1, 2});
    DataManager::MakeNewPackage(0, {2, 0});
    DataManager::ToogleSavePackageInCar("PostOfficePackage1.2", false);
    const std::string firstBefore = Bytes("PostOfficePackage1.1");
    const std::string secondBefore = Bytes("PostOfficePackage1.2");
    const std::string postOfficeBefore = Bytes("PostOffice");
    const int pictures[] = {4, 4, 4};

    FailEachOperation(
        [&] {
            DataManager::MakeNewPackage(0, {1, 3});
        },
        [&](const Outcome& outcome) {
            SCOPED_TRACE(Describe(outcome));
            const std::string before[] = {firstBefore, secondBefore};
            const std::pair<int, int> old[] = {{2, 0}, {1, 2}};
            int changedCount = 0;
            for (int place = 1; place <= 2; ++place) {
                std::string file = "PostOfficePackage1." + std::to_string(place);
                bool changed = Bytes(file) != before[place - 1];
                changedCount += changed ? 1 : 0;
                PostBoxPackage parcel = DataManager::LoadPostBoxPackage(1, place, pictures);
                std::pair<int, int> expected = changed ? std::pair(1, 3) : old[place - 1];
                EXPECT_EQ(std::pair(parcel.typeIndex, parcel.variationIndex), expected) << file;
                // Place 1 still has its parcel in the car. Place 2 is back in the car only if the
                // new parcel replaced the old one with its state.
                EXPECT_EQ(DataManager::IsPackageInCar(file), changed || place == 1) << file;
            }
            EXPECT_LE(changedCount, 1);
            if (changedCount == 0) {
                EXPECT_FALSE(messages.empty()) << "a failed parcel is not reported as sent";
                // The box counter and the box order go back; only a device that keeps failing leaves
                // them one on, and the box's older parcel then stays a round longer.
                if (outcome.mode == Mode::Once) {
                    EXPECT_EQ(Bytes("PostOffice"), postOfficeBefore);
                } else {
                    // Both values come from the third parcel, in place 1; a failed fourth must not
                    // leave PostOfficePackage1.2 as the last name.
                    EXPECT_EQ(DataManager::IsThereNewPackage(), true);
                    EXPECT_EQ(store->Load<std::string>("LastPackageName", "PostOffice"),
                              "PostOfficePackage1.1");
                }
            }
            EXPECT_FALSE(Exists("PostOfficePackage1.0"));
            EXPECT_FALSE(Exists("PostOfficePackage1.3"));
        });
}

}  // namespace
}  // namespace Tolvo
