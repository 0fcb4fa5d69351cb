/*
 * Holds the sample table from which the renderer's test proves that each language can be shown.
 * The test lays out every text, regular and bold, and compares the faces used and the number of
 * lines with what the entry promises.
 */
#pragma once
// A short sentence in each of the game's 26 languages, with the word for
// "play" first, and the face each should be drawn in.

#include <array>
#include <string_view>

namespace Tolvo::Engine::Test {

// The views point at string literals, which live as long as the program, so samples can be copied
// freely.
struct LanguageSample {
    std::string_view language;  // BCP 47
    bool rightToLeft;
    // The word, one line feed, then the sentence: the renderer's test expects exactly two lines,
    // so a further line feed would fail it.
    std::string_view text;
    // Holds for the digits, spaces and punctuation of the text too. The Arabic sample has a Latin
    // 3, for instance, which must also come from the Arabic face.
    std::string_view face;  // every glyph should come from it
};

inline constexpr std::string_view quicksand = "Quicksand";

inline constexpr std::array<LanguageSample, 26> languageSamples = {{
    {"en-US", false, "Play\nBuild a car and drive it through the town!", quicksand},
    {"ar-SA", true, "العب\nابنِ سيارة وقُدها في شوارع المدينة! لديك 3 سيارات.", "Noto Sans Arabic"},
    {"de-DE", false, "Spielen\nBaue ein Auto und fahre durch die Straßen der Stadt. Schön!", quicksand},
    {"it-IT", false, "Gioca\nCostruisci un'auto e guidala per la città!", quicksand},
    {"ja-JP", false, "あそぶ\n車を作って、町を走ろう！直す、骨、写真。", "Noto Sans CJK JP"},
    {"ko-KR", false, "놀기\n자동차를 만들어서 마을을 달려 봐요!", "Noto Sans CJK KR"},
    {"pl-PL", false, "Graj\nZbuduj samochód i jedź nim po mieście. Świetna zabawa!", quicksand},
    {"ru-RU", false, "Играть\nСобери машину и прокатись по городу! Ёжик ждёт.", "Noto Sans"},
    {"es-MX", false, "Jugar\n¡Arma un carro y manéjalo por la ciudad!", quicksand},
    {"es-ES", false, "Jugar\n¡Construye un coche y conduce por la ciudad!", quicksand},
    {"da-DK", false, "Leg\nByg en bil og kør gennem byen. Åh, hvor er det sjovt for bæveren!", quicksand},
    {"nl-NL", false, "Spelen\nBouw een auto en rijd door de stad. Leuk, hè?", quicksand},
    {"fi-FI", false, "Pelaa\nRakenna auto ja aja sillä kaupungin halki. Hyvää matkaa!", quicksand},
    {"fr-FR", false, "Jouer\nConstruis une voiture et promène-toi dans la ville. Ça roule\u00A0!", quicksand},
    {"id-ID", false, "Main\nBuat mobil dan kendarai keliling kota!", quicksand},
    {"ms-MY", false, "Main\nBina kereta dan pandu di sekitar bandar!", quicksand},
    {"nb-NO", false, "Lek\nBygg en bil og kjør gjennom byen. Så gøy, på ære!", quicksand},
    {"pt-PT", false, "Jogar\nConstrói um carro e conduz pela cidade. Que giro!", quicksand},
    {"sv-SE", false, "Spela\nBygg en bil och kör genom staden. Så roligt!", quicksand},
    {"fil-PH", false, "Maglaro\nGumawa ng kotse at imaneho ito sa bayan. Ang saya, 'di ba?", quicksand},
    {"tr-TR", false, "Oyna\nBir araba yap, arabayı şehirde sür. Çok eğlenceli, değil mi?", quicksand},
    {"uk-UA", false, "Грати\nЗбудуй машину з ґудзиків і покатайся містом. Їжачок уже чекає!", "Noto Sans"},
    {"vi-VN", false, "Chơi\nHãy lắp một chiếc ô tô rồi lái quanh thị trấn nhé. Thật vui!", quicksand},
    {"pt-BR", false, "Jogar\nMonte um carro e dirija pela cidade. Que legal, né?", quicksand},
    {"hi-IN", false, "खेलें\nएक गाड़ी बनाओ और अपने मित्र के साथ शहर में घूमो।", "Noto Sans Devanagari"},
    {"fr-CA", false, "Jouer\nBâtis une auto et promène-toi en ville. C’est génial\u00A0!", quicksand},
}};

}  // namespace Tolvo::Engine::Test
