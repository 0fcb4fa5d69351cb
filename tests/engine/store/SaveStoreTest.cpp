/*
 * Checks the save store through real files in a temporary folder, reached through a file system
 * that can be told to fail. Most tests save through the store and load back; others put raw bytes
 * on disk or read them directly, so the file itself is checked and not just the store's view of
 * it. A value is found by key, file name and settings, where an empty name means the default file
 * and the settings choose between saves and preferences. The last test leaves the store aside and
 * checks how the folders follow the environment.
 */
#include "engine/store/SaveStore.h"
#include "engine/store/StoreIOError.h"
#include "engine/store/StorePermissionError.h"
#include "tests/engine/store/FailingFileSystem.h"
#include "tests/engine/store/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Tolvo::Engine {
namespace Sample {
enum class Fruit { Apple, Pear, Plum };
// Sits beside Fruit in its namespace so that argument-dependent lookup finds it from a template
// elsewhere, although only Fruit is brought in by the using line below. The number must follow the
// enumerators: they run from 0 to 2, so a stored 3 is the first value that is not a member.
constexpr int EnumCount(Fruit) {
    return 3;
}
}  // namespace Sample

using Sample::Fruit;
using ::testing::UnorderedElementsAre;

class SaveStoreTest : public ::testing::Test {
protected:
    // Asks the store for the path, so the tests don't repeat its rule for turning names into file
    // names.
    std::filesystem::path SaveFile(const std::string& name) { return store.PathOf(name); }

    // The order of these three matters: the store is built from the folder's path and the disk,
    // and members are destroyed in reverse, so the store is gone before its folder is removed.
    TemporaryFolder folder;
    std::shared_ptr<FailingFileSystem> disk = std::make_shared<FailingFileSystem>();
    SaveStore store{StoreFolders::FromRoot(folder.path), disk};
};

TEST_F(SaveStoreTest, EveryTypeComesBackAsItWasWritten) {
    glm::quat turned(0.5f, 0.1f, -0.2f, 0.3f);  // w, x, y, z
    store.Save("count", -7, "Main Camera");
    store.Save("shown", true, "Main Camera");
    store.Save("name", std::string("PostOfficePackage3.2"), "Main Camera");
    store.Save("fruit", Fruit::Plum, "Main Camera");
    store.Save("where", glm::vec2(1.5f, -2.25f), "Main Camera");
    store.Save("turn", turned, "Main Camera");
    store.Save("fruits", std::vector<Fruit>{Fruit::Pear, Fruit::Apple}, "Main Camera");
    store.Save("places", std::vector<glm::vec2>{{1, 2}, {3, 4}}, "Main Camera");
    store.Save("turns", std::vector<glm::quat>{turned, glm::quat(1, 0, 0, 0)}, "Main Camera");
    store.Save("tiles", std::map<std::string, Fruit>{{"Bed A", Fruit::Pear}}, "Main Camera");

    EXPECT_EQ(store.Load<int>("count", "Main Camera"), -7);
    EXPECT_TRUE(store.Load<bool>("shown", "Main Camera"));
    EXPECT_EQ(store.Load<std::string>("name", "Main Camera"), "PostOfficePackage3.2");
    EXPECT_EQ(store.Load<Fruit>("fruit", "Main Camera"), Fruit::Plum);
    EXPECT_EQ(store.Load<glm::vec2>("where", "Main Camera"), glm::vec2(1.5f, -2.25f));
    EXPECT_EQ(store.Load<glm::quat>("turn", "Main Camera"), turned);
    EXPECT_EQ(store.Load<std::vector<Fruit>>("fruits", "Main Camera"),
              (std::vector<Fruit>{Fruit::Pear, Fruit::Apple}));
    EXPECT_EQ(store.Load<std::vector<glm::vec2>>("places", "Main Camera"),
              (std::vector<glm::vec2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(store.Load<std::vector<glm::quat>>("turns", "Main Camera")[0], turned);
    // The extra parentheses keep the comma inside the map's template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((store.Load<std::map<std::string, Fruit>>("tiles", "Main Camera")),
              (std::map<std::string, Fruit>{{"Bed A", Fruit::Pear}}));
    // A rotation is kept as x, y, z, w.
    EXPECT_THAT(TemporaryFolder::ReadBytes(SaveFile("Main Camera")),
                ::testing::HasSubstr("0.10000000149011612,"));
    // A default stands in for a missing key and for a missing file alike; without a default, the
    // missing key is an error.
    EXPECT_EQ(store.Load("missing", "Main Camera", 12), 12);
    EXPECT_EQ(store.Load("count", "Nowhere", 3), 3);
    EXPECT_THROW(store.Load<int>("missing", "Main Camera"), StoreFormatError);
    EXPECT_TRUE(store.KeyExists("count", "Main Camera"));
    EXPECT_FALSE(store.KeyExists("missing", "Main Camera"));
}

TEST_F(SaveStoreTest, WritingAKeyKeepsTheOthersAndReplacingAFileKeepsOnlyItsOwnInOrder) {
    store.Save("a", 1, "Car1");
    store.Save("b", 2, "Car1");
    store.Save("a", 3, "Car1");
    EXPECT_EQ(store.Load<int>("a", "Car1"), 3);
    EXPECT_EQ(store.Load<int>("b", "Car1"), 2);

    // The keys go in against alphabetical order on purpose: a store that sorted them would write
    // "alpha" before "zeta" and fail the check on the text below.
    store.ReplaceFile("Car1", StoreKeys().Set("zeta", true).Set("alpha", Fruit::Pear));
    EXPECT_FALSE(store.KeyExists("a", "Car1"));
    std::string text = TemporaryFolder::ReadBytes(SaveFile("Car1"));
    EXPECT_LT(text.find("zeta"), text.find("alpha"));
}

TEST_F(SaveStoreTest, TheDefaultFileAndThePreferencesAreFilesApart) {
    // With no file named, the value goes to the default file, which is the same as naming it "".
    store.Save("isParasolOpened", false);
    store.Save("isIntroVideoShown", true, "", StoreSettings::Preferences());
    EXPECT_FALSE(store.Load<bool>("isParasolOpened"));
    EXPECT_FALSE(store.KeyExists("isParasolOpened", "", StoreSettings::Preferences()));
    EXPECT_FALSE(store.KeyExists("isIntroVideoShown"));
    EXPECT_TRUE(store.FileExists(""));
    EXPECT_THAT(store.GetFiles(), UnorderedElementsAre(""));
    EXPECT_THAT(store.GetFiles(StoreSettings::Preferences()), UnorderedElementsAre(""));

    // The listed name "" must be good enough to delete the default file with. The preferences have
    // a default file under the same name, which has to survive.
    for (const std::string& name : store.GetFiles()) {
        store.DeleteFile(name);
    }
    EXPECT_FALSE(store.FileExists(""));
    EXPECT_TRUE(store.Load<bool>("isIntroVideoShown", "", StoreSettings::Preferences()));
}

TEST_F(SaveStoreTest, NoNameLeavesTheFolderAndTheListingHoldsOnlyTheStoresOwnFiles) {
    // Names that would climb out of the folder, start a new path, hide the file or pass for an
    // already escaped name if they were used as they stand. Each has to come back from the listing
    // exactly as given.
    const std::vector<std::string> names = {"../escape", "/etc/passwd", "a/b", "..",
                                            ".",         ".hidden",     "%41", "@default",
                                            "Car1",      "Main Camera", "Ünï"};
    for (const std::string& name : names) {
        store.Save("k", 1, name);
        EXPECT_EQ(store.PathOf(name).parent_path(), folder.path) << name;
    }
    TemporaryFolder::WriteBytes(folder.path / "notes.txt", "a parent's note");
    TemporaryFolder::WriteBytes(folder.path / "Car2.json.tmp", "{}");
    TemporaryFolder::WriteBytes(folder.path / "%zz.json", "{}");
    // Unescaped, this name reads "Car3" as well, but the store keeps Car3 under another file name.
    // If it were listed, loading or deleting "Car3" would miss this file.
    TemporaryFolder::WriteBytes(folder.path / "%43ar3.json", "{}");  // not how the store writes "Car3"
    std::filesystem::create_directories(folder.path / "preferences");

    std::vector<std::string> listed = store.GetFiles();
    EXPECT_THAT(listed, ::testing::UnorderedElementsAreArray(names));
    for (const std::string& name : listed) {
        store.DeleteFile(name);
    }
    // What the store did not write is still there after every listed name was deleted. The
    // preferences folder is not among the expected names, as this listing is of files.
    EXPECT_THAT(disk->List(folder.path),
                UnorderedElementsAre("notes.txt", "Car2.json.tmp", "%zz.json", "%43ar3.json"));
    // Where "../escape" would have landed had it been joined to the folder unchanged.
    EXPECT_FALSE(std::filesystem::exists(folder.path.parent_path() / "escape.json"));
}

// Every read here passes a default and must throw all the same: a default is for what is absent,
// not for what is there but damaged or of the wrong kind. Returning it would let the next save
// overwrite the player's data.
TEST_F(SaveStoreTest, DataThatIsNotWhatWasAskedForIsUnreadable) {
    struct Case {
        const char* what;
        std::string bytes;
        std::function<void(SaveStore&)> read;
    };
    auto readInt = [](SaveStore& s) { s.Load("k", "F", 0); };
    auto readVector = [](SaveStore& s) { s.Load("k", "F", glm::vec2()); };
    // The numbers sit just past a limit. 4294967296 is 2 to the power 32, which would become 0 if
    // cut to 32 bits; 1e400 is beyond the largest double, about 1.8e308; 1e39 fits a double but
    // not a float, which ends near 3.4e38. The 100000 nested brackets would exhaust the stack of a
    // parser that recurses without a limit, and the byte FF occurs nowhere in UTF-8.
    const Case cases[] = {
        {"empty", "", readInt},
        {"cut short", R"({"k": 1, "j": tr)", readInt},
        {"not a set of keys", "[1, 2]", readInt},
        {"text for a number", R"({"k": "1"})", readInt},
        {"a fraction for a whole number", R"({"k": 1.5})", readInt},
        {"beyond 32 bits", R"({"k": 4294967296})", readInt},
        {"beyond double", R"({"k": 1e400})", readInt},
        {"a number for a bool", R"({"k": 1})", [](SaveStore& s) { s.Load("k", "F", false); }},
        {"not a member", R"({"k": 3})", [](SaveStore& s) { s.Load("k", "F", Fruit::Apple); }},
        {"a negative member", R"({"k": [0, -1]})",
         [](SaveStore& s) { s.Load("k", "F", std::vector<Fruit>()); }},
        {"a vector of three", R"({"k": [1, 2, 3]})", readVector},
        {"beyond float", R"({"k": [1e39, 0]})", readVector},
        {"null for a number", R"({"k": [null, 0]})", readVector},
        {"nested deeply", R"({"k": )" + std::string(100000, '[') + std::string(100000, ']') + "}", readInt},
        {"not UTF-8", "{\"k\": \"\xff\"}", [](SaveStore& s) { s.Load("k", "F", std::string()); }},
    };
    for (const Case& c : cases) {
        TemporaryFolder::WriteBytes(SaveFile("F"), c.bytes);
        EXPECT_THROW(c.read(store), StoreFormatError) << c.what;
    }
}

TEST_F(SaveStoreTest, AWriteIntoAnUnreadableFileOrOfANumberThatIsNotFiniteLeavesTheFileAsItIs) {
    TemporaryFolder::WriteBytes(SaveFile("F"), R"({"k": 1, "j": tr)");
    // Saving one key has to keep the others, so the old file must be read first. When it can't be,
    // writing would lose whatever it still holds.
    EXPECT_THROW(store.Save("k", 2, "F"), StoreFormatError);
    EXPECT_EQ(TemporaryFolder::ReadBytes(SaveFile("F")), R"({"k": 1, "j": tr)");

    store.ReplaceFile("G", StoreKeys().Set("where", glm::vec2(1, 2)));
    std::string before = TemporaryFolder::ReadBytes(SaveFile("G"));
    // JSON has no way to write NaN, so the save must be refused before the file is touched.
    EXPECT_THROW(store.Save("where", glm::vec2(std::nanf(""), 0), "G"), StoreFormatError);
    EXPECT_EQ(TemporaryFolder::ReadBytes(SaveFile("G")), before);
}

TEST_F(SaveStoreTest, AFailingDeviceKeepsTheOldFileWholeAndSaysWhichKindOfFailure) {
    store.Save("k", 1, "F");
    const std::string before = TemporaryFolder::ReadBytes(SaveFile("F"));
    disk->FailAt(0, FailingFileSystem::Mode::Once);  // only counts
    store.Save("k", 2, "F");
    // This rehearsal overwrites an existing file, just as the saves in the loop do, so its count
    // tells how many steps there are to fail and the loop follows if the store's way of writing
    // changes.
    const int operationsOfAWrite = disk->count;
    ASSERT_GE(operationsOfAWrite, 5);  // read, create, write, sync, rename, sync folder

    const std::pair<int, const char*> kinds[] = {
        {EIO, "io"}, {ENOSPC, "io"}, {EACCES, "permission"}, {EROFS, "permission"}};
    for (auto [code, kind] : kinds) {
        // Once lets the store tidy up after the failure; FromThenOn makes its tidying fail too,
        // like a device that is gone.
        for (auto mode : {FailingFileSystem::Mode::Once, FailingFileSystem::Mode::FromThenOn}) {
            for (int step = 1; step <= operationsOfAWrite; ++step) {
                // Writes past the failing disk, so that restoring the old file neither fails nor
                // uses up a step.
                TemporaryFolder::WriteBytes(SaveFile("F"), before);
                disk->FailAt(step, mode, code);
                // The folder is synced last, after the rename has put the new file in place. A
                // failure there can't bring the old value back, so the save may pass and 3 is what
                // must be stored; at any earlier step it must throw and leave 1.
                bool isFolderSync = step == operationsOfAWrite;
                try {
                    store.Save("k", 3, "F");
                    EXPECT_TRUE(isFolderSync) << "a failure at " << disk->operations[step - 1] << " passed";
                } catch (const StorePermissionError&) {
                    EXPECT_STREQ(kind, "permission");
                } catch (const StoreIOError&) {
                    EXPECT_STREQ(kind, "io");
                }
                // Loading goes through the same disk, which would still be failing under
                // FromThenOn.
                disk->Heal();
                int stored = store.Load<int>("k", "F");
                EXPECT_EQ(stored, isFolderSync ? 3 : 1) << disk->operations[step - 1];
                // The temporary file has to be gone only when the disk works again after the one
                // failure; otherwise removing it may fail as well.
                if (mode == FailingFileSystem::Mode::Once) {
                    EXPECT_FALSE(std::filesystem::exists(SaveFile("F").string() + ".tmp"))
                        << disk->operations[step - 1];
                }
            }
        }
    }
}

TEST(StoreFolders, FollowTheUsersDataAndConfigFolders) {
    // Copied into a string before HOME is changed, since setenv may invalidate what getenv
    // returned. The environment belongs to the whole process, so HOME is put back at the end for
    // the tests that follow.
    std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/data", 1);
    ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    ::setenv("HOME", "/home/child", 1);
    StoreFolders folders = StoreFolders::FromEnvironment();
    EXPECT_EQ(folders.saveFolder, "/data/tolvo");
    // The relative XDG_CONFIG_HOME set above is passed over, so the folder falls back to .config
    // under HOME.
    EXPECT_EQ(folders.preferencesFolder, "/home/child/.config/tolvo");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(StoreFolders::FromEnvironment().saveFolder, "/home/child/.local/share/tolvo");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", home.c_str(), 1);
}

}  // namespace Tolvo::Engine
