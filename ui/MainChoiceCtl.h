#pragma once
// The start form: its creation runs the start-up, it stays open under the design window, and closing it
// ends the program.
#include "foundation/qt/WaitCursor.h"
#include "simplified/ui/SimplifiedComputationConfCtl.h"
#include "ui/startup/StartupSession.h"

#include <QWidget>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TMainChoiceFrm : public QWidget
{
    Q_OBJECT
public:
    // Runs the start-up; when it fails the user has seen why and the form is already closed.
    explicit TMainChoiceFrm(TStartupEnvironment environment, QWidget* parent = nullptr);
    ~TMainChoiceFrm() override;

    bool StartupFailed() const { return m_startupFailed; }
    TStartupSession& Session() { return m_session; }
    // Sets the form's texts and the title of the program's message boxes; the comment line follows the
    // chosen method.
    void ApplyLanguageTexts(const TStartFormTexts& texts);
    // Replaces the photo manager the simplified method's confirmation window opens (tests script it).
    void SetPhotoManager(TPhotoManagerOpener opener) { m_photoManager = std::move(opener); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void rbnModeChoiceClick();
    void bbtnOkClick();
    void bbtnQuitClick();

private:
    void CreateComponents();
    void FormCreate();
    void LoadPictures();
    void FitToScreen();
    void FormResize();
    void FormClose();
    void ShowModeComments();
    void OpenDesignWindow();
    void OpenClassicMode();

    TStartupSession m_session;
    bool m_startupFailed = false;
    bool m_closed = false;
    std::optional<ui::WaitCursor> m_waitCursor;
    TPhotoManagerOpener m_photoManager;
    TStartFormTexts m_texts;

    QLabel* m_imgLogoDrovek;
    QLabel* m_imgStratova;
    QLabel* m_imgTarvo;
    QLabel* m_lblTitre1;
    QLabel* m_lblTitre2;
    QLabel* m_lblTitre3;
    QLabel* m_lblModeComments;
    QLabel* m_lblVersion;
    QGroupBox* m_gbxModeChoice;
    QRadioButton* m_rbnMCClassic;
    QRadioButton* m_rbnMCExpert;
    QPushButton* m_bbtnOk;
    QPushButton* m_bbtnQuit;
};
