// The histogram grid of both traffic windows read into the classes of a traffic: what each column must
// hold, the frequencies summing to about 100 %, and values read back unchanged keeping their bits.
#include "editors/TrafficHistogram.h"

#include <gtest/gtest.h>

namespace
{

THistogramCells Texts(std::initializer_list<std::vector<std::string>> rows)
{
    THistogramCells cells;
    for (const auto& row : rows)
    {
        cells.emplace_back();
        for (const std::string& text : row)
            cells.back().push_back({text, std::nullopt, {}});
    }
    return cells;
}

TNumberCheck Observed(TNumberVerdict verdict, double value = 0.0)
{
    return {verdict, value, 0, {}};
}

} // namespace

TEST(TrafficHistogram, AcceptsFrequenciesSummingToMoreThan99AndLessThan101)
{
    struct Case
    {
        const char* second;
        THistogramCode code;
    };
    const Case cases[] = {
        {"39", THistogramCode::FrequencySum}, // 99
        {"39,5", THistogramCode::Done},       // 99.5
        {"40.99", THistogramCode::Done},      // 100.99
        {"41", THistogramCode::FrequencySum}, // 101
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.second);
        TTraficCls traffic;
        traffic.Classes = {THistoTrafic{}};
        const THistogramCode code = ReadHistogram(
            THistogramKind::Simple, Texts({{"130", "60"}, {"80", c.second}}), 7, nullptr, true, traffic);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(traffic.Classes.size(), c.code == THistogramCode::Done ? 2u : 1u)
            << "a refused grid leaves the traffic's classes as they were";
    }
}

TEST(TrafficHistogram, NamesTheFirstFailureOfTheGrid)
{
    using C = THistogramCode;
    const TNumberCheck known = Observed(TNumberVerdict::Taken, 8);
    struct Case
    {
        const char* what;
        THistogramKind kind;
        THistogramCells cells;
        TNumberCheck observed;
        C code;
    };
    const Case cases[] = {
        {"trucks observed missing", THistogramKind::WeighInMotion, Texts({{"130", "1", "0", "0"}}),
         Observed(TNumberVerdict::Empty), C::TrucksObservedMissing},
        {"trucks observed not a number", THistogramKind::WeighInMotion, Texts({{"130", "1", "0", "0"}}),
         Observed(TNumberVerdict::NotANumber), C::TrucksObservedInvalid},
        {"an empty cell before an invalid one", THistogramKind::WeighInMotion,
         Texts({{"x", "1", "0", "0"}, {"130", "", "0", "0"}}), known, C::CellMissing},
        {"an axle load", THistogramKind::WeighInMotion, Texts({{"13O", "1", "0", "0"}}), known,
         C::AxleLoadInvalid},
        {"a frequency", THistogramKind::Simple, Texts({{"130", "1O0"}}), known, C::FrequencyInvalid},
        {"a single-axle count", THistogramKind::WeighInMotion, Texts({{"130", "a", "0", "0"}}), known,
         C::SingleInvalid},
        {"a tandem count", THistogramKind::WeighInMotion, Texts({{"130", "1", "b", "0"}}), known,
         C::TandemInvalid},
        {"a tridem count", THistogramKind::WeighInMotion, Texts({{"130", "1", "0", "c"}}), known,
         C::TridemInvalid},
        // Values outside the limits a case file's classes are held to as well.
        {"an axle load of 4001 kN", THistogramKind::Simple, Texts({{"4001", "100"}}), known,
         C::AxleLoadInvalid},
        {"a negative axle load", THistogramKind::WeighInMotion, Texts({{"-130", "1", "0", "0"}}), known,
         C::AxleLoadInvalid},
        {"a frequency of -5 %", THistogramKind::Simple, Texts({{"130", "105"}, {"80", "-5"}}), known,
         C::FrequencyInvalid},
        {"a negative tandem count", THistogramKind::WeighInMotion, Texts({{"130", "1", "-2", "0"}}), known,
         C::TandemInvalid},
        // Whole numbers as typed: the case file keeps loads whole, and an axle is counted whole.
        {"an axle load of 129.6 kN", THistogramKind::Simple, Texts({{"129.6", "100"}}), known,
         C::AxleLoadInvalid},
        {"a tridem count of 2.5", THistogramKind::WeighInMotion, Texts({{"130", "1", "0", "2,5"}}), known,
         C::TridemInvalid},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TTraficCls traffic;
        EXPECT_EQ(ReadHistogram(c.kind, c.cells, 1, &c.observed, true, traffic), c.code);
        EXPECT_TRUE(traffic.Classes.empty());
    }
}

TEST(TrafficHistogram, AWeighInMotionGridGivesTheMeanAxlesOfItsTrucks)
{
    // 10 single, 5 tandem and 2 tridem axles on 8 trucks: (10 + 10 + 6) / 8 = 3.25.
    TTraficCls traffic;
    const TNumberCheck observed = Observed(TNumberVerdict::Taken, 8);
    ASSERT_EQ(ReadHistogram(THistogramKind::WeighInMotion,
                            Texts({{"100", "6", "3", "0"}, {"130", "4", "2", "2"}}), 5, &observed, false,
                            traffic),
              THistogramCode::Done);
    EXPECT_EQ(traffic.TrucksCount, 8);
    ASSERT_EQ(traffic.Classes.size(), 2u);
    EXPECT_EQ(traffic.Classes[1].TraficId, 5);
    EXPECT_EQ(traffic.Classes[1].TridemAxles, 2);
    EXPECT_EQ(traffic.Classes[1].Frequency, 0.0);
    EXPECT_DOUBLE_EQ(MeanAxlesToTwoDecimals(traffic.ComputeMeanAxlesPerTruck(true)), 3.25);
    // Three trucks carrying 7 axles: 2.333... kept as 2.33.
    EXPECT_DOUBLE_EQ(MeanAxlesToTwoDecimals(7.0 / 3.0), 2.33);
}

TEST(TrafficHistogram, ACellLeftAsShownGivesBackTheValueItWasFilledWith)
{
    THistoTrafic stored;
    stored.AxleWeight = 127.4;
    stored.Frequency = 100.0 / 3.0;
    THistogramCells cells = {HistogramRow(THistogramKind::Simple, stored, ','),
                             HistogramRow(THistogramKind::Simple, stored, ',')};
    EXPECT_EQ(cells[0][0].Text, "127");
    EXPECT_EQ(cells[0][1].Text, "33,33");
    cells[1][1].Text = "66.67";
    TTraficCls traffic;
    ASSERT_EQ(ReadHistogram(THistogramKind::Simple, cells, 1, nullptr, true, traffic), THistogramCode::Done);
    EXPECT_EQ(traffic.Classes[0].AxleWeight, 127.4);
    EXPECT_EQ(traffic.Classes[0].Frequency, 100.0 / 3.0);
    EXPECT_EQ(traffic.Classes[1].Frequency, 66.67) << "an edited cell reads as typed";
}

TEST(TrafficHistogram, TheRequiredFieldCheckLooksAtTheCellsColumnByColumn)
{
    EXPECT_FALSE(FirstEmptyHistogramCell(Texts({{"1", "2"}, {"3", "4"}})));
    const auto empty = FirstEmptyHistogramCell(Texts({{"1", ""}, {" ", "4"}}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Row, 1);
    EXPECT_EQ(empty->Column, 0);
}

TEST(TrafficHistogram, TheFirstRefusedCellIsFoundClassByClassWithItsVerdict)
{
    struct Case
    {
        const char* what;
        THistogramCells cells;
        std::optional<THistogramPosition> cell;
        TNumberVerdict verdict;
        double value; // the value outside the limits
    };
    const Case cases[] = {
        {"none", Texts({{"130", "60"}, {"80", "40"}}), std::nullopt, TNumberVerdict::Taken, 0},
        {"an empty cell is the required-field check's", Texts({{"130", ""}, {"80", "40"}}), std::nullopt,
         TNumberVerdict::Taken, 0},
        {"the class before the column", Texts({{"130", "101"}, {"4001", "40"}}), THistogramPosition{0, 1},
         TNumberVerdict::OutOfBounds, 101},
        {"a second class", Texts({{"130", "60"}, {"4001", "40"}}), THistogramPosition{1, 0},
         TNumberVerdict::OutOfBounds, 4001},
        {"no number", Texts({{"130", "60"}, {"80", "nan"}}), THistogramPosition{1, 1},
         TNumberVerdict::NotANumber, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::optional<THistogramFault> fault =
            FirstRefusedHistogramCell(THistogramKind::Simple, c.cells);
        ASSERT_EQ(fault.has_value(), c.cell.has_value());
        if (!fault)
            continue;
        EXPECT_EQ(fault->Cell.Row, c.cell->Row);
        EXPECT_EQ(fault->Cell.Column, c.cell->Column);
        EXPECT_EQ(fault->Check.Verdict, c.verdict);
        EXPECT_EQ(fault->Check.Value, c.value);
    }
}
