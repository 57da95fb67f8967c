#pragma once
// The regional map: the engineer states where the construction lies by clicking the locality on the map
// of the region or choosing it in the list, sees its frost index and mean annual air temperature, says
// whether the ground-water depth is known and how frost-susceptible the soil is; OK gives the case that
// climate. Its menu opens the thermal-gradient chooser on the case's model, for the cases whose design
// takes a thermal gradient into account.
#include "casemodel/CaseValueLimits.h"
#include "editors/CityAreas.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/NumberField.h"

#include <QLabel>
#include <filesystem>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TCasCls;
class TDimensionDB;
class TParametresCls;

// The map picture: shown at its own size, a cross cursor, and the point of each click in its pixels.
class TMapPicture : public QLabel
{
    Q_OBJECT
public:
    explicit TMapPicture(QWidget* parent);

signals:
    void Clicked(QPoint at);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TRegionalMapForm : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kThermalGradient = 2,
        kCity = 3,
        kAverageTemp = 4,
        kFreezingIndex = 5,
        kGroundWaterDepth = 6,
        kKnown = 7,
        kFrostSusceptibility = 8,
        kNotSusceptible = 9,
        kModeratelySusceptible = 10,
        kStronglySusceptible = 11,
        kOk = 12,
        kMapUnavailable = 13,
        kAreasUnavailable = 14,
        kCitiesUnreadable = 15,
        kFrostSafeDesign = 16,
        kNoZoneSelected = 17,
        kChooserTexts = 18, // to 46: the chooser's texts 1 to 29
        kDepthRefused = 47,
        kChooserNumberWords = 48, // to 55: the chooser's texts 30 to 37
    };
    static constexpr std::size_t kMessageCount = 56;
    // The picture, under the installation root.
    static std::filesystem::path MapPicture(const std::filesystem::path& programFolder,
                                            const std::string& languageFolder);

    // cas: the current case, whose climate OK writes and whose thermal-gradient model the chooser edits;
    // db: the design database; parameters: the numbered parameters (103, the depth when it is unknown).
    // The language folder, which picks the map picture, is set before the window is shown.
    TRegionalMapForm(const std::filesystem::path& programFolder, QWidget* owner, bool administrator,
                     TCasCls& cas, TDimensionDB& db, const TParametresCls& parameters);

    // Loads the picture of the language folder, builds the rectangles and reads the localities, once; the
    // first showing runs it when the creator has not (its messages are in the texts set by then).
    void FormCreate();

    std::int32_t SelectedCityId() const { return m_selectedCityId; }
    bool MapLoaded() const { return m_mapLoaded; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void Image1Click(QPoint at);
    void cbxVillesClick(int index);
    void ckxGroundWaterDepthClick();
    void btnOkClick();
    void mnuThermalGradientClick();

private:
    void LoadPicture();
    void FillCities();
    void ShowCase();
    void ShowCity(std::int32_t cityId);
    void ShowBlank(const QString& text);
    void SelectCityInList(std::int32_t cityId);

    std::filesystem::path m_programFolder;
    bool m_administrator;
    TCasCls& m_case;
    TDimensionDB& m_db;
    const TParametresCls& m_parameters;
    TCityAreasCls m_cityAreas;
    std::int32_t m_selectedCityId = 0;
    bool m_mapLoaded = false;
    bool m_created = false;

    QAction* m_mnuThermalGradient;
    TMapPicture* m_image1;
    QWidget* m_mapArea = nullptr; // scrolls the map on a screen smaller than it
    QWidget* m_shape1;
    QComboBox* m_cbxVilles;
    QLineEdit* m_edtTempMoyenne;
    QLineEdit* m_edtIndiceGel;
    QCheckBox* m_ckxGroundWaterDepth;
    TNumberField m_depth{this, "edtProfNappePh",
                         RealNumber(1)
                             .Caption(kGroundWaterDepth, "lblGroundWaterDepth")
                             .NotANumber(kDepthRefused)
                             .Within(GroundWaterDepthBounds(), kDepthRefused)};
    QButtonGroup* m_frostSusceptibility;
    QPushButton* m_btnOk = NewButton("btnOk", kOk);
};
