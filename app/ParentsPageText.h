#pragma once
// The parents' page's one long text: what the game is, what each shop lets a
// child practise, how saving and reset work, composed from the table's keys
// with headings and bold lead-ins.

#include "engine/scene/Types.h"
#include "engine/ui/TextLabel.h"

#include <array>
#include <string>

namespace Tolvo {

class ParentsPageText : public Engine::Component {
public:
    static void Describe(Engine::Type<ParentsPageText>& type) {
        type.Handler("OnLanguageChanged", &ParentsPageText::OnLanguageChanged);
    }

    /// The page's keys, in the order they are composed; each member's name is a key of the table.
    enum class TextFieldNames {
        Headline,
        Introtext1,
        Introtext2,
        Subtitle1,
        Subtitle1_1a,
        Subtitle1_1b,
        Subtitle1_2a,
        Subtitle1_2b,
        Subtitle1_3a,
        Subtitle1_3b,
        Subtitle1_4a,
        Subtitle1_4b,
        Subtitle2,
        Subtitle2_1a,
        Subtitle2_1b,
        Subtitle2_2a,
        Subtitle2_2b,
        Subtitle2_3a,
        Subtitle2_3b,
        Subtitle3,
        Subtitle3_1a,
        Subtitle3_1b,
        Subtitle3_2a,
        Subtitle3_2b,
        Subtitle4,
        Subtitle4_1a,
        Subtitle4_1b,
        Subtitle4_2a,
        Subtitle4_2b,
        Subtitle5,
        Subtitle5_1a,
        Subtitle5_1b,
        Subtitle5_2a,
        Subtitle5_2b,
    };
    static constexpr int fieldCount = static_cast<int>(TextFieldNames::Subtitle5_2b) + 1;
    /// The table's key of a field.
    static const char* KeyOf(TextFieldNames field);
    /// Every key, in the order they are composed.
    static const std::array<const char*, fieldCount>& Keys();
    /// The page's text from a source of texts by key, with its markup.
    template <class GetText>
    static std::string Compose(GetText&& getText) {
        std::string composed;
        for (const char* key : Keys()) {
            auto [opening, closing] = Markup(key);
            composed += opening;
            composed += getText(key);
            composed += closing;
        }
        return composed;
    }

    void Awake() override;
    /// Composes the page's text and shows it.
    void OnLanguageChanged();
    const std::string& CurrentText() const { return currentText; }

private:
    struct Marks {
        const char* opening;
        const char* closing;
    };
    static Marks Markup(std::string_view key);

    Engine::Ref<Engine::TextLabel> textArea;
    TextFieldNames fieldName = TextFieldNames::Headline;
    std::string currentText;
};

}  // namespace Tolvo
