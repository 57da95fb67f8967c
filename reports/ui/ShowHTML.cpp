#include "reports/ui/ShowHTML.h"

#include "foundation/qt/DisabledItemTips.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/ScreenFit.h"
#include "foundation/qt/UiServices.h"
#include "platform/Encoding.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"
#include "reports/ui/ReportPrinter.h"
#include "windowtexts/WebBrowserTexts.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

TLanguageMessages DefaultTexts()
{
    return {windowtexts::kWebBrowserTexts.begin(), windowtexts::kWebBrowserTexts.end()};
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

TfrmWebBrowser::TfrmWebBrowser(std::string caption, std::filesystem::path htmlFile, TViewerOptions options,
                               QWidget* owner)
    : TLanguageForm(owner, DefaultTexts())
    , m_caption(std::move(caption))
    , m_htmlFile(std::move(htmlFile))
    , m_options(options)
    , m_wbrShowHTML(new QTextBrowser(this))
    , m_webMainMenu(new QMenuBar(this))
    , m_statusBar(new QStatusBar(this))
    , m_mnuFile(new QMenu(m_webMainMenu))
{
    setObjectName(QStringLiteral("frmWebBrowser"));
    m_wbrShowHTML->setObjectName(QStringLiteral("wbrShowHTML"));
    m_webMainMenu->setObjectName(QStringLiteral("WebMainMenu"));
    m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
    m_webMainMenu->addMenu(m_mnuFile);
    m_statusBar->setObjectName(QStringLiteral("stbWebBrowser"));
    m_statusBar->setSizeGripEnabled(false);
    // A dialog has no menu bar or status bar of its own: the layout holds them around the page.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_webMainMenu);
    layout->addWidget(m_wbrShowHTML);
    layout->addWidget(m_statusBar);
    // A greyed item says why in the status bar when the mouse is on it, and in its tooltip.
    auto* tips = new ui::TDisabledItemTips(m_statusBar, this);
    m_webMainMenu->installEventFilter(tips);
    m_mnuFile->installEventFilter(tips);
    m_mnuFile->setToolTipsVisible(true);

    m_mnuSaveAs = NewItem("mnuSaveAs", kSaveAs, &TfrmWebBrowser::mnuSaveAsClick);
    NewSeparator("mnuSpace1");
    m_mnuPageSetup = NewItem("mnuPageSetup", kPageSetup, &TfrmWebBrowser::mnuPageSetupClick);
    m_mnuPreview = NewItem("mnuPreview", kPreview, &TfrmWebBrowser::mnuPreviewClick);
    m_mnuPrint = NewItem("mnuPrint", kPrint, &TfrmWebBrowser::mnuPrintClick);
    QAction* space2 = NewSeparator("mnuSpace2");
    m_mnuProperties = NewItem("mnuProperties", kProperties, &TfrmWebBrowser::mnuPropertiesClick);
    NewSeparator("mnuSpace3");
    m_mnuQuit = NewItem("mnuQuit", kQuit, &TfrmWebBrowser::mnuQuitClick);
    for (QAction* hidden : {m_mnuPageSetup, m_mnuPreview, space2, m_mnuProperties})
        hidden->setVisible(false);

    // The designed client size until the window is shown, where it takes the screen's room.
    resize(579, 473 + m_webMainMenu->sizeHint().height() + m_statusBar->sizeHint().height());
    m_hasPrinter = Printer().HasPrinter();
    OnApplyMessages(
        [this]
        {
            const QString reason = m_hasPrinter ? QString() : ToQString(Message(kNoPrinter));
            m_mnuPrint->setStatusTip(reason);
            m_mnuPrint->setToolTip(reason);
        });
    ApplyMessages();
    m_mnuSaveAs->setEnabled(m_options.saveAllowed);
    for (QAction* print : {m_mnuPageSetup, m_mnuPreview, m_mnuProperties, m_mnuPrint})
        print->setEnabled(m_hasPrinter);
    ShowFile();
}

TfrmWebBrowser::~TfrmWebBrowser() = default;

QAction* TfrmWebBrowser::NewItem(const char* objectName, std::size_t text, void (TfrmWebBrowser::*handler)())
{
    auto* item = new QAction(m_mnuFile);
    item->setObjectName(QString::fromLatin1(objectName));
    m_mnuFile->addAction(item);
    OnApplyMessages([this, item, text] { item->setText(ToQString(Message(text))); });
    connect(item, &QAction::triggered, this, handler);
    return item;
}

QAction* TfrmWebBrowser::NewSeparator(const char* objectName)
{
    QAction* separator = m_mnuFile->addSeparator();
    separator->setObjectName(QString::fromLatin1(objectName));
    return separator;
}

void TfrmWebBrowser::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    setWindowTitle(ToQString(m_caption));
    m_mnuFile->setTitle(ToQString(Message(kFile)));
}

void TfrmWebBrowser::SetReportFolder(const std::string& folder)
{
    m_report.folder = Trimmed(folder);
}

void TfrmWebBrowser::SetReportName(const std::string& name)
{
    m_report.name = Trimmed(name);
}

void TfrmWebBrowser::SetGraphName(const std::string& name)
{
    m_report.graphName = Trimmed(name);
}

void TfrmWebBrowser::SetSuggestedName(const std::string& name)
{
    m_report.suggestedName = Trimmed(name);
}

// In the report's own folder, where the copy finds the templates it links to. The proposal ends in ".htm"
// and the report in ".html", so it never names the shown file; a user who picks that file anyway leaves it
// intact (SaveReportAs).
std::filesystem::path TfrmWebBrowser::ProposedCopy() const
{
    const std::string& name = m_report.suggestedName.empty() ? m_report.name : m_report.suggestedName;
    return m_report.folder / (name + ".htm");
}

IReportPrinter& TfrmWebBrowser::Printer()
{
    if (IReportPrinter* installed = InstalledReportPrinter())
        return *installed;
    if (!m_systemPrinter)
        m_systemPrinter = std::make_unique<TQtReportPrinter>();
    return *m_systemPrinter;
}

// The report's bytes are Windows-1252 whatever their head declares ("ISO-8859-1", which Qt would read as
// strict Latin-1, losing "…", "’" and "œ"): they are decoded here, and the stylesheet and pictures are found
// relative to the report's folder.
void TfrmWebBrowser::ShowFile()
{
    const QString folder = ToQString(m_htmlFile.parent_path().string());
    m_wbrShowHTML->document()->setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
    m_wbrShowHTML->setSearchPaths({folder});
    try
    {
        m_wbrShowHTML->setHtml(ToQString(platform::Windows1252ToUtf8(platform::ReadFileBytes(m_htmlFile))));
    }
    catch (const platform::StratovaError& e)
    {
        m_wbrShowHTML->setPlainText(QString::fromStdString(e.what()));
    }
}

bool TfrmWebBrowser::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip)
    {
        m_statusBar->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return TLanguageForm::event(event);
}

void TfrmWebBrowser::showEvent(QShowEvent* event)
{
    if (m_options.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    else if (!m_placed)
        OpenOnScreen();
    TLanguageForm::showEvent(event);
}

void TfrmWebBrowser::OpenOnScreen()
{
    m_placed = true;
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    // A report's tables are as wide as a page: the window takes the screen's free area, frame included, so
    // that they show without a sideways scroll wherever the screen holds them.
    resize(ui::ClientRoom(*this).expandedTo(minimumSize()));
    move(screen->availableGeometry().topLeft());
}

void TfrmWebBrowser::mnuSaveAsClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (m_report.folder.empty())
                        return ui::UiServices().Error(this, ToQString(Message(kNoReportFolder)));
                    if (m_report.name.empty())
                        return ui::UiServices().Error(this, ToQString(Message(kNoReportName)));
                    const QString chosen = ui::UiServices().SaveFile(
                        this, ToQString(Message(kSaveDialogTitle)), ToQString(ProposedCopy().string()),
                        WindowsFilterToQt(QStringLiteral("HTML files|*.htm;*.html")), QStringLiteral("htm"));
                    if (chosen.isEmpty())
                        return;
                    const std::filesystem::path target = ToStdString(chosen);
                    if (target.filename().empty())
                        return ui::UiServices().Error(this, ToQString(Message(kNoFileName)));
                    const TSaveAsOutcome outcome = SaveReportAs(m_report, target);
                    if (!outcome.skipped.empty())
                    {
                        QStringList skipped;
                        for (const std::string& text : outcome.skipped)
                            skipped.push_back(ToQString(text));
                        ui::UiServices().Warning(this, skipped.join(QLatin1Char('\n')));
                    }
                });
}

void TfrmWebBrowser::mnuPageSetupClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (!Printer().PageSetup(this))
                        ui::UiServices().Error(this, ToQString(Message(kPageSetupUnavailable)));
                });
}

void TfrmWebBrowser::mnuPreviewClick()
{
    // The entry stays hidden; a preview would show what Print prints.
}

void TfrmWebBrowser::mnuPrintClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (Printer().Print(this, *m_wbrShowHTML->document()) == IReportPrinter::Outcome::Failed)
                        ui::UiServices().Error(this, ToQString(Message(kCannotPrint)));
                });
}

void TfrmWebBrowser::mnuPropertiesClick()
{
    // No printer or page properties are offered beyond the print dialog's own.
    ui::Guarded(this, [this] { ui::UiServices().Error(this, ToQString(Message(kPropertiesUnavailable))); });
}

void TfrmWebBrowser::mnuQuitClick()
{
    close();
}

void ShowReport(QWidget* owner, const std::string& caption, const TReportLocation& report,
                const TLanguageMessages& texts)
{
    TfrmWebBrowser viewer(caption, report.ReportFile(), {.saveAllowed = true, .maximised = false}, owner);
    viewer.SetMessages(texts);
    viewer.ApplyMessages();
    viewer.SetReportFolder(report.folder.string());
    viewer.SetReportName(report.name);
    viewer.SetGraphName(report.graphName);
    viewer.SetSuggestedName(report.suggestedName);
    viewer.exec();
}
