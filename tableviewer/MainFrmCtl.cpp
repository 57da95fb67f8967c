#include "tableviewer/MainFrmCtl.h"

#include "platform/VersionInfo.h"
#include "tableviewer/DBGrid.h"
#include "tableviewer/DBNavigator.h"
#include "tableviewer/SV_DMCtl.h"
#include "tableviewer/ViewerMessages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr char kCaption[] = "Tablisk - light viewer of database tables";
constexpr char kFileFilter[] = "Database files (*.sqlite);;All files (*)";

template <typename T>
T* Named(QWidget* parent, const char* name)
{
    T* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A panel laid out as a grid of fixed and stretching rows and columns (0 stretches, any other size is
// fixed in pixels).
QGridLayout* PanelGrid(QWidget* panel, std::initializer_list<int> columns, std::initializer_list<int> rows)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 0, 4, 0);
    int c = 0;
    for (int width : columns)
    {
        grid->setColumnMinimumWidth(c, width);
        grid->setColumnStretch(c++, width == 0 ? 1 : 0);
    }
    int r = 0;
    for (int height : rows)
    {
        grid->setRowMinimumHeight(r, height);
        grid->setRowStretch(r++, height == 0 ? 1 : 0);
    }
    return grid;
}

} // namespace

TMainFrm::TMainFrm(const QStringList& arguments, QWidget* parent)
    : QWidget(parent)
    , m_chooseFile([](QWidget* owner, const QString& folder, const QString& filter)
                   { return QFileDialog::getOpenFileName(owner, QString(), folder, filter); })
{
    setObjectName(QStringLiteral("TMainFrm"));
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    CreateControls();
    Translate();
    try
    {
        m_objSVDM = std::make_unique<TSVDMCtl>();
    }
    catch (const std::exception&)
    {
        throw platform::StratovaError("Impossible to set the data module!");
    }
    m_objSVDM->Table().BeforeClose = [this] { FirstTableVerifyBeforeClose(); };
    m_dbgDBTable->SetDataSource(&m_objSVDM->DataSource());
    m_dbnDBTableNavigator->SetDataSource(&m_objSVDM->DataSource());
    m_dbnDBTableNavigator->SetBeforeAction([this] { m_dbgDBTable->CommitEditor(); });
    ResetDatabaseControls();
    SetFileControlsEnabled(true);
    ReadCommandLine(arguments);
    resize(628, 335);
    setMinimumSize(624, 335);
}

TMainFrm::~TMainFrm()
{
    // The grid and the navigator let go of the data source before the data module goes.
    m_dbgDBTable->SetDataSource(nullptr);
    m_dbnDBTableNavigator->SetDataSource(nullptr);
}

void TMainFrm::CreateControls()
{
    m_gplDBFileSettings = Named<QWidget>(this, "m_gplDBFileSettings");
    m_gplDBFileSettings->setFixedHeight(113);
    QGridLayout* files = PanelGrid(m_gplDBFileSettings, {120, 0, 120, 120}, {32, 0, 32});
    m_lblDBFSFile = Named<QLabel>(m_gplDBFileSettings, "m_lblDBFSFile");
    m_edtFullFileName = Named<QLineEdit>(m_gplDBFileSettings, "m_edtFullFileName");
    m_btnFileBrowser = Named<QPushButton>(m_gplDBFileSettings, "m_btnFileBrowser");
    m_btnDBOpen = Named<QPushButton>(m_gplDBFileSettings, "m_btnDBOpen");
    m_lblDBPassword = Named<QLabel>(m_gplDBFileSettings, "m_lblDBPassword");
    m_mdtDBPassword = Named<QLineEdit>(m_gplDBFileSettings, "m_mdtDBPassword");
    m_mdtDBPassword->setEchoMode(QLineEdit::Password);
    m_mdtDBPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    m_btnDBClose = Named<QPushButton>(m_gplDBFileSettings, "m_btnDBClose");
    files->addWidget(m_lblDBFSFile, 0, 0, 1, 4);
    files->addWidget(m_edtFullFileName, 1, 0, 1, 2);
    files->addWidget(m_btnFileBrowser, 1, 2);
    files->addWidget(m_btnDBOpen, 1, 3);
    files->addWidget(m_lblDBPassword, 2, 0);
    files->addWidget(m_mdtDBPassword, 2, 1);
    files->addWidget(m_btnDBClose, 2, 3);

    m_gplDBTable = Named<QWidget>(this, "m_gplDBTable");
    QGridLayout* table = PanelGrid(m_gplDBTable, {120, 0, 120}, {32, 0, 32});
    m_lblDBTTableList = Named<QLabel>(m_gplDBTable, "m_lblDBTTableList");
    m_cbxDBTblNames = Named<QComboBox>(m_gplDBTable, "m_cbxDBTblNames");
    m_cbxDBTblNames->setEditable(false);
    m_btnDBTableAutoFitColWidths = Named<QPushButton>(m_gplDBTable, "m_btnDBTableAutoFitColWidths");
    m_dbgDBTable = Named<TDBGrid>(m_gplDBTable, "m_dbgDBTable");
    m_dbnDBTableNavigator = Named<TDBNavigator>(m_gplDBTable, "m_dbnDBTableNavigator");
    table->addWidget(m_lblDBTTableList, 0, 0);
    table->addWidget(m_cbxDBTblNames, 0, 1);
    table->addWidget(m_btnDBTableAutoFitColWidths, 0, 2);
    table->addWidget(m_dbgDBTable, 1, 0, 1, 2);
    table->addWidget(m_dbnDBTableNavigator, 2, 0, 1, 2);

    m_pnlBottom = Named<QWidget>(this, "m_pnlBottom");
    m_pnlBottom->setFixedHeight(40);
    auto* bottom = new QHBoxLayout(m_pnlBottom);
    bottom->setContentsMargins(8, 0, 8, 0);
    m_lblVersion = Named<QLabel>(m_pnlBottom, "m_lblVersion");
    m_btnQuit = Named<QPushButton>(m_pnlBottom, "m_btnQuit");
    bottom->addWidget(m_lblVersion);
    bottom->addStretch(1);
    bottom->addWidget(m_btnQuit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_gplDBFileSettings);
    layout->addWidget(m_gplDBTable, 1);
    layout->addWidget(m_pnlBottom);

    connect(m_btnFileBrowser, &QPushButton::clicked, this, [this] { m_btnFileBrowserClick(); });
    connect(m_btnDBOpen, &QPushButton::clicked, this, [this] { m_btnDBOpenClick(); });
    connect(m_btnDBClose, &QPushButton::clicked, this, [this] { m_btnDBCloseClick(); });
    connect(m_btnQuit, &QPushButton::clicked, this, [this] { m_btnQuitClick(); });
    connect(m_btnDBTableAutoFitColWidths, &QPushButton::clicked, this,
            [this] { m_btnDBTableAutoFitColWidthsClick(); });
    connect(m_cbxDBTblNames, &QComboBox::currentIndexChanged, this, [this] { m_cbxDBTblNamesChange(); });
}

void TMainFrm::Translate()
{
    setWindowTitle(QString::fromLatin1(kCaption));
    m_lblDBFSFile->setText(QStringLiteral("Please select a database file ?"));
    m_btnFileBrowser->setText(QStringLiteral("Browser..."));
    m_btnDBOpen->setText(QStringLiteral("Open"));
    m_lblDBPassword->setText(QStringLiteral("Password :"));
    m_btnDBClose->setText(QStringLiteral("Close"));
    m_lblDBTTableList->setText(QStringLiteral("Table selected :"));
    m_btnQuit->setText(QStringLiteral("Quit"));
    m_btnDBTableAutoFitColWidths->setText(QStringLiteral("AutoFit Col Widths"));
    m_lblVersion->setText(QStringLiteral("Version : ") + GetFileVersionText());
}

QString TMainFrm::GetFileVersionText()
{
    const auto record =
        platform::ReadEmbeddedVersionRecord(QCoreApplication::applicationFilePath().toStdString());
    if (!record)
        return {};
    const auto numbers = record->find("FileVersionNumbers");
    return numbers != record->end() ? QString::fromStdString(numbers->second) : QString();
}

void TMainFrm::ResetDatabaseControls()
{
    m_edtFullFileName->clear();
    m_mdtDBPassword->clear();
    const QSignalBlocker blocker(m_cbxDBTblNames);
    m_cbxDBTblNames->clear();
    m_btnDBClose->setEnabled(false);
}

void TMainFrm::SetFileControlsEnabled(bool enabled)
{
    m_btnDBOpen->setEnabled(enabled);
    m_edtFullFileName->setEnabled(enabled);
    m_mdtDBPassword->setEnabled(enabled);
    m_btnFileBrowser->setEnabled(enabled);
    m_btnDBClose->setEnabled(!enabled);
}

void TMainFrm::ReadCommandLine(const QStringList& arguments)
{
    if (arguments.size() == 1 || arguments.size() == 2)
        m_edtFullFileName->setText(arguments[0]);
    if (arguments.size() == 2)
        m_mdtDBPassword->setText(arguments[1]);
}

void TMainFrm::m_btnFileBrowserClick()
{
    Guarded(
        [this]
        {
            m_edtFullFileName->setText(
                m_chooseFile(this, QCoreApplication::applicationDirPath(), QString::fromLatin1(kFileFilter)));
        });
}

void TMainFrm::m_btnDBOpenClick()
{
    Guarded(
        [this]
        {
            const QString path = m_edtFullFileName->text();
            std::error_code error;
            if (!std::filesystem::exists(path.toStdString(), error))
                throw platform::StratovaError("The database file [" + path.toStdString() +
                                              "]does not exist!");
            m_objSVDM->Open(path.toStdString(), m_mdtDBPassword->text().toUtf8().toStdString());
            QStringList names;
            for (const std::string& name : m_objSVDM->TableNames())
                names.push_back(QString::fromStdString(name));
            {
                const QSignalBlocker blocker(m_cbxDBTblNames);
                m_cbxDBTblNames->clear();
                m_cbxDBTblNames->addItems(names);
                m_cbxDBTblNames->setCurrentIndex(names.isEmpty() ? -1 : 0);
            }
            m_cbxDBTblNamesChange();
            SetFileControlsEnabled(false);
        });
}

void TMainFrm::m_cbxDBTblNamesChange()
{
    Guarded(
        [this]
        {
            m_dbgDBTable->CommitEditor();
            TTableDataset& table = m_objSVDM->Table();
            TDataSource& source = m_objSVDM->DataSource();
            if (source.DataSet() != nullptr)
            {
                try
                {
                    table.Close();
                }
                catch (...)
                {
                    // The table stays open: the list shows it again, so that nothing is posted into a table
                    // the list does not name.
                    ShowOpenTableInList();
                    throw;
                }
            }
            table.SetTableName(m_cbxDBTblNames->currentText().toStdString());
            if (source.DataSet() == nullptr)
                source.SetDataSet(&table);
            table.Open();
            AutoFitGridColumns();
        });
}

void TMainFrm::ShowOpenTableInList()
{
    const QSignalBlocker blocker(m_cbxDBTblNames);
    m_cbxDBTblNames->setCurrentIndex(
        m_cbxDBTblNames->findText(QString::fromStdString(m_objSVDM->Table().TableName()), Qt::MatchExactly));
}

void TMainFrm::FirstTableVerifyBeforeClose()
{
    TTableDataset& table = m_objSVDM->Table();
    if (!table.Editing())
        return;
    switch (platform::UserMessages().AskYesNoCancel("Post changes before closing?"))
    {
        case platform::Answer::Yes:
            return table.Post();
        case platform::Answer::No:
            return table.Cancel();
        case platform::Answer::Cancel:
            throw TAbort();
    }
}

void TMainFrm::AutoFitGridColumns()
{
    ::AutoFitGridColumns(*m_dbgDBTable);
}

void TMainFrm::m_btnDBTableAutoFitColWidthsClick()
{
    AutoFitGridColumns();
}

void TMainFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AutoFitGridColumns();
}

void TMainFrm::m_btnDBCloseClick()
{
    Guarded(
        [this]
        {
            m_dbgDBTable->CommitEditor();
            m_objSVDM->Close();
            SetFileControlsEnabled(true);
        });
}

void TMainFrm::m_btnQuitClick()
{
    if (Guarded(
            [this]
            {
                m_dbgDBTable->CommitEditor();
                m_objSVDM->Close();
            }))
        close();
}

void TMainFrm::closeEvent(QCloseEvent* event)
{
    bool aborted = false;
    Guarded(
        [&]
        {
            try
            {
                m_dbgDBTable->CommitEditor();
                m_objSVDM->Close();
            }
            catch (const TClosingAborted&)
            {
                aborted = true;
                throw;
            }
        });
    // Cancel to the post question keeps the window and its pending row; any other failure closes anyway.
    if (aborted)
        event->ignore();
    else
        event->accept();
}
