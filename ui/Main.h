#pragma once
// The design window: it holds the current design case, shows its state in the five-row overview list,
// and offers the menus that choose the kind of design, manage case files, switch the language, enter
// administrator mode and reach help and the About box. The start form creates it, runs it modally and
// releases it when it closes.
#include "casemodel/DesignState.h"
#include "foundation/NumberRules.h"
#include "ui/StructureFormHost.h"
#include "ui/startup/StartupSession.h"
#include "windowtexts/MainformSentences.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QEventLoop;
class QLabel;
class QMenu;
class QTreeWidget;
class TAboutForm;
class TBCLoad_Deflexions;
class TCasCls;
struct TCaseFileContent;

class TMainform : public QMainWindow, public IStructureFormHost
{
    Q_OBJECT
public:
    // Rows of the overview list and their states.
    using TRow = TDesignRow;
    using TRowState = TDesignRowState;
    static constexpr int kStatusPanelCount = 6;

    // Builds the window over the start-up's objects; when the creation fails the user has seen why and
    // CreationFailed() is true. The configuration is the start form's and is never released here.
    TMainform(TStartupSession& session, TConfigINIFileCls& configuration, QWidget* owner);
    ~TMainform() override;

    bool CreationFailed() const { return m_creationFailed; }
    // Shows the window modally on its owner and returns once it is closed.
    void Run();

    // A menu item by its name ("mnuNouveau"); null for an unknown name.
    QAction* Action(const std::string& name) const;
    QTreeWidget* Overview() const { return m_ltwViewSelection; }
    QString RowValue(TRow row) const;
    QString RowDetail(TRow row) const;
    TRowState RowState(TRow row) const;
    QString StatusPanel(int panel) const;
    TCasCls& CurrentCase() override { return *m_currentCase; }
    const TConfigINIFileCls& Configuration() const { return *m_configuration; }
    const std::string& PrimaryKeySource() const { return m_primaryKeySource; }

    // The commands, callable directly as the structure forms and Open call them.
    void mnuRigidPavementClick();
    void mnuFlexPavementClick();
    void mnuWestergaardClick();
    void mnuOverlayClick();
    void mnuInlayClick();
    void mnuComputationClick();
    void mnuDefaultSimpleHistoClick();
    void mnuDetSimpleHistoClick();
    void mnuWIMHistoClick();
    void mnuDBTraficClick();
    void mnuDBFrictionClick();
    void mnuParametresClick();
    void mnuDBMateriauxClick();
    void mnuBackCalculationClick();
    void mnuClimatClick();
    void mnuDBClimatClick();
    void mnuGradientDataClick();
    void mnuLanguageItemClick(QAction* item);
    void mnuAidePDFClick();
    void mnuAboutClick();
    void mnuNouveauClick();
    // fromStructureForm: the command comes from a structure form, whose structure kind the file must have.
    void mnuOuvrirClick(bool fromStructureForm = false);
    void mnuModifierClick();
    void mnuEnregistrerClick();
    void mnuEnregistrerSousClick();
    void mnuDBConnectionClick();
    void mnuDBDisconnectedClick();
    void mnuAccesToBDClick();
    void ApplyAdministratorMode(bool on);
    // What the structure forms ask of the window.
    void ShowStructureRows(std::optional<TDesignRowContent> row0, TDesignRowContent row3) override;
    void ShowReinforcementChoice(TDesignChoice choice) override;
    void FileSave() override;
    void FileOpen() override;
    TDimensionDB* OtherLanguageDesignDatabase() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void CreateOverview();
    void CreateStatusBar();
    void FormCreate();
    void FormClose();
    void ApplyLanguageTexts();
    void Choose(TDesignChoice choice);
    // Opens the traffic input of the mode on the case's traffic, its caption the sentence given.
    void OpenTraffic(int mode, TMainformSentence caption);
    // The structure form of the case's structure kind, shown modally.
    void OpenStructureForm();
    // Shows what the design state asks of every command and rewrites the rows it has set since.
    void ShowDesignState();
    void ShowRow(TRow row);
    void FitOverviewColumns();
    void SetCaption();
    // The concrete structure form on the case's rigid structure, shown modally.
    void OpenConcreteForm();
    void SetStatusPanel(int panel, const QString& text);
    void OpenDefaultValuesDatabase();
    void ShowOpenedCase();
    void ReplaceCurrentCase(std::unique_ptr<TCasCls> cas);
    std::unique_ptr<TCasCls> NewCase(const std::string& name) const;
    bool AskCaseName(TMainformSentence caption, TMainformSentence prompt, std::string& name);
    // The current case as a save would write it now; what it was when last saved, opened or created.
    TCaseFileContent CurrentCaseContent() const;
    void RememberSavedCase();
    // File > Save and File > Save as; true when the case was written. `made` is the case's content when
    // the caller has just made it, so that the case is serialised once; Save as names the case after the
    // file chosen and makes it anew.
    bool SaveCurrentCase(std::optional<TCaseFileContent> made);
    bool SaveCurrentCaseAs();
    // Writes the current case and its companion from one content (`made`, or made now), says what failed
    // (failure: the text of a case that could not be written), and keeps the content as the saved case.
    // True when the case was written.
    bool SaveCase(const std::filesystem::path& path, TMainformSentence failure,
                  std::optional<TCaseFileContent> made);
    // True when the current case may be replaced or closed: it is as last saved or opened, or the user
    // saved it or chose to discard its changes; false when the user cancelled (or the save failed).
    bool MayLeaveCase();
    // Back-calculation data are kept in memory only: true when there are none to lose, or the user agrees
    // to lose them with the case (or with the window, closingWindow, which also holds the measurement).
    bool MayDropBackCalculation(bool closingWindow);
    // After a save, once per back-calculation: the case file does not keep its moduli.
    void TellBackCalculationNotSaved();
    std::filesystem::path CasesFolder() const;
    QString S(TMainformSentence sentence) const;
    std::string Sentence(TMainformSentence sentence) const;
    // The words refusals of numbers are built from, in the session's language.
    TNumberWords NumberWords() const;
    // The handler of a menu item, guarded; a checkable item's state is left to the handler.
    void Connect(const char* name, std::function<void()> handler);

    TStartupSession& m_session;
    TConfigINIFileCls* m_configuration;
    std::unique_ptr<TConfigINIFileCls> m_ownConfiguration; // after a log-out
    std::unique_ptr<TAboutForm> m_about;
    std::unique_ptr<TBCLoad_Deflexions> m_deflexions;
    std::unique_ptr<TCasCls> m_currentCase;
    std::string m_savedCaseContent;         // the current case when it was last saved, opened or created
    mutable bool m_mixesUnreadable = false; // the last content made could not read a known-moduli mix
    bool m_backCalculationNotSavedTold = false;
    std::unique_ptr<TDimensionDB> m_defaultDimensionDB;
    std::unique_ptr<TDimensionDB> m_otherLanguageDimensionDB; // opened when a form first asks for it
    std::string m_primaryKeySource;
    std::string m_secondaryKeySource;
    std::string m_captionTitle;
    std::string m_captionSeparator;
    TDesignState m_design;
    std::array<int, kDesignRowCount> m_shownRowRevisions{};
    bool m_creationFailed = false;
    bool m_closed = false;
    QEventLoop* m_closedLoop = nullptr;

    std::map<std::string, QAction*> m_actions;
    std::array<QAction*, 2> m_languageItems{};
    QTreeWidget* m_ltwViewSelection = nullptr;
    std::array<QLabel*, kStatusPanelCount> m_statusPanels{};
};
