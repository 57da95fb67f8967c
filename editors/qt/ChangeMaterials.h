#pragma once
// The material record dialog: one record of a material family added (also as a copy) or changed: its
// name and the values of its family, the non-classic binder flag of an asphalt mix, and for a joint type
// the thermal-gradient models it is linked to. A delivered record can be brought back to the values of
// the default-values database. Saving writes the record (and a joint type's links) as one change of the
// database; a refused write leaves the dialog open with everything typed.
#include "editors/MaterialRecords.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/NumberField.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TfrmChangeMaterials : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kSave = 1,
        kQuit = 2,
        kDefault = 3,
        kFamilyLabel = 4,
        kNonClassic = 5,
        kAddCaption = 6,
        kAsphalt = 7,
        kName = 8,
        kBinder = 9,
        kVoids = 10,
        kPenetration = 11,
        kRingAndBall = 12,
        kWearingCourse = 13,
        kBaseCourse = 14,
        kConcrete = 15,
        kStrength = 16,
        kJointType = 17,
        kTransferCoefficient = 18,
        kFoundation = 19,
        kModulus = 20,
        kBound = 21,
        kTensileStrength = 22,
        kCrackedModulus = 23,
        kUnbound = 24,
        kPoisson = 25,
        kSubFoundation = 26,
        kSoil = 27,
        kWestergaardK = 28,
        kModifyCaption = 29,
        kMissingData = 30,
        kNameUsed = 31,
        kWriteFailed = 32,        // to 39, one per table of families 1 to 6
        kDefaultsUnreadable = 40, // to 47
        kKnownModuli = 48,
        kMixName = 49,
        kFrequency = 50,
        kModulusAt0 = 51,
        kModulusAt15 = 52,
        kModulusAt30 = 53,
        kMixWriteFailed = 54,
        kMixReadFailed = 55,
        kEpsi6 = 56,
        kMixEpsi6 = 57,
        kDynamicFactor = 58,
        kThermalGradients = 59,
        kNoModel = 60,
        kModelList = 61,
        kDefaultModel = 62,
        kLinkCountMismatch = 63,
        kNoFreeLinkId = 64,
        kLinkNotWritten = 65,
        kLinksUnreadable = 66,
        kLinkNotDeleted = 67,
        kNumberWords = 68, // to 75
    };
    static constexpr std::size_t kMessageCount = 76;
    enum class TMode : int
    {
        Add = 1, // also a copy
        Modify = 2,
    };
    // Results of Run.
    static constexpr int kQuitted = 1;
    static constexpr int kSaved = 2;

    // start: the record as stored (Id, state, name, values to the bit), or the new record's Id and the
    // values it starts with. frequency: numbered parameter 66, the frequency of a new mix with known
    // moduli. defaultDb: the default-values database, or null; its Default button is offered for a
    // delivered record (state above 9) while it is connected.
    TfrmChangeMaterials(TMaterialKind kind, TMode mode, TMaterialRecord start, double frequency,
                        TDimensionDB& db, TDimensionDB* defaultDb, QWidget* owner);
    ~TfrmChangeMaterials() override;

    int Run();

    void ApplyMessages() override;

    // The dialog's texts for a write of the kind's table that failed, and for its delivered values that
    // cannot be read.
    static std::size_t WriteFailedText(TMaterialKind kind);
    static std::size_t DefaultsUnreadableText(TMaterialKind kind);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void btnSauverClick();
    void btnQuitterClick();
    void btnDefaultClick();
    void lbxTGModelsClick();

private:
    void FormActivate();
    void FillModels();
    void LoadValues(const TMaterialRecord& record);
    void Save();
    bool ReadValues(TMaterialRecord& record) const;
    bool WriteRecord(const TMaterialRecord& record);
    bool WriteJointType(const TMaterialRecord& record);
    std::array<std::string, 6> FieldTexts() const;

    TMaterialKind m_kind;
    TMode m_mode;
    TMaterialRecord m_start;
    double m_frequency;
    TDimensionDB& m_db;
    TDimensionDB* m_defaultDb;
    bool m_defaultsRestored = false;
    std::vector<std::int32_t> m_modelIds;  // of lbxTGModels, in its order
    std::vector<std::int32_t> m_chosenIds; // of cbxTGDefaultModel, in its order

    QLabel* m_lblMateriauxCible;
    QLineEdit* m_edtCaract1;
    std::array<std::unique_ptr<TNumberField>, 5> m_values; // fields 2 to 6 the kind uses
    QCheckBox* m_ckxRheologicData;
    QGroupBox* m_gbxThermalGradients;
    QListWidget* m_lbxTGModels;
    QComboBox* m_cbxTGDefaultModel;
    QPushButton* m_btnSauver = NewButton("btnSauver", kSave);
    QPushButton* m_btnDefault = NewButton("btnDefault", kDefault);
    QPushButton* m_btnQuitter = NewButton("btnQuitter", kQuit);
};
