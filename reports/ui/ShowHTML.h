#pragma once
// The report viewer: the modal window that shows one HTML report (or the help page) as soon as it is
// written, and offers Save as, Print and Quit in its one menu.
//
// A form shows a report it has just written in one call (the whole protocol below):
//
//   ShowReport(this, caption, {reportsFolder, baseName, "", SuggestedReportName(caseFile, reportType)},
//   texts);
//   // the rutting report: graph name baseName
//
// or step by step:
//
//   TfrmWebBrowser viewer(caption, reportsFolder / (baseName + ".html"), {.saveAllowed = true}, this);
//   viewer.SetMessages(texts);           // 17 texts: entry 0 and the viewer's texts 1 to 16
//   viewer.ApplyMessages();
//   viewer.SetReportFolder(reportsFolder.string());
//   viewer.SetReportName(baseName);
//   viewer.SetGraphName(baseName);       // the rutting report only: its chart is baseName + ".jpg"
//   viewer.SetSuggestedName(SuggestedReportName(caseFile, reportType));
//   viewer.exec();
#include "foundation/qt/LanguageForm.h"
#include "reports/ReportSaveAs.h"

#include <filesystem>
#include <memory>
#include <string>

class IReportPrinter;
class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTextBrowser;

// How a caller shows its file: the reports can be saved elsewhere, the help page opens maximised.
struct TViewerOptions
{
    bool saveAllowed = true;
    bool maximised = false;
};

class TfrmWebBrowser : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kFile = 1,
        kPageSetup = 2,
        kPreview = 3,
        kProperties = 4,
        kPrint = 5,
        kQuit = 6,
        kSaveAs = 7,
        kNoReportFolder = 8,
        kNoReportName = 9,
        kSaveDialogTitle = 10,
        kNoFileName = 11,
        kPageSetupUnavailable = 12,
        kPreviewUnavailable = 13,
        kCannotPrint = 14,
        kPropertiesUnavailable = 15,
        kNoPrinter = 16, // Print's status tip and tooltip when the system lists no printer
    };
    static constexpr int kTextCount = 17;

    // Shows the file at once; a file that cannot be read shows why in place of the page. The printers are
    // the system's unless a test installed a stand-in (ScopedReportPrinter); without one, Print is greyed
    // and its status tip (in the window's status bar) and tooltip say why.
    TfrmWebBrowser(std::string caption, std::filesystem::path htmlFile, TViewerOptions options,
                   QWidget* owner);
    ~TfrmWebBrowser() override;

    // The caption, then the menu texts.
    void ApplyMessages() override;

    // Where Save as finds the report; each is kept without surrounding blanks. The folder and the name are
    // needed for Save as; the graph name only for a report with a chart.
    void SetReportFolder(const std::string& folder);
    void SetReportName(const std::string& name);
    void SetGraphName(const std::string& name);
    // The base name Save as proposes in the report folder (SuggestedReportName); without one, the report's.
    void SetSuggestedName(const std::string& name);

    const std::filesystem::path& HtmlFile() const { return m_htmlFile; }

private slots:
    void mnuSaveAsClick();
    void mnuPageSetupClick();
    void mnuPreviewClick();
    void mnuPrintClick();
    void mnuPropertiesClick();
    void mnuQuitClick();

protected:
    void showEvent(QShowEvent* event) override;
    // The status tips of the menu's items go to the window's status bar.
    bool event(QEvent* event) override;

private:
    QAction* NewItem(const char* objectName, std::size_t text, void (TfrmWebBrowser::*handler)());
    QAction* NewSeparator(const char* objectName);
    void ShowFile();
    // At its first showing, the window fills the screen's free area.
    void OpenOnScreen();
    std::filesystem::path ProposedCopy() const;
    IReportPrinter& Printer();

    std::string m_caption;
    std::filesystem::path m_htmlFile;
    TViewerOptions m_options;
    TReportLocation m_report;
    std::unique_ptr<IReportPrinter> m_systemPrinter;
    bool m_hasPrinter = false;
    bool m_placed = false;

    QTextBrowser* m_wbrShowHTML;
    QMenuBar* m_webMainMenu;
    QStatusBar* m_statusBar;
    QMenu* m_mnuFile;
    QAction* m_mnuSaveAs;
    QAction* m_mnuPageSetup;
    QAction* m_mnuPreview;
    QAction* m_mnuPrint;
    QAction* m_mnuProperties;
    QAction* m_mnuQuit;
};

// Shows the report folder / name + ".html" modally with Save as allowed, the viewer's texts replaced by
// `texts` (17 entries: entry 0 the caller's message for a table of the wrong length, entries 1 to 16 the
// viewer's texts, e.g. sentences 1005 to 1019 and 2101), Save as finding the report (and its chart when the
// location has a graph name) and proposing the location's suggested name. Returns when the user closes the
// viewer.
void ShowReport(QWidget* owner, const std::string& caption, const TReportLocation& report,
                const TLanguageMessages& texts);
