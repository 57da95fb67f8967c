#pragma once
// The words of the simplified method's rules: its window's texts. They are the built-in French table until
// the window hands the rules its table in the user's language, for as long as it is open (the catalogue's
// terms come in the catalogue's own language).
#include "casemodel/NetworkTrafficCls.h"
#include "foundation/TextTools.h" // FillMarks, with which the rules word their texts
#include "windowtexts/SimplifiedComputationFrmTexts.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// Text number of the table in use; a number outside the table throws std::out_of_range.
std::string SimplifiedText(std::size_t number);

// The name of a road-network category in the table in use: its code, and the words that go on from it.
std::string NetworkCategoryName(const TNetworkTrafficCls& category);

// The rules read `texts` (the window's whole table) while the object lives, then the table they read
// before. A table of another length than the built-in one is refused: its numbers would name other texts.
class TSimplifiedTextsInUse
{
public:
    explicit TSimplifiedTextsInUse(std::vector<std::string> texts);
    ~TSimplifiedTextsInUse();
    TSimplifiedTextsInUse(const TSimplifiedTextsInUse&) = delete;
    TSimplifiedTextsInUse& operator=(const TSimplifiedTextsInUse&) = delete;

private:
    std::vector<std::string> m_previous;
};
