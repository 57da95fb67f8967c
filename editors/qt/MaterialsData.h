#pragma once
// The materials browser: the material families of the design database, the records of the one chosen in
// one or two grids, and the buttons that add, modify, copy (through the record dialog) and delete a
// record. A record is deleted with what hangs on it, or not at all and the user is told.
#include "editors/MaterialRecords.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/RecordTableModel.h"

#include <array>
#include <memory>

class QComboBox;
class QPushButton;
class QTableView;
class TParametresCls;

class TMaterialsDataform : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kInformation = 2,
        kFamilyLabel = 3,
        kAdd = 4,
        kModify = 5,
        kCopy = 6,
        kDelete = 7,
        // 8 to 13: asphalt mix columns
        kWearingCourse = 14,
        kBaseCourse = 15,
        // 16, 17: concrete columns; 18, 19: joint type columns
        kJointTypeLabel = 20,
        // 21 to 24: bound foundation columns; 25 to 28: unbound foundation, sub-foundation, soil columns
        kDeleteQuestion = 29,
        kDeleteQuestionEnd = 30,
        kCopyOf = 31,
        // 32 to 86: the record dialog's texts 1 to 55
        kQuit = 33,
        // 80 to 84: known-moduli mix columns
        kDeleteFailed = 87,
        kDeleteFailedEnd = 88,
        // 89, 90: epsi6 columns; 89 to 93 the dialog's texts 56 to 60
        // 94 to 96: joint type columns and the word for no model
        kNoModel = 96,
        // 97 to 103: the dialog's texts 61 to 67; 104 to 111: its number words
    };
    static constexpr std::size_t kMessageCount = 112;

    // defaultDb: the default-values database, or null (the record dialog's Default button needs it).
    TMaterialsDataform(bool administrator, const TParametresCls& parameters, TDimensionDB& db,
                       TDimensionDB* defaultDb, QWidget* owner);
    ~TMaterialsDataform() override;

    void ApplyMessages() override;

private slots:
    void cbxChoixClick();
    void btnAjouterClick();
    void btnModifierClick();
    void btnCopierClick();
    void btnSupprimerClick();

private:
    // One of the two grids with the records it shows.
    struct TGrid
    {
        QLabel* label = nullptr;
        QTableView* view = nullptr;
        std::unique_ptr<TMaterialRecordFamily> family;
        std::unique_ptr<TRecordTable<TMaterialRecord>> table;
        TRecordTableModel* model = nullptr;
    };

    void FormCreate();
    void ShowFamily(TMaterialFamily family);
    void ShowGrid(int grid, TMaterialKind kind);
    void ClearGrid(TGrid& grid);
    void FitGrid(const TGrid& grid);
    void GridSelectCell(int grid, int row);
    void SetButtons(bool add, bool modify, bool copy, bool remove);
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::vector<TRecordColumn<TMaterialRecord>> Columns(TMaterialKind kind,
                                                        const TMaterialRecordFamily& family);
    std::vector<TFormText> Titles(TMaterialKind kind) const;
    // The selected record, none before a row was clicked.
    const TMaterialRecord* Selected() const;
    TMaterialKind SelectedKind() const;
    bool NewId(TMaterialKind kind, std::int32_t& id);
    void OpenDialog(TMaterialKind kind, int mode, const TMaterialRecord& start);

    bool m_administrator;
    const TParametresCls& m_parameters;
    TDimensionDB& m_db;
    TDimensionDB* m_defaultDb;
    std::vector<TMaterial> m_families;
    int m_familyCode = 0;
    int m_selectedGrid = 0; // 1 upper, 2 lower, 0 none
    int m_selectedRow = -1; // 0-based data row
    int m_focusedGrid = 0;  // the grid that last had the focus

    QComboBox* m_cbxChoix;
    std::array<TGrid, 2> m_grids;
    QPushButton* m_btnAjouter = NewButton("btnAjouter", kAdd);
    QPushButton* m_btnModifier = NewButton("btnModifier", kModify);
    QPushButton* m_btnCopier = NewButton("btnCopier", kCopy);
    QPushButton* m_btnSupprimer = NewButton("btnSupprimer", kDelete);
    QPushButton* m_btnQuit = NewButton("btnQuit", kQuit);
};
