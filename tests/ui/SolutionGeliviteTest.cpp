// The frost solutions window shows the check's numbers as whole millimetres under its own texts.
#include "ui/SolutionGelivite.h"
#include "tests/ui/UiTestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <iterator>

using namespace uitest;

TEST(SolutionGelivite, ShowsTheThicknessesUnderItsTexts)
{
    TestApplication();
    TSolutionGeliviteForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), "Dimensionnement au gel");
    EXPECT_EQ(form.findChild<QLabel*>("lblSolution3")->text(),
              "Solution 3          Traiter le sol gélif aux liants hydrauliques sur une épaisseur de (mm)");

    TGelCls gel;
    gel.Mode = TFrostSusceptibility::Class1;
    gel.Coefficient = 10;
    gel.Threshold = 1000;
    for (int i = 1; i <= 4; ++i)
        gel.SetFactor(i, 0.5 + 0.1 * i);
    // sqrt(400) = 20, frost depth 200 mm, ground water below the threshold: factor 2 (0.7), 140 mm needed.
    ASSERT_FALSE(gel.Check({400, 500, 90.5}));
    form.LoadFrom(FrostSolutions(gel, 90.5, 250));
    const std::pair<const char*, QString> fields[] = {
        {"sttHauteurStructure", "91"}, {"sttHauteurMatNonGelifs", "140"},
        {"sttProfondeurGel", "200"},   {"sttSolution1", "300"},
        {"sttSolution2", "50"},        {"sttSolution3", "50"}};
    for (const auto& [name, text] : fields)
        EXPECT_EQ(form.findChild<QLabel*>(name)->text(), text) << name;

    // A supplied table: text 1 is the caption, texts 2 to 7 the labels in their order; the panels have no
    // caption.
    const TLanguageMessages english = {"Bad array",     "Frost design",       "Structure (mm) =",
                                       "Needed (mm) =", "Frost depth (mm) =", "Solution 1",
                                       "Solution 2",    "Solution 3"};
    form.SetMessages(english);
    form.ApplyMessages();
    EXPECT_EQ(form.windowTitle(), "Frost design");
    const char* const labels[] = {"lblHauteurStructure", "lblMatNonGelifs", "lblProfondeurGel",
                                  "lblSolution1",        "lblSolution2",    "lblSolution3"};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        EXPECT_EQ(form.findChild<QLabel*>(labels[i])->text(), QString::fromStdString(english[i + 2]))
            << labels[i];
    for (const char* panel : {"pnlData", "pnlResults"})
        EXPECT_TRUE(form.findChild<QGroupBox*>(panel)->title().isEmpty()) << panel;

    WhenModal([&form] { form.findChild<QPushButton*>("btnSortie")->click(); });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
}
