// The localisation table and the choice of language: the rules of the
// culture match, how the table is split, and the shipped table itself.

#include "app/Languages.h"
#include "app/LocalizationManager.h"
#include "app/LocalizationText.h"
#include "app/ParentsPageText.h"
#include "app/TextFieldNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextLabel.h"
#include "game/Game.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Tolvo;
using Grid = std::vector<std::vector<std::string>>;

namespace {

// Binary mode keeps carriage returns visible to the test that forbids them. A file that can't be
// opened gives an empty string, which the caller checks for.
std::string ReadShippedTable() {
    std::ifstream file(std::string(TOLVO_SOURCE_DIR) + "/assets/menu/localization.tsv", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Collects the errors logged during its lifetime and ignores other levels, so where it is declared
// decides which lookups are counted. The listener holds the object's address, so it must not be
// copied or moved.
class LogErrors {
public:
    LogErrors() {
        handle = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }
    ~LogErrors() { Engine::Log::RemoveListener(handle); }
    std::vector<std::string> errors;

private:
    int handle = 0;
};

}  // namespace

TEST(Localization, CultureMatchesOnlyAWholeName) {
    // The match is exact, including case and the hyphen, and all else falls to English: "de-AT"
    // does not become German, nor "pt-PT" Brazilian.
    const std::vector<std::pair<std::string, Languages>> cases = {
        {"de-DE", Languages::de_DE},   {"de-AT", Languages::en_US}, {"de", Languages::en_US},
        {"zh-CN", Languages::en_US},   {"pt-BR", Languages::pt_BR}, {"pt-PT", Languages::pt_PT},
        {"fil-PH", Languages::fil_PH}, {"fr-CA", Languages::fr_CA}, {"ar-SA", Languages::ar_SA},
        {"de_DE", Languages::en_US},   {"DE-de", Languages::en_US}, {"", Languages::en_US},
    };
    for (const auto& [culture, language] : cases) {
        EXPECT_EQ(LocalizationManager::LanguageOfCulture(culture), language) << culture;
    }
}

TEST(Localization, GridKeepsShortLinesCarriageReturnsAndTheFirstOfTwoKeys) {
    // A header, a full line, a line with English only, a key twice, and
    // carriage-return line ends.
    std::string header = "Key";
    std::string full = "Hello";
    // Each field carries its language's index, so the text a lookup returns tells which column was
    // read.
    for (int i = 0; i < languageCount; ++i) {
        header += "\tL" + std::to_string(i);
        full += "\tHello" + std::to_string(i);
    }
    std::string text = header + "\r\n" + full + "\r\nShort\tOnly English\r\nHello\tSecond\r\n";
    Grid grid = LocalizationManager::ParseGrid(text);
    // The grid is indexed by column, then line: column 0 holds the keys and language n sits in
    // column n + 1. The header's languageCount + 1 fields give one column more than that, as with
    // the lines below.
    ASSERT_EQ(grid.size(), static_cast<size_t>(languageCount + 2));
    ASSERT_EQ(grid[0].size(), 6u);  // five lines (the last empty) and one more

    // "Hello0" and not "Second" shows that the first line with a key wins.
    EXPECT_EQ(LocalizationManager::TextOf(grid, Languages::en_US, "Hello"), "Hello0");
    EXPECT_EQ(LocalizationManager::TextOf(grid, Languages::de_DE, "Hello"), "Hello2");
    // Only the last field of a line keeps the carriage return.
    EXPECT_EQ(LocalizationManager::TextOf(grid, Languages::fr_CA, "Hello"), "Hello25\r");
    // English is the last field on the short line, so here it is the English text that keeps the
    // carriage return.
    EXPECT_EQ(LocalizationManager::TextOf(grid, Languages::en_US, "Short"), "Only English\r");

    LogErrors log;
    // A line without the language's field gives empty text, in every
    // language, Arabic's shaping included.
    for (Languages language : {Languages::ar_SA, Languages::de_DE, Languages::fr_CA}) {
        EXPECT_EQ(LocalizationManager::TextOf(grid, language, "Short"), "");
    }
    // A key that exists but lacks a field is silent; only the two lookups below, a missing key and
    // an empty grid, log an error each. All of them return empty text, so the log is what tells
    // them apart.
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(LocalizationManager::TextOf(grid, Languages::en_US, "Missing"), "");
    EXPECT_EQ(LocalizationManager::TextOf(Grid{}, Languages::en_US, "Hello"), "");
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0], "Text name not found Missing");
}

TEST(Localization, ArabicKeepsDigitsLatin) {
    std::string header = "Key";
    std::string line = "Year";
    for (int i = 0; i < languageCount; ++i) {
        header += "\tL";
        // Column 1 is Arabic, the others are filler. The year is written with the Arabic-Indic
        // digits 2, 0, 2, 6.
        line += i == 1 ? "\t\u0633\u0646\u0629 \u0662\u0660\u0662\u0666" : "\tx";
    }
    Grid grid = LocalizationManager::ParseGrid(header + "\n" + line);
    // The letters come back unchanged and in the same order; only the digits are replaced.
    EXPECT_EQ(LocalizationManager::TextOf(grid, Languages::ar_SA, "Year"), "\u0633\u0646\u0629 2026");
}

TEST(Localization, ShippedTableHasEveryKeyInEveryLanguage) {
    std::string text = ReadShippedTable();
    ASSERT_FALSE(text.empty());
    // ParseGrid leaves a carriage return on a line's last field, so with such line ends the last
    // language would show it in every text.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    Grid grid = LocalizationManager::ParseGrid(text);
    ASSERT_EQ(grid.size(), static_cast<size_t>(languageCount + 2));
    // The header names the languages in their order.
    for (int index = 0; index < languageCount; ++index) {
        EXPECT_EQ(grid[index + 1][0], LanguageName(static_cast<Languages>(index)));
    }

    std::vector<std::string> keys;
    // Counts up to CrosspromotionButton, so that must stay the last member: a field added after it
    // would not be checked.
    for (int field = 0; field <= static_cast<int>(TextFieldNames::CrosspromotionButton); ++field) {
        keys.push_back(TextFieldName(static_cast<TextFieldNames>(field)));
    }
    for (const char* key : ParentsPageText::Keys()) {
        keys.emplace_back(key);
    }
    // The page's 34 keys and 8 menu fields. A key added to either list changes this number.
    ASSERT_EQ(keys.size(), 42u);
    EXPECT_EQ(ParentsPageText::fieldCount, 34);
    EXPECT_STREQ(ParentsPageText::KeyOf(ParentsPageText::TextFieldNames::Subtitle3_2a), "Subtitle3_2a")
        << "the members and the keys are in one order";
    LogErrors log;
    for (const std::string& key : keys) {
        std::string english = LocalizationManager::TextOf(grid, Languages::en_US, key);
        for (int index = 0; index < languageCount; ++index) {
            auto language = static_cast<Languages>(index);
            std::string text = LocalizationManager::TextOf(grid, language, key);
            EXPECT_FALSE(text.empty()) << key << " in " << LanguageName(language);
            // Compose puts the markup around the page's texts, so the table itself holds plain
            // text without tags.
            EXPECT_EQ(text.find_first_of("<>"), std::string::npos) << key << " in " << LanguageName(language);
            // A translation of a long text is not the English left in place.
            if (language != Languages::en_US && english.size() > 40) {
                // Texts of up to 40 bytes are let off, since a short word or a name can rightly be
                // the same in two languages.
                EXPECT_NE(text, english) << key << " in " << LanguageName(language);
            }
        }
    }
    // Catches a key that is absent from the table, as opposed to one with an empty field.
    EXPECT_TRUE(log.errors.empty());
}

TEST(ParentsPage, ComposesEveryKeyInOrderWithItsMarkup) {
    // The lookup answers each key with its own name in brackets, which makes every text easy to
    // find between the tags.
    std::string page = ParentsPageText::Compose([](const char* key) { return std::string("[") + key + "]"; });
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(page.rfind("<b><size=170%>[Headline]</size></b>\n\n<size=100%>[Introtext1]\n\n</size>", 0), 0u);
    // Two line breaks follow a paragraph inside a section and three close the section, so the
    // pieces pin the spacing as well as the tags.
    for (const char* piece : {
             "<size=100%>[Introtext2]\n\n\n</size><size=110%>[Subtitle1]\n\n</size>",
             "<size=100%><b>[Subtitle1_1a]\n</b></size><size=100%>[Subtitle1_1b]\n\n</size>",
             "<size=100%>[Subtitle1_4b]\n\n\n</size><size=110%>[Subtitle2]",
             "<size=100%>[Subtitle2_3b]\n\n\n</size>",
             "<size=100%>[Subtitle3_2b]\n\n\n</size>",
             "<size=100%>[Subtitle4_2b]\n\n\n</size>",
             "<size=100%>[Subtitle5_1b]\n\n</size>",
         }) {
        EXPECT_NE(page.find(piece), std::string::npos) << piece;
    }
    std::string last = "<size=100%>[Subtitle5_2b]\n\n</size>";
    // The page ends with two line breaks, not the three that close the earlier sections.
    EXPECT_EQ(page.substr(page.size() - last.size()), last);
    // Each key once, in order.
    size_t at = 0;
    for (const char* key : ParentsPageText::Keys()) {
        // The search starts at the previous hit, so a key that comes too early in the page is not
        // found. The closing bracket keeps "Subtitle1" from matching "Subtitle1_1a".
        size_t found = page.find(std::string("[") + key + "]", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
}

TEST(Localization, CultureComesFromTheSystemLocale) {
    struct Case {
        const char* all;
        const char* lang;
        std::string culture;
    };
    // The encoding after the dot and the modifier after the at sign are dropped, and the
    // underscore becomes a hyphen. "C" or nothing gives en-US. A set LC_ALL wins over LANG, while
    // an empty one counts as not set.
    const std::vector<Case> cases = {
        {"", "de_DE.UTF-8", "de-DE"},
        {"", "fil_PH.UTF-8", "fil-PH"},
        {"", "pt_BR", "pt-BR"},
        {"", "sr_RS@latin", "sr-RS"},
        {"", "C", "en-US"},
        {"", "", "en-US"},
        {"ja_JP.UTF-8", "de_DE.UTF-8", "ja-JP"},
    };
    for (const Case& c : cases) {
        setenv("LC_ALL", c.all, 1);
        // Removed so that a value from the shell running the tests cannot decide the result.
        unsetenv("LC_MESSAGES");
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(Game::SystemCulture(), c.culture) << c.all << " " << c.lang;
    }
    // The environment belongs to the whole process, so the values would otherwise reach later
    // tests.
    unsetenv("LC_ALL");
    unsetenv("LANG");
}

TEST(Localization, ADevelopmentRunShowsTheTestingLanguageAndADeviceRunItsCulture) {
    struct Case {
        std::string culture;  // asked for; none makes it a development run
        Languages shown;
    };
    // The machine says German; the menu's testing language is English.
    setenv("LANG", "de_DE.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    const std::vector<Case> cases = {
        {"", Languages::en_US}, {"de-DE", Languages::de_DE}, {"ja-JP", Languages::ja_JP}};
    for (const Case& c : cases) {
        // The process id keeps test runs going on at the same time out of each other's saves.
        auto saves =
            std::filesystem::temp_directory_path() / ("tolvo-language-" + std::to_string(::getpid()));
        std::filesystem::remove_all(saves);
        {
            Drive::DriverOptions options;
            options.size = {640, 480};
            options.saves = saves.string();
            options.scene = "MainMenu";
            options.culture = c.culture;
            // The game runs on the assets in the build folder, whereas ReadShippedTable reads
            // those in the source tree.
            options.assetRoot = std::string(TOLVO_BINARY_DIR) + "/assets";
            Drive::Driver driver(options);
            std::string problem;
            ASSERT_TRUE(driver.Start(problem)) << problem;
            driver.Wait(0.2);
            ASSERT_NE(LocalizationManager::Instance(), nullptr);
            EXPECT_EQ(LocalizationManager::Instance()->DisplayLanguage(), c.shown) << c.culture;
        }
        // The driver has ended with its block, so no running game loses its folder. A failed
        // ASSERT returns before this line, which is one reason the folder is also cleared at the
        // start.
        std::filesystem::remove_all(saves);
    }
    unsetenv("LANG");
}

TEST(Localization, ArabicRunsEveryTextRightToLeftAndAlignsAllButCentredOnesRight) {
    auto saves = std::filesystem::temp_directory_path() / ("tolvo-arabic-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    {
        Drive::DriverOptions options;
        options.size = {640, 480};
        options.saves = saves.string();
        options.scene = "MainMenu";
        options.culture = "ar-SA";
        options.assetRoot = std::string(TOLVO_BINARY_DIR) + "/assets";
        Drive::Driver driver(options);
        std::string problem;
        ASSERT_TRUE(driver.Start(problem)) << problem;
        driver.Wait(0.2);
        Engine::Scene* menu = Engine::SceneManager::Get().Active();
        ASSERT_NE(menu, nullptr);
        // The parents' page and the age gate are opened, as their buttons would.
        auto* page = menu->FindObjectOfType<ParentsPageText>(true);
        ASSERT_NE(page, nullptr);
        // The page is found by its own type, so its node is put in beside those of the
        // LocalizationText labels.
        std::vector<Engine::Node*> shown = {&page->GetNode()};
        for (LocalizationText* text : menu->FindObjectsOfType<LocalizationText>(true)) {
            shown.push_back(&text->GetNode());
        }
        for (Engine::Node* node : shown) {
            // Goes up to the root, because a node under a switched-off parent stays inactive even
            // when its own flag is on.
            for (Engine::Node* at = node; at; at = at->Parent()) {
                if (!at->ActiveSelf()) {
                    at->SetActive(true);
                }
            }
        }
        // Labels switched on just now need some frames to take up the language before they are
        // read.
        driver.Wait(0.2);
        int centred = 0;
        for (LocalizationText* text : menu->FindObjectsOfType<LocalizationText>(true)) {
            auto* label = text->GetNode().GetComponent<Engine::TextLabel>();
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->IsRightToLeft()) << text->GetNode().Path();
            // Checked as "not left" because both right and centred are correct here; the page's
            // label below must be exactly right.
            EXPECT_NE(label->Alignment(), Engine::HorizontalAlignment::Left) << text->GetNode().Path();
            centred += label->Alignment() == Engine::HorizontalAlignment::Center ? 1 : 0;
        }
        // Without this count, a change that pushed every label to the right would still pass the
        // loop.
        EXPECT_GT(centred, 0) << "the menu's centred labels stay centred";
        auto* pageLabel = page->GetNode().GetComponent<Engine::TextLabel>();
        EXPECT_EQ(pageLabel->Alignment(), Engine::HorizontalAlignment::Right);
        EXPECT_TRUE(pageLabel->IsRightToLeft());
    }
    std::filesystem::remove_all(saves);
}
