// The report viewer: it shows the report as written (Windows-1252, its stylesheet and pictures beside it),
// saves it elsewhere with everything it needs without ever destroying the shown files, and prints through
// the printers the system lists.
#include "tests/support/QtTestSupport.h"
#include "tests/support/TempFolder.h"

#include "reports/ui/ReportPrinter.h"
#include "reports/ui/ShowHTML.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <optional>

using namespace uitest;
using testsupport::ReadBytes;
namespace fs = std::filesystem;

namespace
{

class TFakePrinter : public IReportPrinter
{
public:
    bool HasPrinter() const override { return hasPrinter; }
    Outcome Print(QWidget*, QTextDocument& document) override
    {
        printedText = document.toPlainText();
        return outcome;
    }
    bool PageSetup(QWidget*) override { return true; }

    bool hasPrinter = true;
    Outcome outcome = Outcome::Printed;
    QString printedText;
};

// A report as the writer leaves it: Windows-1252 bytes ("…" is 0x85, "é" 0xE9), CR LF, the stylesheet
// linked under templates.
const std::string kReport = "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                            "charset=iso-8859-1\">\r\n<link href=\"./templates/stylesheets/report.css\" "
                            "rel=\"stylesheet\" type=\"text/css\">\r\n</head>\r\n<body>\r\n"
                            "  <p>Carrefour, rond-point, arr\xEAt de bus,\x85:</p>\r\n"
                            "  <p>L\x92\x9Cuvre d\xE9taill\xE9\x65</p>\r\n</body>\r\n</html>\r\n";

class ReportViewer : public ::testing::Test
{
protected:
    ReportViewer()
    {
        TestApplication();
        for (const fs::path& file : ReportTemplateFiles())
            m_folder.Write("reports/templates/" + file.string(), "template " + file.string());
        // The folder a save dialog offers exists, empty here.
        fs::create_directories(m_folder / "saved");
    }

    fs::path Reports() const { return m_folder / "reports"; }

    fs::path WriteReport(const std::string& name, const std::string& bytes) const
    {
        return m_folder.Write("reports/" + name + ".html", bytes);
    }

    std::unique_ptr<TfrmWebBrowser> Viewer(const std::string& name, TViewerOptions options = {})
    {
        auto viewer =
            std::make_unique<TfrmWebBrowser>("Rapport", Reports() / (name + ".html"), options, nullptr);
        viewer->SetReportFolder(Reports().string() + "/");
        viewer->SetReportName(name);
        return viewer;
    }

    static void Click(TfrmWebBrowser& viewer, const char* item)
    {
        QAction* action = viewer.findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    void SaveAs(TfrmWebBrowser& viewer, const fs::path& chosen)
    {
        m_ui.QueueFile(QString::fromStdString(chosen.string()));
        Click(viewer, "mnuSaveAs");
    }

    testsupport::TempFolder m_folder;
    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
    TFakePrinter m_printer;
    ScopedReportPrinter m_printerScope{m_printer};
};

} // namespace

TEST_F(ReportViewer, ShowsTheWindows1252CharactersOfTheReportAsWritten)
{
    WriteReport("rapportCS", kReport);
    const auto viewer = Viewer("rapportCS");
    const QString shown = viewer->findChild<QTextBrowser*>("wbrShowHTML")->toPlainText();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("arrêt de bus,…:"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("L’œuvre détaillée"))) << shown.toStdString();
}

TEST_F(ReportViewer, FindsThePicturesBesideTheReport)
{
    WriteReport("rutting", "<html><body><img src=\"rutting.jpg\"></body></html>");
    QImage chart(8, 6, QImage::Format_RGB32);
    chart.fill(Qt::red);
    ASSERT_TRUE(chart.save(QString::fromStdString((Reports() / "rutting.jpg").string())));
    const auto viewer = Viewer("rutting");
    const QVariant picture =
        viewer->findChild<QTextBrowser*>("wbrShowHTML")
            ->document()
            ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("rutting.jpg")));
    EXPECT_TRUE(picture.isValid());
}

TEST_F(ReportViewer, AFileThatCannotBeReadShowsWhyInPlaceOfThePage)
{
    const auto viewer = Viewer("missing");
    EXPECT_TRUE(viewer->findChild<QTextBrowser*>("wbrShowHTML")->toPlainText().contains("missing.html"));
}

TEST_F(ReportViewer, SavesIntoAnEmptyFolderTheReportByteForByteWithItsTemplates)
{
    WriteReport("rapportCR", kReport);
    const auto viewer = Viewer("rapportCR");
    SaveAs(*viewer, m_folder / "saved/copy.of.x.htm");
    EXPECT_EQ(m_ui.Boxes().size(), 0U);
    EXPECT_EQ(ReadBytes(m_folder / "saved/copy.of.x.htm"), kReport);
    for (const fs::path& file : ReportTemplateFiles())
        EXPECT_EQ(ReadBytes(m_folder / "saved/templates" / file), "template " + file.string()) << file;
}

TEST_F(ReportViewer, ASecondSaveCopiesOnlyTheMissingTemplatesAndKeepsTheUsersStylesheet)
{
    WriteReport("rapportCR", kReport);
    m_folder.Write("saved/templates/stylesheets/report.css", "my own stylesheet");
    m_folder.Write("saved/templates/images/simple.jpg", "my own picture");
    const auto viewer = Viewer("rapportCR");
    SaveAs(*viewer, m_folder / "saved/second.htm");
    EXPECT_EQ(ReadBytes(m_folder / "saved/templates/stylesheets/report.css"), "my own stylesheet");
    EXPECT_EQ(ReadBytes(m_folder / "saved/templates/images/simple.jpg"), "my own picture");
    EXPECT_EQ(ReadBytes(m_folder / "saved/templates/images/tridem3.jpg"), "template images/tridem3.jpg");
    EXPECT_EQ(ReadBytes(m_folder / "saved/second.htm"), kReport);
}

TEST_F(ReportViewer, AMissingTemplateIsNamedInAWarningOnceTheReportIsSaved)
{
    WriteReport("rapportCR", kReport);
    fs::remove(Reports() / "templates/images/tandem2.jpg");
    const auto viewer = Viewer("rapportCR");
    SaveAs(*viewer, m_folder / "saved/final.htm");
    EXPECT_EQ(ReadBytes(m_folder / "saved/final.htm"), kReport);
    ASSERT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning).size(), 1);
    EXPECT_TRUE(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning)[0].contains("tandem2.jpg"));
    EXPECT_TRUE(fs::exists(m_folder / "saved/templates/images/tridem3.jpg"));
}

TEST_F(ReportViewer, TheRuttingReportIsSavedUnderTheNewNameWithItsChart)
{
    const std::string report = "<title>ruttingCS</title>\r\n"
                               "  <img src=\"ruttingCS.jpg\" alt=\"RUTTINGCS\">\r\n"
                               "  <p>RuttingCS only in another case</p>\r\n"
                               "last line without end";
    WriteReport("ruttingCS", report);
    m_folder.Write("reports/ruttingCS.jpg", "chart bytes");
    const auto viewer = Viewer("ruttingCS");
    viewer->SetGraphName(" ruttingCS ");
    SaveAs(*viewer, m_folder / "saved/final.htm");
    EXPECT_EQ(ReadBytes(m_folder / "saved/final.htm"), "<title>final</title>\r\n"
                                                       "  <img src=\"final.jpg\" alt=\"final\">\r\n"
                                                       "  <p>RuttingCS only in another case</p>\r\n"
                                                       "last line without end\r\n");
    EXPECT_EQ(ReadBytes(m_folder / "saved/final.jpg"), "chart bytes");
    EXPECT_FALSE(fs::exists(m_folder / "saved/ruttingCS.jpg"));
}

TEST_F(ReportViewer, ATargetThatIsTheShownFileItselfDestroysNothing)
{
    const std::string rutting = "  <img src=\"ruttingCS.jpg\">\r\n";
    const struct
    {
        const char* name;
        const char* graph;
        const char* chosen;
    } cases[] = {
        {"rapportCS", "", "rapportCS.html"}, // the report onto itself
        {"ruttingCS", "ruttingCS", "ruttingCS.html"},
        {"ruttingCS", "ruttingCS", "ruttingCS.htm"}, // a new report, but the chart onto itself
        {"ruttingCS", "ruttingCS", "link.htm"},      // the chart through a link to it
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.chosen);
        const fs::path report = WriteReport(c.name, std::string(c.graph).empty() ? kReport : rutting);
        const fs::path chart = m_folder.Write("reports/ruttingCS.jpg", "chart bytes");
        fs::remove(Reports() / "link.jpg");
        fs::create_symlink(chart, Reports() / "link.jpg");
        const std::string before = ReadBytes(report);
        const auto viewer = Viewer(c.name);
        viewer->SetGraphName(c.graph);
        m_ui.Clear();
        SaveAs(*viewer, Reports() / c.chosen);
        EXPECT_EQ(m_ui.Boxes().size(), 0U);
        EXPECT_EQ(ReadBytes(report), before);
        EXPECT_EQ(ReadBytes(chart), "chart bytes");
        for (const fs::path& file : ReportTemplateFiles())
            EXPECT_EQ(ReadBytes(Reports() / "templates" / file), "template " + file.string());
    }
}

TEST_F(ReportViewer, ThePhotosOfTheReportTravelWithItUnderTheNewName)
{
    const std::string report =
        "      <td><img src=\"rapportCS_Image0.bmp\" height=\"150\" width=\"200\"></td>\r\n"
        "      <td><img src=\"rapportCS_Image1.bmp\" height=\"150\" width=\"112\"></td>\r\n"
        "      <td><img src=\"./templates/images/simple.jpg\"></td>\r\n";
    WriteReport("rapportCS", report);
    m_folder.Write("reports/rapportCS_Image0.bmp", "photo 0");
    m_folder.Write("reports/rapportCS_Image1.bmp", "photo 1");
    m_folder.Write("saved/final_Image1.bmp", "photo of an earlier report");
    const auto viewer = Viewer("rapportCS");
    SaveAs(*viewer, m_folder / "saved/final.htm");
    EXPECT_EQ(ReadBytes(m_folder / "saved/final.htm"),
              "      <td><img src=\"final_Image0.bmp\" height=\"150\" width=\"200\"></td>\r\n"
              "      <td><img src=\"final_Image1.bmp\" height=\"150\" width=\"112\"></td>\r\n"
              "      <td><img src=\"./templates/images/simple.jpg\"></td>\r\n");
    EXPECT_EQ(ReadBytes(m_folder / "saved/final_Image0.bmp"), "photo 0");
    EXPECT_EQ(ReadBytes(m_folder / "saved/final_Image1.bmp"), "photo 1");
    EXPECT_EQ(ReadBytes(Reports() / "rapportCS_Image0.bmp"), "photo 0");
}

TEST(SuggestedReportName, TheCaseFilesNameAndTheReportsKindMakeAFileName)
{
    const std::string longCase(300, 'x');
    const struct
    {
        fs::path caseFile;
        std::string reportType;
        std::string name;
    } cases[] = {
        {"/home/eng/cases/Route A.dca", "Dimensionnement - Rapport détaillé", "Route A_Rapport_détaillé"},
        {"/home/eng/cases/Route A.dca", "New pavement design - Elementary report",
         "Route A_Elementary_report"},
        {"/home/eng/cases/RN 12.v2.dca", " - Rapport simplifié", "RN 12.v2_Rapport_simplifié"},
        {"/home/eng/cases/RN12.dca", "Orniérage", "RN12_Orniérage"},
        // A case never saved has no file: the kind alone.
        {"", "Renforcement - Rapport élémentaire", "Rapport_élémentaire"},
        {"", " - Detailed report", "Detailed_report"},
        // What a file name cannot hold on the usual file systems is left out.
        {"/cases/a:b*c?\"d<e>f|g\th.dca", " - Rapport  détaillé", "abcdefgh_Rapport_détaillé"},
        {"/cases/ .hidden. .dca", "Rutting", "hidden_Rutting"},
        {"/cases/???.dca", " - Rapport détaillé", "Rapport_détaillé"},
        // A name too long for a file keeps the end of the case's name off.
        {"/cases/" + longCase + ".dca", "Orniérage", std::string(189, 'x') + "_Orniérage"},
        {"/cases/" + std::string(188, 'x') + "éé.dca", "Orniérage", std::string(188, 'x') + "_Orniérage"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.caseFile.string() + " | " + c.reportType);
        EXPECT_EQ(SuggestedReportName(c.caseFile, c.reportType), c.name);
    }
}

TEST_F(ReportViewer, SaveAsProposesACopyInTheReportsFolderNamedAfterTheCaseAndTheKind)
{
    const struct
    {
        std::string suggested;
        fs::path proposed;
    } cases[] = {
        {SuggestedReportName("/home/eng/cases/Route A.dca", " - Rapport détaillé"),
         Reports() / "Route A_Rapport_détaillé.htm"},
        {SuggestedReportName("", " - Rapport détaillé"), Reports() / "Rapport_détaillé.htm"}, // never saved
        {"", Reports() / "rapportCS.htm"}, // a caller that suggests nothing
    };
    const fs::path report = WriteReport("rapportCS", kReport);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.proposed.string());
        const auto viewer = Viewer("rapportCS");
        viewer->SetSuggestedName(c.suggested);
        m_ui.Clear();
        SaveAs(*viewer, c.proposed); // the proposal accepted as it stands
        EXPECT_EQ(m_ui.ProposedNames(), QStringList{QString::fromStdString(c.proposed.string())});
        EXPECT_EQ(m_ui.Boxes().size(), 0U);
        EXPECT_EQ(ReadBytes(c.proposed), kReport);
        EXPECT_EQ(ReadBytes(report), kReport);
    }
}

TEST_F(ReportViewer, SaveAsNeedsTheReportFolderAndNameBeforeAskingForAFile)
{
    WriteReport("rapportCS", kReport);
    const struct
    {
        std::string folder;
        std::string name;
        QString error;
    } cases[] = {
        {"", "rapportCS", QString::fromUtf8("Le chemin d'accès au(x) fichier(s) est vide!")},
        {"   ", "rapportCS", QString::fromUtf8("Le chemin d'accès au(x) fichier(s) est vide!")},
        {Reports().string(), "", QStringLiteral("Le nom du rapport est manquant!")},
        {Reports().string(), "  ", QStringLiteral("Le nom du rapport est manquant!")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.folder + "|" + c.name);
        TfrmWebBrowser viewer("Rapport", Reports() / "rapportCS.html", {}, nullptr);
        viewer.SetReportFolder(c.folder);
        viewer.SetReportName(c.name);
        m_ui.Clear();
        m_ui.QueueFile(QString::fromStdString((m_folder / "saved/x.htm").string()));
        Click(viewer, "mnuSaveAs");
        EXPECT_EQ(m_ui.Errors(), QStringList{c.error});
        EXPECT_TRUE(m_ui.ProposedNames().isEmpty());
        EXPECT_FALSE(fs::exists(m_folder / "saved/x.htm"));
    }
}

TEST_F(ReportViewer, ACancelledDialogCopiesNothingAndAnUnwritableTargetIsReported)
{
    WriteReport("rapportCS", kReport);
    const auto viewer = Viewer("rapportCS");
    Click(*viewer, "mnuSaveAs"); // the dialog cancelled: no file queued
    EXPECT_EQ(m_ui.Boxes().size(), 0U);
    EXPECT_EQ(m_ui.ProposedNames().size(), 1);

    m_folder.Write("file", "a file, not a folder");
    SaveAs(*viewer, m_folder / "file/final.htm");
    ASSERT_EQ(m_ui.Errors().size(), 1);
    EXPECT_TRUE(m_ui.Errors()[0].contains("final.htm"));
    EXPECT_TRUE(viewer->isEnabled());
}

TEST_F(ReportViewer, PrintFollowsThePrintersOfTheSystem)
{
    WriteReport("rapportCS", kReport);
    for (const bool hasPrinter : {false, true})
    {
        m_printer.hasPrinter = hasPrinter;
        const auto viewer = Viewer("rapportCS");
        EXPECT_EQ(viewer->findChild<QAction*>("mnuPrint")->isEnabled(), hasPrinter);
        EXPECT_TRUE(viewer->findChild<QAction*>("mnuPrint")->isVisible());
        // The other printing entries stay hidden, and a hidden entry cannot be chosen.
        for (const char* item : {"mnuPageSetup", "mnuPreview", "mnuProperties"})
            EXPECT_FALSE(viewer->findChild<QAction*>(item)->isVisible()) << item;
    }
}

TEST_F(ReportViewer, AGreyedPrintSaysThatNoPrinterIsInstalledInTheViewersLanguage)
{
    WriteReport("rapportCS", kReport);
    // The viewer's texts in English as a caller hands them: its own 16 and the caller's entry 0.
    TLanguageMessages english = {"The array passed as argument is not correct !",
                                 "File",
                                 "Page setup...",
                                 "Preview...",
                                 "Properties...",
                                 "Print...",
                                 "Exit",
                                 "Save as...",
                                 "The path of the file(s) is empty!",
                                 "The report name is missing!",
                                 "Save as",
                                 "The file path is empty!",
                                 "The page setup cannot be shown!",
                                 "The preview cannot be shown!",
                                 "Printing is impossible!",
                                 "The properties cannot be shown!",
                                 "No printer is installed."};
    const struct
    {
        bool hasPrinter;
        std::optional<TLanguageMessages> texts; // none: the built-in French
        QString tip;
    } cases[] = {
        {false, std::nullopt, QString::fromUtf8("Aucune imprimante n'est installée.")},
        {false, english, QStringLiteral("No printer is installed.")},
        {true, std::nullopt, QString()},
        {true, english, QString()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tip.toStdString() + (c.hasPrinter ? " printer" : " no printer"));
        m_printer.hasPrinter = c.hasPrinter;
        const auto viewer = Viewer("rapportCS");
        if (c.texts)
        {
            viewer->SetMessages(*c.texts);
            viewer->ApplyMessages();
        }
        QAction* print = viewer->findChild<QAction*>("mnuPrint");
        EXPECT_EQ(print->isEnabled(), c.hasPrinter);
        EXPECT_EQ(print->statusTip(), c.tip);
        if (!c.hasPrinter)
        {
            EXPECT_EQ(print->toolTip(), c.tip);
        }

        // Hovering the greyed item puts its reason in the window's status bar.
        viewer->show();
        QMenu* file = viewer->findChild<QMenu*>("mnuFile");
        file->popup(viewer->mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        const QPoint at = file->actionGeometry(print).center();
        QMouseEvent move(QEvent::MouseMove, at, file->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(file, &move);
        EXPECT_EQ(viewer->findChild<QStatusBar*>("stbWebBrowser")->currentMessage(), c.tip);
        file->close();
    }
}

TEST_F(ReportViewer, PrintPrintsTheShownReportAndSaysWhenItCannot)
{
    WriteReport("rapportCS", kReport);
    const struct
    {
        IReportPrinter::Outcome outcome;
        QStringList errors;
    } cases[] = {
        {IReportPrinter::Outcome::Printed, {}},
        {IReportPrinter::Outcome::Cancelled, {}},
        {IReportPrinter::Outcome::Failed, {QStringLiteral("Impossible d'imprimer!")}},
    };
    for (const auto& c : cases)
    {
        m_printer.outcome = c.outcome;
        m_ui.Clear();
        const auto viewer = Viewer("rapportCS");
        Click(*viewer, "mnuPrint");
        EXPECT_EQ(m_ui.Errors(), c.errors);
        EXPECT_TRUE(m_printer.printedText.contains(QString::fromUtf8("arrêt de bus,…:")));
    }
}

TEST_F(ReportViewer, TheHelpPageOpensMaximisedWithoutSaveAs)
{
    m_folder.Write("help/English/index.html", "<html><body>Help</body></html>");
    TfrmWebBrowser help("Help", m_folder / "help/English/index.html",
                        {.saveAllowed = false, .maximised = true}, nullptr);
    help.show();
    EXPECT_TRUE(help.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_FALSE(help.findChild<QAction*>("mnuSaveAs")->isEnabled());

    WriteReport("rapportCS", kReport);
    const auto report = Viewer("rapportCS");
    report->show();
    EXPECT_FALSE(report->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(report->findChild<QAction*>("mnuSaveAs")->isEnabled());
}

TEST_F(ReportViewer, TheCaptionAndMenuFollowTheTextsHandedIn)
{
    WriteReport("rapportCS", kReport);
    const auto viewer = Viewer("rapportCS");
    TLanguageMessages texts(17);
    texts[0] = "wrong table";
    for (std::size_t i = 1; i < texts.size(); ++i)
        texts[i] = "text " + std::to_string(i);
    viewer->SetMessages(texts);
    viewer->ApplyMessages();
    EXPECT_EQ(viewer->windowTitle(), "Rapport");
    EXPECT_EQ(viewer->findChild<QMenu*>("mnuFile")->title(), "text 1");
    EXPECT_EQ(viewer->findChild<QAction*>("mnuSaveAs")->text(), "text 7");
    EXPECT_EQ(viewer->findChild<QAction*>("mnuQuit")->text(), "text 6");
    EXPECT_EQ(viewer->findChild<QAction*>("mnuPrint")->text(), "text 5");
}

TEST_F(ReportViewer, ShowReportRunsTheWholeProtocolOfAReportCaller)
{
    WriteReport("ruttingCS", "  <img src=\"ruttingCS.jpg\">\r\n");
    m_folder.Write("reports/ruttingCS.jpg", "chart bytes");
    TLanguageMessages texts(17);
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = "text " + std::to_string(i);
    m_ui.QueueFile(QString::fromStdString((m_folder / "saved/final.htm").string()));
    WhenModal(
        [&]
        {
            auto* viewer = qobject_cast<TfrmWebBrowser*>(QApplication::activeModalWidget());
            ASSERT_NE(viewer, nullptr);
            EXPECT_EQ(viewer->windowTitle(), "Ornières");
            EXPECT_EQ(viewer->HtmlFile(), Reports() / "ruttingCS.html");
            EXPECT_EQ(viewer->findChild<QAction*>("mnuSaveAs")->text(), "text 7");
            Click(*viewer, "mnuSaveAs");
            Click(*viewer, "mnuQuit");
        });
    ShowReport(nullptr, "Ornières", {Reports(), "ruttingCS", "ruttingCS", "RN12_Orniérage"}, texts);
    EXPECT_EQ(m_ui.ProposedNames(),
              QStringList{QString::fromStdString((Reports() / "RN12_Orniérage.htm").string())});
    EXPECT_EQ(ReadBytes(m_folder / "saved/final.htm"), "  <img src=\"final.jpg\">\r\n");
    EXPECT_EQ(ReadBytes(m_folder / "saved/final.jpg"), "chart bytes");
}
