#pragma once
// Gives the front screens their texts in the device's language: reads the
// localisation table once, picks the language from the culture the run was
// started with, and returns the text of a key. It lives for the whole run.

#include "app/Languages.h"
#include "engine/scene/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tolvo {

class LocalizationManager : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizationManager>& type) {
        type.Setting("csvFile", &LocalizationManager::csvFile)
            .Setting("testingLanguage", &LocalizationManager::testingLanguage);
    }
    /// A run under the development tools shows `testingLanguage` whatever the
    /// device's culture; a run on a device (the default) follows the culture.
    static void SetDevelopmentRun(bool development) { developmentRun = development; }

    static LocalizationManager* Instance() { return instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    /// The text of a key in the run's language; "" (and an error log) for an unknown key.
    std::string GetText(std::string_view rowName) const;
    Languages DisplayLanguage() const { return displayLanguage; }

    /// The language a culture name gives: the first member whose name, with
    /// hyphens for underscores, equals it exactly; English when none does.
    static Languages LanguageOfCulture(std::string_view culture);
    /// The text of a key in a language from a parsed table; "" (and an error
    /// log) for an unknown key, "" for a line without that language's field.
    static std::string TextOf(const std::vector<std::vector<std::string>>& grid, Languages language,
                              std::string_view rowName);
    /// Splits the table's text into columns of rows; short lines leave the
    /// rest of their row empty.
    static std::vector<std::vector<std::string>> ParseGrid(std::string_view text);

private:
    static inline Engine::Ref<LocalizationManager> instance;
    static inline bool developmentRun = false;
    /// The localisation table, by asset path.
    std::string csvFile;
    std::vector<std::vector<std::string>> grid;
    Languages displayLanguage = Languages::en_US;
    /// The language shown in a development run.
    Languages testingLanguage = Languages::en_US;
};

}  // namespace Tolvo
