// The About box: its built-in texts, the terms of use, the contact's e-mail link, and key sources that
// never follow the texts it shows.
#include "tests/ui/UiTestSupport.h"

#include "foundation/AboutTexts.h"
#include "tests/support/TempFolder.h"
#include "ui/About.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace uitest;

namespace
{

QString TextOf(const TAboutForm& box, const char* label)
{
    return box.findChild<QLabel*>(label)->text();
}

} // namespace

class About : public ::testing::Test
{
protected:
    About() { TestApplication(); }

    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
};

TEST_F(About, ABoxNotYetTranslatedShowsItsBuiltInTexts)
{
    TAboutForm box(nullptr);
    EXPECT_EQ(box.windowTitle(), "A propos ...");
    EXPECT_EQ(TextOf(box, "lblPresentation"), "Ce programme a été développé pour");
    EXPECT_EQ(TextOf(box, "lblAdministration").toStdString(), BuiltInAboutTexts().Administration);
    EXPECT_EQ(TextOf(box, "lblYears").toStdString(), BuiltInAboutTexts().Years);
    EXPECT_EQ(TextOf(box, "lblContactDesc"), "Pour plus de questions :");
    EXPECT_EQ(box.findChild<QPlainTextEdit*>("memTarvo")->blockCount(), 7);
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(About, TheTermsOfUseAreFourParagraphsSeparatedByOneEmptyLine)
{
    TAboutForm box(nullptr);
    const QStringList lines = box.findChild<QPlainTextEdit*>("memLegalPolicies")->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 7);
    for (int i = 0; i < lines.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].isEmpty(), i % 2 == 1);
    }
}

TEST_F(About, KeySourcesStayTheSameWhateverTheBoxShows)
{
    TAboutForm box(nullptr);
    const std::string primary = box.BuildPrimaryKeySource();
    const std::string secondary = box.BuildSecondaryKeySource();
    ASSERT_FALSE(primary.empty());
    ASSERT_FALSE(secondary.empty());
    EXPECT_EQ(primary, BuildPrimaryKeySource(BuiltInAboutTexts()));

    TLanguageMessages english(TAboutForm::kMessageCount, "The same length in English");
    box.SetMessages(english);
    box.ApplyMessages();
    ASSERT_EQ(box.windowTitle(), "The same length in English");
    EXPECT_EQ(box.BuildPrimaryKeySource(), primary);
    EXPECT_EQ(box.BuildSecondaryKeySource(), secondary);
}

TEST_F(About, TheContactOpensAWellFormedMailLink)
{
    TAboutForm box(nullptr);
    QLabel* contact = box.findChild<QLabel*>("lblContact");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), contact->mapToGlobal(QPointF(1, 1)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(contact, &release);

    ASSERT_EQ(m_ui.OpenedUrls().size(), 1);
    const QUrl url = m_ui.OpenedUrls().front();
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "support@stratova.example");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "[Stratova] My Subject");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "my message text");
    EXPECT_FALSE(url.toEncoded().contains(' '));
    // A desktop without a mail program says nothing.
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(About, EveryCreditedPersonIsInSightInBothLanguages)
{
    for (const std::uint8_t language : {std::uint8_t{0}, std::uint8_t{1}})
    {
        SCOPED_TRACE(static_cast<int>(language));
        TAboutForm box(nullptr);
        box.SetLanguage(language);
        box.ApplyMessages();
        box.show();
        QApplication::processEvents();
        for (const char* name : {"memAdministration", "memTarvo", "memCendrix"})
        {
            SCOPED_TRACE(name);
            const QPlainTextEdit* memo = box.findChild<QPlainTextEdit*>(name);
            // Nothing to scroll to: the memo is as tall as its lines.
            EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
            EXPECT_GE(memo->viewport()->height(), memo->fontMetrics().lineSpacing() * memo->blockCount());
        }
    }
}

TEST_F(About, ShowsTheLogosThatLoadAndLeavesOutTheOthersSilently)
{
    const testsupport::TempFolder folder;
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(QString::fromStdString((folder / "logo_owner.jpg").string()), "JPG"));
    ASSERT_TRUE(logo.save(QString::fromStdString((folder / "logo_Stratova.jpg").string()), "JPG"));
    folder.Write("logo_partner.jpg", "not a picture");

    TAboutForm box(nullptr);
    box.LoadPictures(folder.Path());
    box.show();
    for (const char* name : {"Image1", "Image2"})
    {
        SCOPED_TRACE(name);
        const QLabel* image = box.findChild<QLabel*>(name);
        EXPECT_TRUE(image->isVisible());
        EXPECT_FALSE(image->pixmap().isNull());
    }
    EXPECT_FALSE(box.findChild<QLabel*>("Image3")->isVisible());
    EXPECT_TRUE(m_ui.Boxes().empty());
}
