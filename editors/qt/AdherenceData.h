#pragma once
// The adherence model editor: lists the adherence models of the design database and adds, modifies,
// copies and deletes them, each with its coefficients for the ten interface kinds (grid rows) and the four
// age classes (grid columns). A model is written and deleted with its kinds and coefficients as one change
// of the database; the grid shows each coefficient on the row of its kind, and only the selected model's.
// A creator hands it kMessageCount texts: 0 to 39 the window's own, 40 to 47 the words of number refusals
// (sentences 1650 to 1657; a structure form keeps them in its own table for this window).
#include "editors/AdherenceModels.h"
#include "foundation/qt/LanguageForm.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

class TfrmAdherence : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kModelList = 2,
        kAdd = 3,
        kModify = 4,
        kCopy = 5,
        kDelete = 6,
        kExit = 7,
        kKindNames = 8, // to 17, kind 1 first
        kValues = 18,
        kName = 19,
        kModel = 20,
        kSave = 21,
        kQuit = 22,
        kDefault = 23,
        kKindTitle = 24,
        kClassTitles = 25, // to 28, class 1 first
        kCopyOf = 29,
        kDeleteQuestion = 30,
        kDeleteQuestionEnd = 31,
        kCoefficientsNotDeleted = 32,
        kKindsNotDeleted = 33,
        kModelNotDeleted = 34,
        kMissingData = 35,
        kConfirmModify = 36,
        kNameUsed = 37,
        kWriteFailed = 38,
        kDefaultName = 39,
        kNumberWords = 40, // to 47
    };
    static constexpr std::size_t kMessageCount = 48;

    // What the window is doing: no model selected, one selected, adding or copying, changing.
    enum class TMode : int
    {
        None = -1,
        Selected = 0,
        Adding = 1,
        Changing = 2,
    };

    // defaultDb: the default-values database, or null; Default reads a delivered model's values from it.
    TfrmAdherence(bool administrator, QWidget* owner, TDimensionDB& db, TDimensionDB* defaultDb);

    TMode Mode() const { return m_mode; }

private slots:
    void lbxModelsADHClick();
    void btnAjouterClick();
    void btnModifierClick();
    void btnCopierClick();
    void btnSupprimerClick();
    void btnSaveClick();
    void btnQuitClick();
    void btnDefaultClick();

private:
    void FormCreate();
    void ShowModel(int row);
    void BeginEdit(TMode mode, const std::string& name);
    bool ReserveId();
    void SetEditLayout(bool editing);
    void UpdateButtons();
    void ApplyGridTitles();
    void ClearCells();
    void ShowCells(const TAdherenceGrid& grid, bool onlyGiven);
    void SetCell(int kind, int ageClass, const QString& text);
    TAdherenceCellTexts CellTexts() const;
    std::string CellName(int kind, int ageClass) const;
    void FocusCell(int kind, int ageClass);
    void Save();
    void Delete();
    void RestoreDefaults();

    bool m_administrator;
    TDimensionDB& m_db;
    TDimensionDB* m_defaultDb;
    std::vector<std::int32_t> m_modelIds; // parallel to the list's items
    std::int32_t m_selectedId = 0;
    std::string m_selectedName;
    bool m_selectedLocked = false;
    std::int32_t m_selectedState = 0;
    std::int32_t m_newId = 0;
    TMode m_mode = TMode::None;
    bool m_defaultsLoaded = false;
    bool m_filling = false;

    QWidget* m_pnlModels;
    QListWidget* m_lbxModelsADH;
    QPushButton* m_btnAjouter = NewButton("btnAjouter", kAdd);
    QPushButton* m_btnModifier = NewButton("btnModifier", kModify);
    QPushButton* m_btnCopier = NewButton("btnCopier", kCopy);
    QPushButton* m_btnSupprimer = NewButton("btnSupprimer", kDelete);
    QPushButton* m_btnSortir = NewButton("btnSortir", kExit);
    QWidget* m_pnlADH;
    QGroupBox* m_gbxAdhModel;
    QLineEdit* m_edtAdhModelName;
    QPushButton* m_btnSave = NewButton("btnSave", kSave);
    QPushButton* m_btnQuit = NewButton("btnQuit", kQuit);
    QPushButton* m_btnDefault = NewButton("btnDefault", kDefault);
    QTableWidget* m_sgdADH;
};
