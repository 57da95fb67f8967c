#pragma once
// Built-in French words with which both traffic windows name a refused value after their own sentence
// (TTrafficRefusalWords, in its order): the value and its field, the class of a histogram cell, and the
// number a text is not. Each window joins them to its table; its creator fills them from the sentences of
// kTrafficRefusalSlices.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// The first sentence of each run of these words: the value and the class are the sentences with which the
// case-file refusals word them.
inline constexpr int kRefusedValueSentence = 2154;
inline constexpr int kRefusedClassSentence = 2156;
inline constexpr int kNotANumberSentence = 2181; // then the one for a whole number

// clang-format off
inline constexpr auto kTrafficRefusalTexts = JoinTexts<4>({
    Own({
        "La valeur %1 de « %2 » ", // 0
        "Dans la classe %1 du trafic :", // 1
        "n'est pas un nombre !", // 2
        "n'est pas un nombre entier !", // 3
    }),
});
// clang-format on

} // namespace windowtexts
