#include "ui/forms/StoredMaterial.h"

#include "foundation/untTypesDB.h"

#include <gtest/gtest.h>

// The French and English rows of one table: the same Ids, names in each language; "Béton C25/30" is held
// twice in French, as an edited database may hold it.
TEST(StoredMaterial, FindsTheRowByItsNameHereElseByTheIdOfItsNameInTheOtherLanguage)
{
    std::vector<TBeton> french(4), english(3);
    const std::pair<int, const char*> frenchRows[] = {
        {1, "Béton C25/30"}, {2, "Béton C30/37"}, {3, "Béton C35/45"}, {4, "Béton C25/30"}};
    const std::pair<int, const char*> englishRows[] = {
        {1, "Concrete C25/30"}, {2, "Concrete C30/37"}, {5, "Concrete C50/60"}};
    for (std::size_t i = 0; i < french.size(); ++i)
        std::tie(french[i].Id, french[i].Nom) = frenchRows[i];
    for (std::size_t i = 0; i < english.size(); ++i)
        std::tie(english[i].Id, english[i].Nom) = englishRows[i];

    struct Case
    {
        const char* stored;
        int id; // of the row found in the French rows; 0: none
        bool translated;
    };
    const Case cases[] = {
        {"Béton C35/45", 3, false},   {"Béton C25/30", 4, false},    // the last row carrying the name
        {"Concrete C30/37", 2, true}, {"Concrete C50/60", 0, false}, // its Id is not among the French rows
        {"Béton C99/115", 0, false},  {"", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        const TStoredMaterial<TBeton> found = FindStoredMaterial(french, english, c.stored);
        EXPECT_EQ(found.row == nullptr ? 0 : found.row->Id, c.id);
        EXPECT_EQ(found.translated, c.translated);
    }
    EXPECT_EQ(FindStoredMaterial(french, {}, "Concrete C30/37").row, nullptr)
        << "without the other language's rows only the names here are known";
}
