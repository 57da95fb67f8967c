#pragma once
// The thermal-gradient model editor: lists the models of the design database and adds, modifies, copies
// and deletes them, each with its three layer kinds, three periods, nine gradients and the joint
// load-transfer types it serves (a linked type shown selected has the model as its default). A model is
// written and deleted with its rows and links as one change of the database.
#include "editors/GradientModels.h"
#include "editors/qt/GradientGrid.h"
#include "foundation/PhysicalRanges.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/NumberField.h"

#include <filesystem>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

class TfrmGradientThermiqueData : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kModelList = 2,
        kConcrete = 3,
        kAsphalt = 4,
        kLeanConcrete = 5,
        kPercentage = 6,
        kRoadWidth = 7,
        kCoordY = 8,
        kWinter = 9,
        kSpringAutumn = 10,
        kSummer = 11,
        kDilatation = 12,
        kName = 13,
        kSave = 14,
        kQuit = 15,
        kDefault = 16,
        kAdd = 17,
        kReturn = 18,
        kModify = 19,
        kCopy = 20,
        kDelete = 21,
        kChange = 22,
        kValuesUnreadable = 23,
        kMissingData = 24,
        kConfirmModify = 25,
        kNameUsed = 26,
        kModelWriteFailed = 27, // to 30: layers, periods, values
        kDeleteQuestion = 31,
        kDeleteQuestionEnd = 32,
        kValueDeleteFailed = 33, // to 36: periods, layers, model
        kDefaultRowUnreadable = 37,
        kDefaultValuesUnreadable = 38,
        kJointTypes = 39,
        kAvailable = 40,
        kLinked = 41,
        kModelsUnreadable = 42,
        kJointTypesUnreadable = 43,
        kLinkedTypesFailed = 44,
        kLinkedTypesUnreadable = 45,
        kChoosingTypesFailed = 46,
        kNoLinkedType = 47,
        kLinksSaveFailed = 48,
        kLinksOutOfStep = 49,
        kNoFreeLinkId = 50,
        kLinkNotWritten = 51,
        kLinksUnreadable = 52,
        kLinkNotDeleted = 53,
        kLinksCountDiffers = 54,
        kAllLinksUnreadable = 55,
        kDefaultTaken = 56,
        kNoDefault = 57,
        kNumberWords = 58, // to 65
    };
    static constexpr std::size_t kMessageCount = 66;

    // defaultDb: the default-values database, or null; its Default button is offered only while it is
    // connected.
    TfrmGradientThermiqueData(const std::filesystem::path& programFolder, QWidget* owner, bool administrator,
                              TDimensionDB& db, TDimensionDB* defaultDb);

    // The readers of the models, usable without showing the window.
    TGradientModelReader& ModelReader() { return m_reader; }

protected:
    // Sized to the screen the first time it shows.
    void showEvent(QShowEvent* event) override;

private slots:
    void lbxGTModelsClick();
    void lbxLTTAJListClick();
    void btnAjouterClick();
    void btnModifierClick();
    void btnCopierClick();
    void btnSupprimerClick();
    void btnSauverClick();
    void btnQuitterClick();
    void btnDefaultClick();

private:
    void FormCreate();
    void ClearFields();
    void ShowModel(int index);
    void ShowLinkedTypes();
    void EnterChange(bool addMode, bool clearFields);
    void SetBrowseButtons(bool modify, bool remove, bool copy);
    bool ReadEntry(TGradientModelEntry& entry);
    std::vector<TLinkedJointType> LinkedTypes() const;
    void Save();
    void Report(const TGradientStoreFailure& failure);
    std::string Name(std::size_t text, const std::string& value = {}, std::int32_t id = 0) const;

    std::filesystem::path m_programFolder;
    bool m_administrator;
    TDimensionDB& m_db;
    TDimensionDB* m_defaultDb;
    TGradientModelReader m_reader;
    std::vector<TGTModel> m_modelRows;
    std::vector<TTypeTransfertJoint> m_jointTypeRows;
    std::vector<std::int32_t> m_linkedJointTypeIds;
    std::int32_t m_selectedModelId = 0;
    std::int32_t m_selectedState = 0;
    int m_selectedIndex = -1;
    bool m_addMode = false;
    bool m_defaultsLoaded = false;

    QListWidget* m_lbxGTModels;
    QPushButton* m_btnAjouter = NewButton("btnAjouter", kAdd);
    QPushButton* m_btnModifier = NewButton("btnModifier", kModify);
    QPushButton* m_btnCopier = NewButton("btnCopier", kCopy);
    QPushButton* m_btnSupprimer = NewButton("btnSupprimer", kDelete);
    QPushButton* m_btnSortir = NewButton("btnSortir", kReturn);
    QGroupBox* m_gbxChange;
    QLineEdit* m_edtNomModel;
    QPushButton* m_btnSauver = NewButton("btnSauver", kSave);
    QPushButton* m_btnQuitter = NewButton("btnQuitter", kQuit);
    QPushButton* m_btnDefault = NewButton("btnDefault", kDefault);
    QWidget* m_pnlData;
    TGradientGrid m_grid{this};
    TNumberField m_roadWidth{
        this, "edtLChaussee",
        WholeNumber().Caption(kRoadWidth, "lblLChaussee").Within(PhysicalBounds(TPhysicalKind::Length))};
    TNumberField m_coordY{
        this, "edtCoord",
        RealNumber(2).Caption(kCoordY, "lblCoord").Within(PhysicalBounds(TPhysicalKind::Length))};
    QLabel* m_imgCChBet;
    QWidget* m_pnlScrolled = nullptr; // the values and the joint types, in m_scbData
    QScrollArea* m_scbData = nullptr;
    bool m_fitted = false;
    QGroupBox* m_gbxLoadTransferTypesAtJoints;
    QListWidget* m_lbxLTTAJList;
    QListWidget* m_lbxLTTAJListLinked;
};
