// The corrected daily truck calculator, opened from the traffic input of a started program with the shipped
// sentences: its junction label keeps the ellipsis of the sentence table in either language.
#include "tests/ui/screens/ProgramWindows.h"

#include <QCheckBox>
#include <algorithm>
#include <gtest/gtest.h>

using namespace uitest;

TEST(CorrectedTrucksCalculator, KeepsTheEllipsisOfItsJunctionLabelInEitherLanguage)
{
    const auto& windows = ProgramWindows();
    const auto calculator = std::find_if(windows.begin(), windows.end(),
                                         [](const TProgramWindow& row)
                                         { return row.name.starts_with("corrected daily trucks"); });
    ASSERT_NE(calculator, windows.end());
    const QString labels[] = {QString::fromUtf8("Carrefour, rond-point, arrêt de bus,…"),
                              QString::fromUtf8("Crossroads, roundabout, bus stop,…")};
    for (int language : {0, 1})
    {
        SCOPED_TRACE(language == 0 ? "in French" : "in English");
        TStartedProgram program(language);
        QString shown;
        EXPECT_TRUE(calculator->open(program,
                                     [&shown](QWidget& window)
                                     {
                                         if (const auto* box = window.findChild<QCheckBox*>(
                                                 QStringLiteral("ckxCIsSpecialItemPresent")))
                                             shown = box->text();
                                     }));
        EXPECT_EQ(shown, labels[language]);
    }
}
