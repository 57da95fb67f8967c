#pragma once
// The catalogue browser of the simplified method: choose a material category, a level and a kind of
// characterisation, pick a product, and read its characteristics for a visual appearance (and the age
// chosen on opening) in two grids. The catalogue is read only: the editing commands it carries answer
// that they are not implemented, and its grids never take an edit.
#include "casemodel/SimplifiedComputationDBCls.h"
#include "foundation/qt/LanguageForm.h"

#include <cstdint>
#include <functional>

class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QTableWidget;

class TSimplifiedComputationDBsFrm : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kPanel = 2,
        kMaterialType = 3,
        kMaterialLevel = 4,
        kCharacterization = 5,
        kProduct = 6,
        kVisualAppearance = 7,
        kEstimatedAge = 8,
        kSave = 9,
        kCancel = 10,
        kAdd = 11,
        kDelete = 12,
        kCopy = 13,
        kReductionFactor = 14,
        kReliability = 15,
        kTemperatureT = 16,
        kTemperatureEquals = 17,
        kTemperatureUnit = 18,
        kBinder = 19,
        kVoids = 20,
        kPenetration = 21,
        kRingAndBall = 22,
        kRheology = 23,
        kFrequency = 24,
        kPoisson = 25,
        kValue = 26,
        kModulus = 27,
        kTensileStrength = 28,
        kCrackModulus = 29,
        kCrackPoisson = 30,
        kReactionModulus = 31,
        kMenuCopy = 32,
        kMenuSeparator = 33,
        kMenuRename = 34,
        kMenuDelete = 35,
        kRename = 36,
        kNotImplemented = 37,
    };
    // The selection's values meaning "none".
    static constexpr std::uint8_t kNoCategory = 5;
    static constexpr std::uint8_t kNoLevel = 3;
    static constexpr std::uint8_t kNoCharacterization = 2;
    static constexpr std::uint8_t kNoAppearance = 4;
    static constexpr std::int32_t kNoAge = -1;
    static constexpr std::int32_t kNoProduct = -1;
    static constexpr std::uint8_t kNoStatus = 2;
    static constexpr std::uint8_t kEditableStatus = 1;

    // Reads the catalogue's lists, each on its own: a list that cannot be read shows the reader's message
    // and stays empty.
    TSimplifiedComputationDBsFrm(QWidget* owner, TSimplifiedComputationDBCls& catalogue,
                                 const TLanguageMessages& texts);
    static TLanguageMessages DefaultTexts();

    void ApplyMessages() override;

    std::uint8_t MaterialCategory() const { return m_category; }
    std::uint8_t MaterialLevel() const { return m_level; }
    std::uint8_t CharacterizationType() const { return m_characterization; }
    std::uint8_t VisualAppearance() const { return m_appearance; }
    std::int32_t EstimatedAge() const { return m_age; }
    std::int32_t ProductId() const { return m_productId; }
    std::uint8_t ProductStatus() const { return m_productStatus; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void cbxMaterialTypesChange();
    void cbxMaterialLevelsChange();
    void cbxMaterialCharactTypesChange();
    void lbxMaterialProductsClick();
    void cbxVisualAppearancesChange();
    void cbxEstimatedAgesChange();
    void ppmMaterialProductPopup(const QPoint& at);
    void NotImplemented();

private:
    struct TGridRow
    {
        std::size_t label;
        std::string value;
    };
    QComboBox* NewList(const char* objectName);
    QAction* NewMenuItem(const char* objectName, std::size_t text);
    void LayOut();
    void ReadLists();
    void ReadList(const std::function<void(TCtrlLinkList&)>& read, TCtrlLinkList& list);
    void FillCategoryLists();
    void ClearGrids();
    void RefreshProducts();
    void ShowCharacteristics();
    // Each fills the grids and returns false when the product's characteristics cannot be read.
    bool ShowAsphaltCharacteristics(const TTermValues& key);
    bool ShowBoundFoundationCharacteristics(const TTermValues& key);
    // A foundation's or a sub-foundation's product, read by the catalogue's reader of that table.
    template <class Table>
    using TUnboundRecords = void (TSimplifiedComputationDBCls::*)(std::int32_t, TDBRequestKind,
                                                                  const TTermValues&,
                                                                  std::vector<TUnboundRecord<Table>>&);
    template <class Table>
    bool ShowUnboundCharacteristics(TUnboundRecords<Table> get, TDBRequestKind kind, const TTermValues& key);
    bool ShowSoilCharacteristics(const TTermValues& key);
    void FillProperties(const std::vector<TGridRow>& rows, std::size_t rheologyLabel = 0);
    void FillTemperatures(const std::vector<std::size_t>& headings,
                          const std::vector<std::vector<std::string>>& rows);
    std::string TemperatureLabel(int position, double temperature) const;

    TSimplifiedComputationDBCls& m_catalogue;
    TCtrlLinkList m_categories;
    TCtrlLinkList m_levels;
    TCtrlLinkList m_characterizations;
    TCtrlLinkList m_appearances;
    TCtrlLinkList m_ages;
    TCtrlLinkList m_statuses;
    bool m_activated = false;

    std::uint8_t m_category = kNoCategory;
    std::uint8_t m_level = kNoLevel;
    std::uint8_t m_characterization = kNoCharacterization;
    std::uint8_t m_appearance = kNoAppearance;
    std::int32_t m_age = kNoAge;
    std::int32_t m_productId = kNoProduct;
    std::uint8_t m_productStatus = kNoStatus;

    QComboBox* m_cbxMaterialTypes;
    QComboBox* m_cbxMaterialLevels;
    QComboBox* m_cbxMaterialCharactTypes;
    QComboBox* m_cbxVisualAppearances;
    QComboBox* m_cbxEstimatedAges;
    QListWidget* m_lbxMaterialProducts;
    QMenu* m_ppmMaterialProduct;
    QAction* m_mnuMPCopy;
    QAction* m_mnuMPRename;
    QAction* m_mnuMPDelete;
    QLabel* m_lblStatusDesc;
    QLabel* m_lblEstimatedAgeDesc;
    QTableWidget* m_sgdData1;
    QTableWidget* m_sgdData2;
    QPushButton* m_bbtnAddProduct;
    QPushButton* m_bbtnDeleteProduct;
    QPushButton* m_bbtnCopyProduct;
    QPushButton* m_bbtnRenameProduct;
    QPushButton* m_bbtnSave;
    QPushButton* m_bbtnCancel;
};
