// The start form on the screen it is shown on, whatever its titles: the whole form stays on the screen's
// free area, every title shows all of its text above the buttons and the mode choice, its title whole,
// above its comment. The
// suite also runs on the offscreen platform given small screens (tests/ui/CMakeLists.txt),
// STRATOVA_EXPECTED_SCREEN naming the free area, in logical pixels, that the run must be on.
#include "tests/ui/UiTestSupport.h"

#include "ui/MainChoiceCtl.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace uitest;

namespace
{

// A widget's rectangle on the screen.
QRect OnScreen(const QWidget& w)
{
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

std::string Describe(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

} // namespace

TEST(StartFormScreen, TheWholeFormStaysOnTheScreenAndEveryTitleShowsAllItsText)
{
    TestApplication();
    ui::TScriptedUiServices scripted;
    ui::ScopedUiServices scope{scripted};
    TInstalledTree tree;
    TMainChoiceFrm form(tree.Environment());
    ASSERT_FALSE(form.StartupFailed());
    form.show();
    QApplication::processEvents();
    const QRect available = form.screen()->availableGeometry();
    if (const char* expected = std::getenv("STRATOVA_EXPECTED_SCREEN"))
    {
        ASSERT_EQ(std::to_string(available.width()) + "x" + std::to_string(available.height()), expected);
    }

    const std::string longTitle =
        "Dimensionnement des chaussées neuves et renforcement des chaussées existantes";
    struct Case
    {
        const char* titles;
        std::string title1, title2, title3;
    };
    const Case cases[] = {
        {"short", "STRATOVA", "Méthode rationnelle multicouche", "Dimensionnement"},
        {"one longer than the form", "STRATOVA", longTitle, "Méthode rationnelle multicouche"},
        {"one twice as long, the others longer than the form", longTitle, longTitle + " " + longTitle,
         longTitle},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.titles);
        TStartFormTexts texts = StartFormTexts(*form.Session().Sentences());
        texts.Title1 = c.title1;
        texts.Title2 = c.title2;
        texts.Title3 = c.title3;
        texts.ModeChoice = "Choice of the computation mode"; // the English title, wider than its buttons
        form.ApplyLanguageTexts(texts);
        QApplication::processEvents();

        EXPECT_TRUE(available.contains(form.frameGeometry())) << Describe(form.frameGeometry());
        const auto* ok = form.findChild<QPushButton*>("bbtnOk");
        for (const char* name : {"bbtnOk", "bbtnQuit", "lblVersion"})
        {
            SCOPED_TRACE(name);
            const auto* w = form.findChild<QWidget*>(name);
            EXPECT_TRUE(form.rect().contains(w->geometry())) << Describe(w->geometry());
            EXPECT_TRUE(available.contains(OnScreen(*w))) << Describe(OnScreen(*w));
        }
        for (const char* name : {"lblTitre1", "lblTitre2", "lblTitre3"})
        {
            SCOPED_TRACE(name);
            const auto* title = form.findChild<QLabel*>(name);
            EXPECT_TRUE(form.rect().contains(title->geometry())) << Describe(title->geometry());
            // Its longest word fits its width and all of its lines fit its height.
            EXPECT_LE(title->minimumSizeHint().width(), title->width());
            EXPECT_LE(title->heightForWidth(title->width()), title->height());
            EXPECT_LT(title->geometry().bottom(), ok->y());
        }
        // The mode choice shows whole, its title included, above the comment line under it.
        const auto* choice = form.findChild<QWidget*>("gbxModeChoice");
        const auto* comments = form.findChild<QWidget*>("lblModeComments");
        EXPECT_TRUE(form.rect().contains(choice->geometry())) << Describe(choice->geometry());
        EXPECT_LE(choice->minimumSizeHint().width(), choice->width());
        EXPECT_LT(choice->geometry().bottom(), comments->y()) << Describe(choice->geometry());
    }
}
