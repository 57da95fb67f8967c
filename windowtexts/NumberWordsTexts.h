#pragma once
// Built-in French words from which number fields word their refusals (TNumberWords, in its order). A
// window whose fields word their refusals joins them to its table, hands the field words the entry of
// the first with UseNumberWords, and its creator fills them from sentences kNumberWordsFirstSentence on.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

inline constexpr int kNumberWordsFirstSentence = 1650;

// clang-format off
inline constexpr auto kNumberWordsTexts = JoinTexts<8>({
    Own({
        "Erreur du format de donnée! Ce champ doit être un réel.", // 0
        "Erreur du format de donnée! Ce champ doit être un entier.", // 1
        "Ce champ est vide! Veuillez introduire une valeur!", // 2
        "est inférieure au minimum de ", // 3
        "est supérieure au maximum de ", // 4
        "doit être supérieure à ", // 5
        "doit être inférieure à ", // 6
        " !", // 7
    }),
});
// clang-format on
static_assert(kTextCountChecked<kNumberWordsTexts>);

} // namespace windowtexts
