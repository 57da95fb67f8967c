#pragma once
// Built-in French texts of TMsgInputRichFrm, the dialog that shows a rich text (the simplified method's
// result). Entry k is text k of the window; a creator replaces the whole table by sentences of the current
// language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kMsgInputRichTexts = JoinTexts<3>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Title", // 1
        "Ok", // 2
    }),
});
// clang-format on
static_assert(kTextCountChecked<kMsgInputRichTexts>);

} // namespace windowtexts
