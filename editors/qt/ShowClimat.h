#pragma once
// The climate browser: the localities of the climate tables with the frost index and the monthly
// temperatures and radiations of the one chosen; its buttons add, modify, copy and delete a locality
// (through the record editor), and its menu imports localities from a climate file and exports them to
// one.
#include "editors/ClimateFile.h"
#include "editors/ClimateRecords.h"
#include "foundation/qt/LanguageForm.h"

#include <filesystem>
#include <optional>

class QAction;
class QListWidget;
class QPushButton;
class QTableWidget;
struct TClimateRecordStart;

class TfrmShowClimat : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kLocality = 2,
        kFrostIndex = 3,
        kAdd = 4,
        kDelete = 5,
        kModify = 6,
        kCopy = 7,
        kExit = 8,
        kImport = 9,
        kExport = 10,
        kMonth = 11,
        kTemperature = 12,
        kRadiation = 13,
        kJanuary = 14, // to 25
        kNoFreeIdForAdd = 26,
        kDeleteQuestion = 27,
        kDeleteQuestionEnd = 28,
        kCopyOf = 29,
        kNoFreeIdForCopy = 30,
        kImportTitle = 31,
        kFileFilter = 32,
        kFileMissing = 33,
        // 34 to 43: the record editor's texts; 44 to 50: the climate-file window's texts 1 to 7
        kFrostIndexName = 37,
        kNumberWords = 51, // to 58, handed to the record editor
        kWriteFailed = 59, // handed to the record editor
        kDeleteFailed = 60,
        // 61 to 67: the climate-file window's texts 8 to 14
        kTemperatureName = 68, // handed to the record editor
        kRadiationName = 69,
        // 70 to 74: the climate-file window's texts 15 to 19
    };
    static constexpr std::size_t kMessageCount = 75;

    // filesFolder: where climate files are first looked for and proposed; defaultDb: the default-values
    // database, or null.
    TfrmShowClimat(bool administrator, QWidget* owner, TDimensionDB& db, TDimensionDB* defaultDb,
                   std::filesystem::path filesFolder);

    void ApplyMessages() override;

private slots:
    void lbxVillesClick();
    void btnAjouterClick();
    void btnModifierClick();
    void btnCopierClick();
    void btnSupprimerClick();
    void mnuImportClick();
    void mnuExportClick();

private:
    void FormCreate();
    void ShowMonths();
    void SetRecordButtons(bool modify, bool remove, bool copy);
    void OpenEditor(int mode, const TClimateRecordStart& start, std::int32_t state, std::int32_t villeId);
    void OpenFileWindow(bool exportMode);
    TClimateRecordStart ShownRecord() const;
    // The words of the climate-file window's refusals, from this window's texts.
    TClimateFieldWords FieldWords() const;

    bool m_administrator;
    TDimensionDB& m_db;
    TDimensionDB* m_defaultDb;
    std::filesystem::path m_filesFolder;
    std::vector<TVille> m_villeRows;
    std::int32_t m_selectedVilleId = 0;
    std::string m_selectedName;
    std::int32_t m_selectedState = 0;
    std::optional<double> m_shownFrostIndex;
    TLocalityMonths m_shownMonths;
    std::filesystem::path m_climateFileName;

    QAction* m_mnuImport;
    QAction* m_mnuExport;
    QListWidget* m_lbxVilles;
    QLabel* m_sttIndiceGel;
    QTableWidget* m_sgdHistogrammes;
    QPushButton* m_btnAjouter = NewButton("btnAjouter", kAdd);
    QPushButton* m_btnModifier = NewButton("btnModifier", kModify);
    QPushButton* m_btnCopier = NewButton("btnCopier", kCopy);
    QPushButton* m_btnSupprimer = NewButton("btnSupprimer", kDelete);
    QPushButton* m_btnSortir = NewButton("btnSortir", kExit);
};
