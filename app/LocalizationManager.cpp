/*
 * Loads the localisation table and answers text lookups from it, and also converts between
 * language members, their names and their cultures. Awake settles the language first, then reads
 * the file into a grid indexed by column and then by row, with the keys in column 0. GetText hands
 * that grid to the static TextOf, which finds the key's row and takes the cell in the language's
 * column. Until a table has been read, each lookup logs an error and gives an empty text.
 */
#include "app/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace Tolvo {

using namespace Engine;

namespace {

// Indexed by the member's value, so the order must match Languages exactly: entry 2 is "de_DE"
// because de_DE is 2. A new language needs its name here and a higher languageCount.
constexpr std::array<const char*, languageCount> languageNames = {
    "en_US", "ar_SA",  "de_DE", "it_IT", "ja_JP", "ko_KR", "pl_PL", "ru_RU", "es_MX",
    "es_ES", "da_DK",  "nl_NL", "fi_FI", "fr_FR", "id_ID", "ms_MY", "nb_NO", "pt_PT",
    "sv_SE", "fil_PH", "tr_TR", "uk_UA", "vi_VN", "pt_BR", "hi_IN", "fr_CA"};

// The parts are views into the text, which must outlive them. Empty fields are kept, so a line "a,
// tab, tab, b" gives "a", "" and "b" and later columns do not shift.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

}  // namespace

void RegisterLanguages() {
    std::vector<std::pair<std::string, Languages>> members;
    members.reserve(static_cast<std::size_t>(languageCount));
    for (int i = 0; i < languageCount; ++i) {
        members.emplace_back(LanguageName(static_cast<Languages>(i)), static_cast<Languages>(i));
    }
    Engine::Enums::Register<Languages>(members);
}

// A value outside the table falls back to English instead of reading past the array.
std::string LanguageName(Languages language) {
    int index = static_cast<int>(language);
    return index >= 0 && index < languageCount ? languageNames[index] : "en_US";
}

std::string LanguageCulture(Languages language) {
    std::string name = LanguageName(language);
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

Languages LocalizationManager::LanguageOfCulture(std::string_view culture) {
    for (int index = 0; index < languageCount; ++index) {
        auto language = static_cast<Languages>(index);
        if (LanguageCulture(language) == culture) {
            return language;
        }
    }
    return Languages::en_US;
}

std::vector<std::vector<std::string>> LocalizationManager::ParseGrid(std::string_view text) {
    std::vector<std::vector<std::string_view>> lines;
    size_t width = 0;
    for (std::string_view line : Split(text, '\n')) {
        lines.push_back(Split(line, '\t'));
        width = std::max(width, lines.back().size());
    }
    std::vector<std::vector<std::string>> columns(width + 1, std::vector<std::string>(lines.size() + 1));
    for (size_t row = 0; row < lines.size(); ++row) {
        for (size_t column = 0; column < lines[row].size(); ++column) {
            columns[column][row] = std::string(lines[row][column]);
        }
    }
    return columns;
}

void LocalizationManager::Awake() {
    // A second manager, such as one in a scene loaded again, removes its own node and leaves the
    // first one and its table in place.
    if (instance && instance.Get() != this) {
        GetScene().Destroy(GetNode());
        return;
    }
    instance = Ref<LocalizationManager>(*this);
    SceneManager::Get().DontDestroyOnLoad(GetNode());

    // The run was started with the device's culture (or the one asked for);
    // texts are then laid out in the language actually shown.
    displayLanguage = developmentRun ? testingLanguage : LanguageOfCulture(TextLabel::Language());
    TextLabel::SetLanguage(LanguageCulture(displayLanguage));

    std::ifstream file(SceneManager::Get().AssetRoot() + "/" + csvFile, std::ios::binary);
    if (!file) {
        Log::Error("{}: cannot read the localisation table '{}'", GetNode().Path(), csvFile);
        return;
    }
    std::stringstream bytes;
    bytes << file.rdbuf();
    grid = ParseGrid(bytes.str());
}

void LocalizationManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the manager still in use.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

std::string LocalizationManager::GetText(std::string_view rowName) const {
    return TextOf(grid, displayLanguage, rowName);
}

std::string LocalizationManager::TextOf(const std::vector<std::vector<std::string>>& grid, Languages language,
                                        std::string_view rowName) {
    if (!grid.empty()) {
        const std::vector<std::string>& keys = grid[0];
        // Row 0 is the table's heading and is not searched. If a key occurs twice, the first row
        // wins.
        for (size_t row = 1; row < keys.size(); ++row) {
            if (keys[row] != rowName) {
                continue;
            }
            // A line without this language's field leaves its cell empty.
            size_t column = static_cast<size_t>(language) + 1;
            std::string cell = column < grid.size() ? grid[column][row] : std::string();
            // Arabic letters change form with their neighbours, so this text is shaped before it
            // is handed out.
            if (language == Languages::ar_SA) {
                return ArabicShaper::ShapeForRichText(cell);
            }
            return cell;
        }
    }
    Log::Error("Text name not found {}", rowName);
    return "";
}

}  // namespace Tolvo
