#include "casemodel/untParametres.h"

#include "foundation/DatabaseBuilder.h"
#include "foundation/untDimDB.h"
#include "platform/FileIO.h"
#include "platform/UserMessages.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr const char* kKey = "0123456789abcdef0123";

// A design database built from the shipped schema with the given "Parametres" rows (Id, value), inserted
// in the order given.
class ParameterDatabase
{
public:
    explicit ParameterDatabase(const std::vector<std::pair<int, std::string>>& rows)
    {
        std::vector<std::string> scripts;
        for (const auto& schema :
             DesignSchemaFiles(std::filesystem::path(STRATOVA_DATA_DIR) / "database" / "schema"))
            scripts.push_back(platform::ReadFileBytes(schema));
        std::string insert;
        for (const auto& [id, value] : rows)
            insert += "INSERT INTO Parametres VALUES (" + std::to_string(id) + ", 'P" + std::to_string(id) +
                      "', " + value + ", 0, 0);";
        scripts.push_back(insert);
        const auto file = m_folder / "dimension.sqlite";
        BuildDatabase(file, kKey, scripts);
        EXPECT_EQ(db.Open(file, kKey), 0);
    }

    TDimensionDB db;

private:
    testsupport::TempFolder m_folder;
    platform::TRecordingMessages m_messages;
    platform::ScopedUserMessages m_installed{m_messages};
};

// Ids 1..count inserted in a shuffled order (53 is prime to 148); parameter n is row Id n + 1, whose value
// is n + 0.25 unless `values` says otherwise.
std::vector<std::pair<int, std::string>>
ShuffledRows(int count, const std::vector<std::pair<int, std::string>>& values = {})
{
    std::vector<std::pair<int, std::string>> rows;
    for (int k = 0; k < count; ++k)
    {
        const int id = (k * 53) % count + 1;
        std::string value = std::to_string(id - 1) + ".25";
        for (const auto& [number, stored] : values)
            if (number == id - 1)
                value = stored; // SQL text, never formatted through the process locale
        rows.emplace_back(id, value);
    }
    return rows;
}

} // namespace

TEST(DesignParameters, AreNumberedByRowIdWhateverTheInsertionOrder)
{
    ParameterDatabase database(ShuffledRows(148, {{13, "2"}, {14, "2"}, {15, "-1.5"}}));
    std::unique_ptr<TParametresCls> parameters;
    ASSERT_EQ(LoadDesignParameters(database.db, parameters), 0);
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->Count(), 148);
    EXPECT_EQ(parameters->GetValue(0), 0.25) << "parameter 0 is the first row";
    EXPECT_EQ(parameters->GetValue(65), 65.25);
    EXPECT_EQ(parameters->GetValue(147), 147.25);
    EXPECT_EQ(parameters->GetValue(13), 2.0) << "13 is not scaled";
    EXPECT_EQ(parameters->GetValue(16), 16.25);
    // The fatigue slopes 14 and 15 are read times ln 10 (2 ln 10 = 4.605170186 by a hand computation);
    // the product is formed in extended precision and rounded once.
    EXPECT_NEAR(parameters->GetValue(14), 4.605170186, 1e-9);
    EXPECT_EQ(parameters->GetValue(14), static_cast<double>(2.0L * 2.302585092994045684017991454684364208L));
    EXPECT_NEAR(parameters->GetValue(15), -1.5 * std::log(10.0), 1e-15);
}

TEST(DesignParameters, ATableTooShortForTheProgramIsRefused)
{
    struct Case
    {
        int rows;
        int result;
    };
    const Case cases[] = {{0, -1}, {10, -1}, {kHighestParameterNumber, -1}, {kHighestParameterNumber + 1, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rows) + " rows");
        ParameterDatabase database(ShuffledRows(c.rows));
        auto previous = std::make_unique<TParametresCls>(3);
        const TParametresCls* kept = previous.get();
        EXPECT_EQ(LoadDesignParameters(database.db, previous), c.result);
        if (c.result != 0)
        {
            EXPECT_EQ(previous.get(), kept) << "a refused table leaves the parameters as they were";
        }
    }
}

TEST(DesignParameters, AnUnreadableTableGivesMinusTwo)
{
    TDimensionDB notOpen;
    std::unique_ptr<TParametresCls> parameters;
    EXPECT_EQ(LoadDesignParameters(notOpen, parameters), -2);
    EXPECT_EQ(parameters, nullptr);
}

TEST(DesignParameters, NumbersOutsideTheTableAreRejected)
{
    TParametresCls parameters(148);
    parameters.SetValue(147, 0.4);
    EXPECT_EQ(parameters.GetValue(147), 0.4);
    EXPECT_THROW(parameters.GetValue(148), std::out_of_range);
    EXPECT_THROW(parameters.GetValue(-1), std::out_of_range);
    EXPECT_THROW(parameters.SetValue(148, 1.0), std::out_of_range);
    EXPECT_THROW(TParametresCls(0).GetValue(14), std::out_of_range);
    EXPECT_THROW(TParametresCls(-1), std::invalid_argument);
}
