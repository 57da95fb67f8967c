#pragma once
// The climate record editor: one locality of the climate tables, added (also as a copy) or changed: its
// name, its frost index and its twelve monthly temperatures and radiations. Saving writes its three rows
// as one change of the database; a refused write leaves the dialog open with everything typed.
#include "editors/ClimateFile.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/NumberField.h"
#include "foundation/untDimDB.h"

#include <array>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

// What the editor starts with: the values as stored (a value handed over keeps every digit), or nothing
// for a field that starts empty.
struct TClimateRecordStart
{
    std::string Name;
    std::optional<double> FrostIndex;
    std::optional<THistoMensuel> Temperatures;
    std::optional<THistoMensuel> Radiations;
};

// A field of a locality's value: its decimals and its limits, the ones climate files are held to.
inline TNumberFieldSpec ClimateNumber(TClimateField field)
{
    const TClimateValueRule rule = ClimateValueRule(field);
    return RealNumber(rule.Digits).Within(PhysicalBounds(rule.Kind));
}

class TClimatDataForm : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kLocality = 2,
        kTemperatureTitle = 3,
        kRadiationTitle = 4,
        kQuit = 5,
        kSave = 6,
        kDefault = 7,
        kFrostIndex = 8,
        kAddCaption = 9,
        kModifyCaption = 10,
        kJanuary = 11, // to 22
        kMissingData = 23,
        kConfirmModify = 24,
        kNameUsed = 25,
        kDefaultsUnreadable = 26,
        kNumberWords = 27, // to 34
        kWriteFailed = 35,
        kTemperatureName = 36, // "%s": the month
        kRadiationName = 37,
    };
    static constexpr std::size_t kMessageCount = 38;
    enum class TMode : int
    {
        Add = 1, // also a copy
        Modify = 2,
    };
    // Results of Run.
    static constexpr int kQuitted = 1;
    static constexpr int kSaved = 2;

    // defaultDb: the default-values database, or null; its Default button is offered for a delivered
    // record (state above 9) while it is connected.
    TClimatDataForm(TMode mode, QWidget* owner, TClimateRecordStart start, std::int32_t state,
                    std::int32_t villeId, TDimensionDB& db, TDimensionDB* defaultDb);

    int Run();

    void ApplyMessages() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void btnQuitterClick();
    void btnSauverClick();
    void btnDefaultClick();

private:
    void FormActivate();
    void Save();
    bool ReadRecord(TVille& ville, THistoMensuel& temperatures, THistoMensuel& radiations) const;

    TMode m_mode;
    TClimateRecordStart m_start;
    std::int32_t m_recordState;
    std::int32_t m_villeId;
    TDimensionDB& m_db;
    TDimensionDB* m_defaultDb;
    bool m_defaultsLoaded = false;

    QLineEdit* m_edtLocalite;
    TNumberField m_frostIndex{this, "edtIndiceGel",
                              ClimateNumber(TClimateField::FrostIndex).Caption(kFrostIndex, "lblIndiceGel")};
    std::array<std::unique_ptr<TNumberField>, 12> m_temperatures;
    std::array<std::unique_ptr<TNumberField>, 12> m_radiations;
    QPushButton* m_btnQuitter = NewButton("btnQuitter", kQuit);
    QPushButton* m_btnSauver = NewButton("btnSauver", kSave);
    QPushButton* m_btnDefault = NewButton("btnDefault", kDefault);
};
