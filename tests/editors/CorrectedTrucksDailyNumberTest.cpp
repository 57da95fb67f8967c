// The corrected daily truck number: the factors of the road's layout applied to the trucks and buses, its
// failures as codes that leave the calculator as it was, and the calculator window's wording of them.
#include "tests/foundation/DesignDatabaseFixture.h"

#include "editors/CorrectedTrucksDailyNumber.h"
#include "windowtexts/CorrectedTrucksDailyNumberFrmTexts.h"

#include <memory>

namespace
{

// Factor rows chosen so that every factor can be told apart in a result.
constexpr const char* kFactors = R"(
INSERT INTO CTDNLaneNumber VALUES (1, 'Une bande', 1.0, 0, 10), (2, 'Deux bandes', 0.9, 0, 10);
INSERT INTO CTDNLaneWidth VALUES (1, 'Large', 2.0, 1.5, 0, 10, 0), (2, 'Etroite', 3.0, 1.2, 0, 10, 1);
INSERT INTO CTDNDimSpeed VALUES (1, 'Lent', 1.25, 0, 10), (2, 'Rapide', 1.0, 0, 10);
)";

TLanguageMessages FrenchTexts()
{
    return {windowtexts::kCorrectedTrucksDailyNumberFrmTexts.begin(),
            windowtexts::kCorrectedTrucksDailyNumberFrmTexts.end()};
}

} // namespace

class CorrectedTrucksDailyNumber : public DesignDatabaseTest
{
protected:
    void SetUp() override
    {
        Build(kFactors);
        m_parameters.SetValue(kArticulatedBusWeightParameter, 2.0);
        m_parameters.SetValue(kNoSpecialItemParameter, 1.0);
        m_parameters.SetValue(kSpecialItemParameter, 1.5);
        m_parameters.SetValue(kLargestBusShareParameter, 0.1);
    }

    // A calculator of N trucks with the buses and factor rows given.
    static TCorrectedTrucksDailyNumberCls Calculator(std::int32_t trucks, std::int32_t standard,
                                                     std::int32_t articulated, std::int32_t lanes,
                                                     std::int32_t width, std::int32_t speed,
                                                     bool narrow = false, bool special = false)
    {
        TCorrectedTrucksDailyNumberCls calculator;
        calculator.TrucksByDay = trucks;
        calculator.Params.DailyStandardBusCount = standard;
        calculator.Params.DailyArticulatedBusCount = articulated;
        calculator.Params.LaneNumberId = lanes;
        calculator.Params.LaneWidthId = width;
        calculator.Params.DimSpeedId = speed;
        calculator.Params.Is2DirectRoadwayWidthLower5m = narrow;
        calculator.Params.IsSpecialItemPresent = special;
        return calculator;
    }

    TParametresCls m_parameters{kHighestParameterNumber + 1};
};

TEST_F(CorrectedTrucksDailyNumber, AppliesEveryFactorToTheTrucksAndBuses)
{
    struct Case
    {
        const char* what;
        TCorrectedTrucksDailyNumberCls calculator;
        std::int32_t flexible;
        std::int32_t rigid;
    };
    const Case cases[] = {
        // T = 2 x 5 + 100 + 5 = 115; 115 x 1.5 = 172.5: a half goes to the even neighbour.
        {"buses at the largest share, a half", Calculator(100, 5, 5, 1, 1, 2), 172, 172},
        // 5 x 1.5 = 7.5: the even neighbour is above.
        {"a half below an even number", Calculator(5, 0, 0, 1, 1, 2), 8, 8},
        // 115 x 0.9 x 1.5 = 155.25; x 1.25 = 194.06
        {"two lanes at low speed", Calculator(100, 5, 5, 2, 1, 1), 194, 155},
        // The special item counts for flexible structures only: 115 x 1.5 x 1.5 = 258.75.
        {"a junction", Calculator(100, 5, 5, 1, 1, 2, false, true), 259, 172},
        // A two-way roadway at most 5 m wide takes the width's narrow coefficient: 115 x 2.0 = 230.
        {"a narrow roadway", Calculator(100, 5, 5, 1, 1, 2, true), 230, 230},
        {"no buses", Calculator(1000, 0, 0, 2, 2, 1), 1350, 1080},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TCorrectedTrucksDailyNumberCls calculator = c.calculator;
        EXPECT_EQ(ComputeCorrectedTrucksDailyNumber(m_db, m_parameters, calculator),
                  TCorrectedTrucksCode::Done);
        EXPECT_EQ(calculator.CsrCsValue, c.flexible);
        EXPECT_EQ(calculator.CrValue, c.rigid);
    }
}

TEST_F(CorrectedTrucksDailyNumber, AFailureReturnsItsCodeAndLeavesTheNumbersAsTheyWere)
{
    using C = TCorrectedTrucksCode;
    struct Case
    {
        const char* what;
        TCorrectedTrucksDailyNumberCls calculator;
        C code;
    };
    const Case cases[] = {
        {"no trucks", Calculator(0, 0, 0, 1, 1, 1), C::NoTrucks},
        {"buses just above the largest share", Calculator(100, 6, 5, 1, 1, 1), C::TooManyBuses},
        {"an unknown lane number", Calculator(100, 0, 0, 7, 1, 1), C::NoLaneNumber},
        {"no lane number chosen", Calculator(100, 0, 0, 0, 1, 1), C::NoLaneNumber},
        {"an unknown lane width", Calculator(100, 0, 0, 1, 9, 1), C::NoLaneWidth},
        {"an unknown design speed", Calculator(100, 0, 0, 1, 1, 3), C::NoDesignSpeed},
        {"a number no integer holds", Calculator(2'000'000'000, 0, 0, 1, 2, 1), C::ResultTooLarge},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TCorrectedTrucksDailyNumberCls calculator = c.calculator;
        calculator.CsrCsValue = 41;
        calculator.CrValue = 42;
        EXPECT_EQ(ComputeCorrectedTrucksDailyNumber(m_db, m_parameters, calculator), c.code);
        EXPECT_EQ(calculator.CsrCsValue, 41);
        EXPECT_EQ(calculator.CrValue, 42);
    }
}

TEST_F(CorrectedTrucksDailyNumber, NoTrucksIsRefusedBeforeAnyTableIsRead)
{
    TDimensionDB closed;
    TCorrectedTrucksDailyNumberCls calculator = Calculator(0, 0, 0, 1, 1, 1);
    EXPECT_EQ(ComputeCorrectedTrucksDailyNumber(closed, m_parameters, calculator),
              TCorrectedTrucksCode::NoTrucks);
}

TEST_F(CorrectedTrucksDailyNumber, TheWindowWordsEachFailureAndNamesTheFieldToCorrect)
{
    using V = TCorrectedTrucksOutcome::TVerdict;
    const std::string notComputed =
        " Les calculs des nombres de poids lourds corrigés ne peuvent être effectués !";
    struct Case
    {
        TCorrectedTrucksEntry entry;
        V verdict;
        std::string message;
        int field;
    };
    const Case cases[] = {
        {{"100", "", "0"}, V::Incomplete, "", -1},
        {{"100", "5", "5"}, V::Computed, "", -1},
        {{"100", "abc", "0"},
         V::Refused,
         "Le nombre journalier de bus standards n'est pas un entier!" + notComputed,
         1},
        {{"100", "0", "2x"},
         V::Refused,
         "Le nombre journalier de bus articulés n'est pas un entier!" + notComputed,
         2},
        {{"100", "0", "-3"},
         V::Refused,
         "Le nombre journalier de bus ne peut pas être négatif!" + notComputed,
         2},
        {{"0", "0", "0"},
         V::Refused,
         "Le nombre journalier de poids lourds doit être supérieur à zéro!" + notComputed,
         -1},
        {{"100", "11", "0"},
         V::Refused,
         "Le nombre total de bus étant supérieur à 10% du nombre de poids lourds, il est recommandé de faire "
         "un "
         "calcul plus détaillé en utilisant un histogramme spécifique!" +
             notComputed,
         -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry.TrucksByDay + " / " + c.entry.StandardBuses + " / " + c.entry.ArticulatedBuses);
        TCorrectedTrucksDailyNumberCls calculator = Calculator(0, 0, 0, 1, 1, 2);
        const TCorrectedTrucksOutcome outcome =
            RecomputeCorrectedTrucks(c.entry, m_db, m_parameters, calculator, FrenchTexts());
        EXPECT_EQ(outcome.Verdict, c.verdict);
        EXPECT_EQ(outcome.Message, c.message);
        EXPECT_EQ(outcome.Field, c.field);
    }
}
