#pragma once
// The keys of the menus' and dialogs' short texts; each member's name is a
// row of the localisation table.

#include <string>

namespace Tolvo {

enum class TextFieldNames {
    ResetButton,
    ParentPageButton,
    IntroVideoButton,
    LanguageButton,
    AgeCheck_Headline,
    AgeCheck_EnterDate,
    AgeCheck_Privacy,
    CrosspromotionButton,
};

/// The member's name, which is its row key.
std::string TextFieldName(TextFieldNames field);
/// Makes the members known to scene files.
void RegisterTextFieldNames();

}  // namespace Tolvo
