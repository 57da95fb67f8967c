#pragma once
// The thermal-gradient chooser: the engineer picks a stored thermal-gradient model for the case's
// concrete pavement and may adjust its values for the case; Accept writes them into the case's
// TGradientThermiqueCls. It also shows, read-only, the joint load-transfer types linked to the model,
// those that have it as default selected. The structure forms list the models through its reader.
#include "editors/GradientModels.h"
#include "editors/qt/GradientGrid.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/NumberField.h"

#include <filesystem>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

class TGradientThermiqueForm : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kModel = 2,
        kMainTitle = 3,
        kGradientUnit = 4,
        kConcrete = 5,
        kAsphalt = 6,
        kLeanConcrete = 7,
        kPercentage = 8,
        kWinter = 9,
        kSpringAutumn = 10,
        kSummer = 11,
        kDilatation = 12,
        kModified = 13,
        kConcreteRoad = 14,
        kComment1 = 15,
        kTotalWidth = 16,
        kDistMinAxe = 17,
        kComment2 = 18,
        kComment3 = 19,
        kComment4 = 20,
        kY = 21,
        kReturn = 22,
        kAccept = 23,
        kModelsUnreadable = 24,
        kModelUnreadable = 25,
        kValuesUnreadable = 26,
        kJointTypes = 27,
        kJointTypesUnreadable = 28,
        kLinksUnreadable = 29,
        kNumberWords = 30, // to 37
    };
    static constexpr std::size_t kMessageCount = 38;
    // Results of exec().
    static constexpr int kAccepted = 1;
    static constexpr int kReturned = 2;

    // programFolder: the installation root, where "templates/images/gradientth.png" lies; gradient: the
    // case's model, changed only by Accept.
    TGradientThermiqueForm(const std::filesystem::path& programFolder, QWidget* owner,
                           TGradientThermiqueCls& gradient, bool administrator, TDimensionDB& db);

    // The model reader that the structure forms use for their own model lists.
    TGradientModelReader& ModelReader() { return m_reader; }

protected:
    // Each showing starts from the case's model again.
    void showEvent(QShowEvent* event) override;

private slots:
    void cbxGTModelsClick();
    void bbtnAcceptClick();
    void btnSortirClick();

private:
    void FormCreate();
    void FormActivate();
    void SelectModel();
    void ShowCaseValues();
    void ShowJointTypes(std::int32_t modelId);
    // The joint-type list as high as its types, up to a few.
    void FitJointTypes();
    void SetModified(bool modified);
    std::int32_t SelectedModelId() const;

    TGradientThermiqueCls& m_gradient;
    std::filesystem::path m_programFolder;
    bool m_administrator;
    TGradientModelReader m_reader;
    TGrThId m_modelIds;
    bool m_savedModified = false;
    bool m_modified = false;

    QLabel* m_lblMainTitle = NewLabel("lblMainTitle", kMainTitle);
    QLabel* m_lblGTModel = NewLabel("lblGTModel", kModel);
    QComboBox* m_cbxGTModels;
    QLabel* m_lblModified = NewLabel("lblModified", kModified);
    TGradientGrid m_grid{this};
    TNumberField m_roadWidth{this, "edtLChaussee", WholeNumber().Caption(kTotalWidth, "lblTotalWidth")};
    TNumberField m_coordY{this, "edtCoord", RealNumber(2).Caption(kY, "lblY")};
    QLabel* m_imgCChBet;
    QGroupBox* m_gbxLTTAJListLinked;
    QListWidget* m_lbxLTTAJListLinked;
    QPushButton* m_bbtnAccept = NewButton("bbtnAccept", kAccept);
    QPushButton* m_btnSortir = NewButton("btnSortir", kReturn);
};
