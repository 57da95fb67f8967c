#pragma once
// Tablisk's one window: choose a database file and its password, open it, pick a table or view from the
// list and browse or edit it in the grid with the record navigator. Every text is fixed English.
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBGrid;
class TDBNavigator;
class TSVDMCtl;

class TMainFrm : public QWidget
{
    Q_OBJECT
public:
    // Asks the user for a file: the chosen path, or an empty text when cancelled.
    using TFileChooser =
        std::function<QString(QWidget* parent, const QString& folder, const QString& filter)>;

    // arguments: the command line after the program's name, a "-" password already read; one argument
    // fills the path, two the path and the password, any other count neither. Nothing is opened yet.
    explicit TMainFrm(const QStringList& arguments, QWidget* parent = nullptr);
    ~TMainFrm() override;

    void SetFileChooser(TFileChooser chooser) { m_chooseFile = std::move(chooser); }
    TSVDMCtl& DataModule() { return *m_objSVDM; }
    TDBGrid* Grid() const { return m_dbgDBTable; }
    TDBNavigator* Navigator() const { return m_dbnDBTableNavigator; }

    // The handlers, each guarded: a failure shows its text and leaves the window as it was at that point.
    void m_btnFileBrowserClick();
    void m_btnDBOpenClick();
    void m_cbxDBTblNamesChange();
    void m_btnDBTableAutoFitColWidthsClick();
    void m_btnDBCloseClick();
    void m_btnQuitClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void Translate();
    void ResetDatabaseControls();
    void SetFileControlsEnabled(bool enabled);
    void ReadCommandLine(const QStringList& arguments);
    void FirstTableVerifyBeforeClose();
    void AutoFitGridColumns();
    void ShowOpenTableInList();
    static QString GetFileVersionText();

    std::unique_ptr<TSVDMCtl> m_objSVDM;
    TFileChooser m_chooseFile;

    QWidget* m_gplDBFileSettings = nullptr;
    QLabel* m_lblDBFSFile = nullptr;
    QLineEdit* m_edtFullFileName = nullptr;
    QPushButton* m_btnFileBrowser = nullptr;
    QPushButton* m_btnDBOpen = nullptr;
    QLabel* m_lblDBPassword = nullptr;
    QLineEdit* m_mdtDBPassword = nullptr;
    QPushButton* m_btnDBClose = nullptr;
    QWidget* m_gplDBTable = nullptr;
    QLabel* m_lblDBTTableList = nullptr;
    QComboBox* m_cbxDBTblNames = nullptr;
    QPushButton* m_btnDBTableAutoFitColWidths = nullptr;
    TDBGrid* m_dbgDBTable = nullptr;
    TDBNavigator* m_dbnDBTableNavigator = nullptr;
    QWidget* m_pnlBottom = nullptr;
    QLabel* m_lblVersion = nullptr;
    QPushButton* m_btnQuit = nullptr;
};
