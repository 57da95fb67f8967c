// The traffic model editor checks a model's fields in its own order and stops at the first failure with
// the code it words; a name is taken by any other model, whatever its histogram kind.
#include "editors/TrafficModelEntry.h"

#include <gtest/gtest.h>

namespace
{

TNumberCheck Taken(double value)
{
    return {TNumberVerdict::Taken, value, 0, {}};
}

const TNumberCheck kEmpty{TNumberVerdict::Empty, 0, 0, {}};
const TNumberCheck kNotANumber{TNumberVerdict::NotANumber, 0, 0, {}};
const TNumberCheck kOutOfBounds{TNumberVerdict::OutOfBounds, 400, 0, {}};

TTrafficModelEntry Complete()
{
    TTrafficModelEntry entry;
    entry.Name = "  Route locale ";
    entry.Kind = THistogramKind::Simple;
    entry.TrucksByDay = Taken(150);
    entry.FlexibleNumber = Taken(160);
    entry.RigidNumber = Taken(155);
    entry.WorkDays = Taken(250);
    entry.IncreaseRate = Taken(1.5);
    entry.LifeExpectancy = Taken(20);
    entry.MeanAxles = Taken(2.5);
    entry.Cells = {{{"130", std::nullopt, {}}, {"100", std::nullopt, {}}}};
    return entry;
}

} // namespace

TEST(TrafficModelEntry, TheFirstFieldThatFailsGivesItsCode)
{
    using I = TTrafficModelInput;
    struct Case
    {
        const char* what;
        void (*change)(TTrafficModelEntry&);
        int code;
    };
    const Case cases[] = {
        {"complete", [](TTrafficModelEntry&) {}, 0},
        {"no name", [](TTrafficModelEntry& e) { e.Name = "  "; }, int(I::NameMissing)},
        {"no trucks", [](TTrafficModelEntry& e) { e.TrucksByDay = kEmpty; }, int(I::TrucksMissing)},
        {"trucks not a number", [](TTrafficModelEntry& e) { e.TrucksByDay = kNotANumber; },
         int(I::TrucksInvalid)},
        {"no corrected numbers", [](TTrafficModelEntry& e) { e.FlexibleNumber = e.WorkDays = kEmpty; },
         int(I::FlexibleNumberMissing)},
        {"no rigid number", [](TTrafficModelEntry& e) { e.RigidNumber = kEmpty; },
         int(I::RigidNumberMissing)},
        {"rigid number not a number", [](TTrafficModelEntry& e) { e.RigidNumber = kNotANumber; },
         int(I::RigidNumberInvalid)},
        {"working days", [](TTrafficModelEntry& e) { e.WorkDays = kNotANumber; }, int(I::WorkDaysInvalid)},
        {"working days past their limit", [](TTrafficModelEntry& e) { e.WorkDays = kOutOfBounds; },
         int(I::WorkDaysInvalid)},
        {"mean axles past their limit", [](TTrafficModelEntry& e) { e.MeanAxles = kOutOfBounds; },
         int(I::MeanAxlesNotPositive)},
        {"growth", [](TTrafficModelEntry& e) { e.IncreaseRate = kEmpty; }, int(I::GrowthMissing)},
        {"service life", [](TTrafficModelEntry& e) { e.LifeExpectancy = kNotANumber; }, int(I::LifeInvalid)},
        {"mean axles", [](TTrafficModelEntry& e) { e.MeanAxles = Taken(0); }, int(I::MeanAxlesNotPositive)},
        {"frequencies summing to 99", [](TTrafficModelEntry& e) { e.Cells[0][1].Text = "99"; },
         int(THistogramCode::FrequencySum)},
        {"a weigh-in-motion model without its trucks observed",
         [](TTrafficModelEntry& e)
         {
             e.Kind = THistogramKind::WeighInMotion;
             e.TrucksObserved = kEmpty;
         },
         int(THistogramCode::TrucksObservedMissing)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TTrafficModelEntry entry = Complete();
        c.change(entry);
        TTraficCls scratch;
        EXPECT_EQ(CheckTrafficModelEntry(entry, 4, scratch), c.code);
    }
}

TEST(TrafficModelEntry, ACheckedModelGivesItsRow)
{
    TTraficCls scratch;
    ASSERT_EQ(CheckTrafficModelEntry(Complete(), 4, scratch), 0);
    const TTrafic row = TrafficModelRow(Complete().Name, THistogramKind::Simple, scratch, 11);
    EXPECT_EQ(row.Name, "Route locale");
    EXPECT_EQ(row.TrucksByDay, 150);
    EXPECT_EQ(row.CTDNCsrCsValue, 160);
    EXPECT_EQ(row.CTDNCrValue, 155);
    EXPECT_EQ(row.IncreaseRate, 1.5);
    EXPECT_EQ(row.Etat, 11);
    EXPECT_FALSE(row.Locked);
    EXPECT_EQ(scratch.Classes.at(0).TraficId, 4);
}

TEST(TrafficModelEntry, ANameIsTakenByAnyOtherModel)
{
    const std::vector<std::string> names = {"Autoroute", "Route", "autoroute WIM"};
    EXPECT_TRUE(TrafficModelNameTaken(names, "Route", -1));
    EXPECT_FALSE(TrafficModelNameTaken(names, "Route", 1)) << "the model being changed keeps its name";
    EXPECT_FALSE(TrafficModelNameTaken(names, "route", -1)) << "names are compared exactly";
}
