// The reference rows are authored once: both language databases and the default-values database must hold
// the same rows with the same numbers, differ only in names, and deliver every row as a reference row.
#include "ShippedDatabases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using referencedata::ReadTable;
using referencedata::TRows;

struct TTableCase
{
    const char* Table;
    const char* NameColumn; // nullptr: the table has no name
};

// The tables of localities, materials, parameters, adherence and known-moduli mixes; every name is
// translated.
const TTableCase kTables[] = {
    {"Villes", "Nom"},
    {"HistoTemperatures", nullptr},
    {"RayonnementMensuel", nullptr},
    {"Parametres", "Nom"},
    {"Materials", "Nom"},
    {"CouchesRoulEnrobe", "Nom"},
    {"SousCouchesEnrobe", "Nom"},
    {"Beton", "Nom"},
    {"TypeTransfertJoint", "Nom"},
    {"FondationLiee", "Nom"},
    {"FondationNonLiee", "Nom"},
    {"SousFondation", "Nom"},
    {"Sol", "Nom"},
    {"ModelAdherence", "Nom"},
    {"TypeAdherence", nullptr},
    {"AdherenceCouches", nullptr},
    {"KnownModuliAsphaltName", "Nom"},
    {"KnownModuliAsphaltValue", nullptr},
};

int ColumnIndex(const std::vector<std::string>& columns, const char* name)
{
    if (name == nullptr)
        return -1;
    const auto at = std::find(columns.begin(), columns.end(), name);
    return at == columns.end() ? -1 : static_cast<int>(at - columns.begin());
}

// One cell of the French database against the same cell of the English one.
void ExpectCellsAgree(const platform::SqlValue& french, const platform::SqlValue& english, bool isName,
                      bool isState)
{
    EXPECT_FALSE(std::holds_alternative<platform::SqlNull>(french));
    if (isName)
    {
        ASSERT_TRUE(std::holds_alternative<std::string>(english));
        EXPECT_FALSE(std::get<std::string>(english).empty());
        EXPECT_NE(english, french) << "name not translated";
    }
    else
    {
        EXPECT_EQ(english, french);
    }
    if (isState)
    {
        EXPECT_EQ(french, platform::SqlValue(std::int64_t{10})) << "a delivered row is a reference row";
    }
}

class ShippedTables : public ::testing::TestWithParam<TTableCase>
{
};

TEST_P(ShippedTables, ShareEveryNumberAndDifferOnlyInNames)
{
    const TTableCase& table = GetParam();
    const auto french = referencedata::DesignDatabase("Francais");
    const auto columns = referencedata::TableColumns(french, table.Table);
    const int name = ColumnIndex(columns, table.NameColumn);
    const int state = ColumnIndex(columns, "Etat");
    const TRows frenchRows = ReadTable(french, table.Table);
    const TRows englishRows = ReadTable(referencedata::DesignDatabase("English"), table.Table);

    ASSERT_FALSE(frenchRows.empty());
    ASSERT_EQ(englishRows.size(), frenchRows.size());
    // The default-values database serves the Default buttons: the same rows, names in French.
    EXPECT_EQ(ReadTable(referencedata::DefaultDatabase(), table.Table), frenchRows);
    for (std::size_t row = 0; row < frenchRows.size(); ++row)
    {
        for (std::size_t column = 0; column < columns.size(); ++column)
        {
            SCOPED_TRACE(std::string(table.Table) + " row " + std::to_string(row + 1) + " " +
                         columns[column]);
            const int at = static_cast<int>(column);
            ExpectCellsAgree(frenchRows[row][column], englishRows[row][column], at == name, at == state);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ReferenceRows, ShippedTables, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.Table); });

} // namespace
