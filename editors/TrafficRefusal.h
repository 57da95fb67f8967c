#pragma once
// How both traffic windows word the refusal of a value: the window's own sentence first (the one it shows
// for that field or for the histogram), then the class when the value is a cell of the histogram, then the
// value as it is shown, with the field's name and the limit it passes or the kind of number it is not:
//     Donnée(s) erronée(s) dans l'histogramme!
//     Dans la classe 2 du trafic :
//     La valeur 4001 de « Charge par essieu (kN) » est supérieure au maximum de 4000 !
#include "foundation/NumberRules.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words of the refusals, entries of the window's text table in its language; the defaults are the
// French sentences.
struct TTrafficRefusalWords
{
    static constexpr std::size_t kCount = 4; // consecutive entries, in the order below

    std::string ValueOf = "La valeur %1 de « %2 » "; // %1 the value as shown, %2 the field
    std::string InClass = "Dans la classe %1 du trafic :";
    std::string NotAReal = "n'est pas un nombre !";
    std::string NotAnInteger = "n'est pas un nombre entier !";
    TNumberWords Number; // the words of the limits

    // The words from kCount consecutive texts, and the words of the limits.
    static TTrafficRefusalWords FromTexts(const std::vector<std::string>& texts, std::size_t first,
                                          TNumberWords number);
};

// The line that names the refused value: the text as shown (trimmed), the field as the rule names it, and
// the limit the value passes or the number it is not ("La valeur 20.5 de « Durée de service en années »
// n'est pas un nombre entier !"). Empty when the check took the text or found it empty.
std::string RefusedValue(std::string_view text, const TNumberCheck& check, const TNumberRule& rule,
                         const TTrafficRefusalWords& words, char separator);

// The sentence followed by the refused value of a field, on a line of its own; an empty sentence or an
// empty refused value is left out.
std::string FieldRefusal(const std::string& sentence, std::string_view text, const TNumberCheck& check,
                         const TNumberRule& rule, const TTrafficRefusalWords& words, char separator);
// The same for a cell of the histogram, its class (from 1) on the line between.
std::string CellRefusal(const std::string& sentence, int classNumber, std::string_view text,
                        const TNumberCheck& check, const TNumberRule& rule, const TTrafficRefusalWords& words,
                        char separator);
