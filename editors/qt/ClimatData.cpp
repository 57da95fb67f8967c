#include "editors/qt/ClimatData.h"

#include "editors/ClimateRecords.h"
#include "editors/RecordState.h"
#include "editors/qt/EditorTexts.h"
#include "foundation/TextTools.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/WaitCursor.h"
#include "windowtexts/ClimatDataTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <string>

namespace
{

void LoadMonths(const std::array<std::unique_ptr<TNumberField>, 12>& fields,
                const std::optional<THistoMensuel>& months)
{
    for (std::size_t month = 0; month < fields.size(); ++month)
        if (months)
            fields[month]->Load(months->Mois[month]);
        else
            fields[month]->Clear();
}

bool ReadMonths(const std::array<std::unique_ptr<TNumberField>, 12>& fields, THistoMensuel& months)
{
    for (std::size_t month = 0; month < fields.size(); ++month)
        if (!fields[month]->Read(months.Mois[month]))
            return false;
    return true;
}

} // namespace

TClimatDataForm::TClimatDataForm(TMode mode, QWidget* owner, TClimateRecordStart start, std::int32_t state,
                                 std::int32_t villeId, TDimensionDB& db, TDimensionDB* defaultDb)
    : TLanguageForm(owner, BuiltInTexts(windowtexts::kClimatDataTexts))
    , m_mode(mode)
    , m_start(std::move(start))
    , m_recordState(state)
    , m_villeId(villeId)
    , m_db(db)
    , m_defaultDb(defaultDb)
    , m_edtLocalite(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ClimatDataForm"));
    m_edtLocalite->setObjectName(QStringLiteral("edtLocalite"));
    UseNumberWords(kNumberWords);
    for (std::size_t month = 0; month < 12; ++month)
    {
        const std::string number = std::to_string(month + 1);
        // A refusal says which of the month's two values is wrong, not only the month.
        m_temperatures[month] =
            std::make_unique<TNumberField>(this, ("edtTemp" + number).c_str(),
                                           ClimateNumber(TClimateField::Temperature)
                                               .Caption(kJanuary + month, ("lblTemp" + number).c_str())
                                               .Name(TFormText::Filled(kTemperatureName, kJanuary + month)));
        m_radiations[month] =
            std::make_unique<TNumberField>(this, ("edtRayon" + number).c_str(),
                                           ClimateNumber(TClimateField::Radiation)
                                               .Caption(kJanuary + month, ("lblRayon" + number).c_str())
                                               .Name(TFormText::Filled(kRadiationName, kJanuary + month)));
    }

    TFormLayout layout(this);
    auto* locality = new QWidget(this);
    locality->setObjectName(QStringLiteral("pnlLocalite"));
    auto* localityRows = new QGridLayout(locality);
    localityRows->setContentsMargins(0, 0, 0, 0);
    localityRows->addWidget(NewLabel("lblTitreLocal", kLocality), 0, 0);
    localityRows->addWidget(m_edtLocalite, 0, 1);
    localityRows->addWidget(m_frostIndex.Label(), 1, 0);
    localityRows->addWidget(m_frostIndex.Field(), 1, 1, Qt::AlignLeft);
    localityRows->setColumnStretch(1, 1);
    layout.Add(locality);

    // The months: temperatures on the left, radiations on the right, each with its month's name.
    auto* data = new QWidget(this);
    data->setObjectName(QStringLiteral("pnlData"));
    auto* months = new QGridLayout(data);
    months->setContentsMargins(0, 0, 0, 0);
    months->addWidget(NewLabel("lblTitreTemp", kTemperatureTitle), 0, 0, 1, 2);
    months->addWidget(NewLabel("lblTitreRayon", kRadiationTitle), 0, 3, 1, 2);
    for (int month = 0; month < 12; ++month)
    {
        const auto& temperature = m_temperatures[static_cast<std::size_t>(month)];
        const auto& radiation = m_radiations[static_cast<std::size_t>(month)];
        months->addWidget(temperature->Label(), month + 1, 0);
        months->addWidget(temperature->Field(), month + 1, 1);
        months->addWidget(radiation->Label(), month + 1, 3);
        months->addWidget(radiation->Field(), month + 1, 4);
    }
    months->setColumnMinimumWidth(2, 24);
    layout.Add(data);
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("pnlButtons"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_btnDefault);
    row->addStretch(1);
    row->addWidget(m_btnQuitter);
    row->addWidget(m_btnSauver);
    layout.Add(buttons);
    m_btnSauver->setDefault(true);

    connect(m_btnQuitter, &QPushButton::clicked, this, &TClimatDataForm::btnQuitterClick);
    connect(m_btnSauver, &QPushButton::clicked, this, &TClimatDataForm::btnSauverClick);
    connect(m_btnDefault, &QPushButton::clicked, this, &TClimatDataForm::btnDefaultClick);
    // A key typed after the default values were loaded makes the record a changed one again.
    std::vector<QLineEdit*> typed{m_edtLocalite, m_frostIndex.Field()};
    for (std::size_t month = 0; month < 12; ++month)
        typed.insert(typed.end(), {m_temperatures[month]->Field(), m_radiations[month]->Field()});
    for (QLineEdit* field : typed)
        connect(field, &QLineEdit::textEdited, this, [this] { m_defaultsLoaded = false; });
    ApplyMessages();
}

void TClimatDataForm::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    setWindowTitle(ToQString(Message(m_mode == TMode::Add ? kAddCaption : kModifyCaption)));
}

int TClimatDataForm::Run()
{
    return exec() == kSaved ? kSaved : kQuitted;
}

void TClimatDataForm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    // Each showing by the program, not the desktop's restoring of a minimised window.
    if (!event->spontaneous())
        ui::Guarded(this, [this] { FormActivate(); });
}

void TClimatDataForm::FormActivate()
{
    m_btnDefault->setVisible(m_recordState > 9 && m_defaultDb != nullptr && m_defaultDb->Connected());
    m_edtLocalite->setText(ToQString(m_start.Name));
    if (m_start.FrostIndex)
        m_frostIndex.Load(*m_start.FrostIndex);
    else
        m_frostIndex.Clear();
    LoadMonths(m_temperatures, m_start.Temperatures);
    LoadMonths(m_radiations, m_start.Radiations);
}

void TClimatDataForm::btnQuitterClick()
{
    done(kQuitted);
}

void TClimatDataForm::btnDefaultClick()
{
    ui::Guarded(this,
                [this]
                {
                    const ui::WaitCursor wait;
                    m_defaultsLoaded = false;
                    if (m_defaultDb == nullptr)
                        return;
                    std::vector<TVille> rows;
                    if (m_defaultDb->LoadVilles(m_villeId, TDBRequestKind::rkVilles, rows) != 0)
                        return ui::UiServices().Warning(this, ToQString(Message(kDefaultsUnreadable)));
                    if (!rows.empty())
                    {
                        m_edtLocalite->setText(ToQString(rows.front().Nom));
                        m_frostIndex.Load(rows.front().IndiceGel);
                    }
                    const TLocalityMonths months = ReadLocalityMonths(*m_defaultDb, m_villeId);
                    if (months.Temperatures)
                        LoadMonths(m_temperatures, months.Temperatures);
                    if (months.Radiations)
                        LoadMonths(m_radiations, months.Radiations);
                    m_defaultsLoaded = true;
                });
}

bool TClimatDataForm::ReadRecord(TVille& ville, THistoMensuel& temperatures, THistoMensuel& radiations) const
{
    ville.VilleId = m_villeId;
    ville.Nom = std::string(TrimControl(ToStdString(m_edtLocalite->text())));
    temperatures.VilleId = m_villeId;
    radiations.VilleId = m_villeId;
    return m_frostIndex.Read(ville.IndiceGel) && ReadMonths(m_temperatures, temperatures) &&
           ReadMonths(m_radiations, radiations);
}

void TClimatDataForm::btnSauverClick()
{
    ui::Guarded(this, [this] { Save(); });
}

void TClimatDataForm::Save()
{
    bool missing = TrimControl(ToStdString(m_edtLocalite->text())).empty() ||
                   m_frostIndex.Check().Verdict == TNumberVerdict::Empty;
    for (std::size_t month = 0; month < 12; ++month)
        missing = missing || m_temperatures[month]->Check().Verdict == TNumberVerdict::Empty ||
                  m_radiations[month]->Check().Verdict == TNumberVerdict::Empty;
    if (missing)
        return ui::UiServices().Warning(this, ToQString(Message(kMissingData)));
    TCityClimate locality;
    if (!ReadRecord(locality.Ville, locality.Temperatures, locality.Radiations))
        return;
    if (m_mode == TMode::Modify &&
        ui::UiServices().AskYesNo(this, ToQString(Message(kConfirmModify))) != ui::Answer::Yes)
        return done(kQuitted);
    std::vector<TVille> villes;
    m_db.LoadVilles(0, TDBRequestKind::rkAll, villes);
    if (NameUsedByAnother(villes, locality.Ville.Nom, m_villeId))
        return ui::UiServices().Error(this, ToQString(Message(kNameUsed)));
    locality.Ville.Locked = false;
    locality.Ville.Etat = RecordStateToWrite(m_mode == TMode::Add, m_recordState, m_defaultsLoaded);
    if (WriteLocality(m_db, locality) != 0)
        return ui::UiServices().Error(this, ToQString(Message(kWriteFailed)));
    done(kSaved);
}
