#pragma once
// The languages of the front screens' texts. A member's value is its column
// of the localisation table minus one, and its name with the underscore as a
// hyphen is the culture it matches.

#include <string>

namespace Tolvo {

enum class Languages {
    en_US = 0,
    ar_SA = 1,
    de_DE = 2,
    it_IT = 3,
    ja_JP = 4,
    ko_KR = 5,
    pl_PL = 6,
    ru_RU = 7,
    es_MX = 8,
    es_ES = 9,
    da_DK = 10,
    nl_NL = 11,
    fi_FI = 12,
    fr_FR = 13,
    id_ID = 14,
    ms_MY = 15,
    nb_NO = 16,
    pt_PT = 17,
    sv_SE = 18,
    fil_PH = 19,
    tr_TR = 20,
    uk_UA = 21,
    vi_VN = 22,
    pt_BR = 23,
    hi_IN = 24,
    fr_CA = 25,
};

constexpr int languageCount = 26;

/// Lets scene files name a language by its member's name.
void RegisterLanguages();
/// The member's name, such as "de_DE".
std::string LanguageName(Languages language);
/// The culture the member matches, such as "de-DE".
std::string LanguageCulture(Languages language);

}  // namespace Tolvo
