#include "editors/qt/ImportExport.h"

#include "editors/GradientModels.h"
#include "editors/MessageFormat.h"
#include "editors/qt/EditorTexts.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextTools.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "windowtexts/ImportExportTexts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

QString ClimateFileFilter(const std::string& windowsFilter)
{
    const QStringList parts = ToQString(windowsFilter).split(QLatin1Char('|'));
    QString description = parts.value(0).trimmed();
    QStringList patterns;
    const QRegularExpression inBrackets(QStringLiteral("\\(([^)]*)\\)"));
    if (const QRegularExpressionMatch match = inBrackets.match(description); match.hasMatch())
    {
        patterns += match.captured(1).split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts);
        description = description.left(match.capturedStart()).trimmed();
    }
    for (qsizetype i = 1; i < parts.size(); ++i)
        patterns += parts[i].split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts);
    QStringList both;
    for (const QString& pattern : patterns)
        for (const QString& cased : {pattern.toLower(), pattern.toUpper()})
            if (!both.contains(cased))
                both.push_back(cased);
    return description + QStringLiteral(" (") + both.join(QLatin1Char(' ')) + QLatin1Char(')');
}

TfrmImportExport::TfrmImportExport(QWidget* owner, bool exportMode, std::filesystem::path climateFile,
                                   TDimensionDB& db, bool administrator, QString filter)
    : TLanguageForm(owner, BuiltInTexts(windowtexts::kImportExportTexts))
    , m_exportMode(exportMode)
    , m_climateFile(std::move(climateFile))
    , m_db(db)
    , m_administrator(administrator)
    , m_filter(std::move(filter))
    , m_lblChoiceInList(NewLabel("lblChoiceInList"))
    , m_lbxChoiceInList(new QListWidget(this))
    , m_bbtnImportExport(NewButton("bbtnImportExport"))
{
    setObjectName(QStringLiteral("frmImportExport"));
    m_lbxChoiceInList->setObjectName(QStringLiteral("lbxChoiceInList"));
    m_lbxChoiceInList->setSelectionMode(QAbstractItemView::MultiSelection);
    TFormLayout layout(this);
    layout.Add(m_lblChoiceInList);
    layout.Add(m_lbxChoiceInList);
    layout.Buttons({m_bbtnCancel, nullptr, m_bbtnImportExport});
    m_lbxChoiceInList->setMinimumSize(320, 240);
    connect(m_bbtnImportExport, &QPushButton::clicked, this, &TfrmImportExport::bbtnImportExportClick);
    connect(m_bbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ApplyMessages();
}

void TfrmImportExport::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    setWindowTitle(ToQString(Message(m_exportMode ? kExportCaption : kImportCaption)));
    m_bbtnImportExport->setText(ToQString(Message(m_exportMode ? kExport : kImport)));
    m_lblChoiceInList->setText(ToQString(Message(m_exportMode ? kExportLabel : kImportLabel)));
}

bool TfrmImportExport::FormCreate()
{
    m_lbxChoiceInList->clear();
    m_villeIds.clear();
    if (m_exportMode)
    {
        std::vector<TVille> villes;
        m_db.LoadVilles(0, TDBRequestKind::rkAll, villes);
        for (const TVille& ville : villes)
        {
            m_lbxChoiceInList->addItem(ToQString(ville.Nom));
            m_villeIds.push_back(ville.VilleId);
        }
    }
    else
    {
        m_records.clear();
        TClimateFileReading reading = ReadClimateFile(m_climateFile);
        if (reading.Code != TClimateFileCode::Done)
        {
            ShowReadError(reading);
            return false;
        }
        m_records = std::move(reading.Records);
        for (const TCityClimate& record : m_records)
            m_lbxChoiceInList->addItem(ToQString(record.Ville.Nom));
    }
    m_lbxChoiceInList->selectAll();
    return true;
}

void TfrmImportExport::ShowReadError(const TClimateFileReading& reading)
{
    const TClimateFault& fault = reading.Fault;
    const std::string file = m_climateFile.string();
    TClimateFieldWords words = m_fieldWords;
    words.Name = Message(kLocalityName);
    words.RecordEnd = Message(kRecordEnd);
    std::string text;
    switch (reading.Code)
    {
        case TClimateFileCode::Nameless:
            text = FormatMessage(Message(kNamelessRecord), {std::to_string(fault.Record), file});
            break;
        case TClimateFileCode::RecordFault:
            text = FillMarks(Message(kRecordUnreadable),
                             {std::to_string(fault.Record), file, std::to_string(fault.Line),
                              ClimateFieldText(fault, words)});
            break;
        case TClimateFileCode::OutOfLimits:
            text =
                FillMarks(Message(kRecordRefused), {std::to_string(fault.Record), fault.Name, file,
                                                    ClimateLimitText(fault, words, UserDecimalSeparator())});
            break;
        default:
            text = Message(kReadError) + file;
    }
    ui::UiServices().Error(BoxOwner(), ToQString(text));
}

QWidget* TfrmImportExport::BoxOwner()
{
    // A file refused before the window is shown is told over the window that opened it, not at the corner
    // of the screen where a window never shown would place the box.
    if (!isVisible() && parentWidget() != nullptr)
        return parentWidget();
    return this;
}

std::vector<int> TfrmImportExport::ChosenRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < m_lbxChoiceInList->count(); ++row)
        if (m_lbxChoiceInList->item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

void TfrmImportExport::bbtnImportExportClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (m_exportMode)
                        Export();
                    else
                        Import();
                });
}

void TfrmImportExport::Import()
{
    // The localities read when the window opened: the file is read once, and what is imported is what
    // the list showed.
    std::vector<TCityClimate> chosen;
    for (const int row : ChosenRows())
        chosen.push_back(m_records.at(static_cast<std::size_t>(row)));
    if (chosen.empty())
        return;
    const TClimateImport outcome =
        ImportLocalities(m_db, chosen, m_administrator,
                         [this](const std::string& name)
                         {
                             switch (ui::UiServices().AskYesNoCancel(
                                 this, ToQString(FormatMessage(Message(kReplaceQuestion), {name}))))
                             {
                                 case ui::Answer::Yes:
                                     return TReplaceAnswer::Replace;
                                 case ui::Answer::No:
                                     return TReplaceAnswer::Keep;
                                 default:
                                     return TReplaceAnswer::Stop;
                             }
                         });
    if (outcome.Code == 1)
        return;
    if (outcome.Code != 0)
        return ui::UiServices().Error(this, ToQString(Message(kImportFailed)));
    m_imported = outcome.Added + outcome.Replaced > 0;
    if (!outcome.Protected.empty())
        ui::UiServices().Warning(
            this, ToQString(FormatMessage(Message(kProtected), {JoinNamesForQuestion(outcome.Protected)})));
    accept();
}

void TfrmImportExport::Export()
{
    std::vector<TCityClimate> localities;
    std::vector<std::string> incomplete;
    for (const int row : ChosenRows())
    {
        // A locality is written whole or not at all: a file never carries months it does not have.
        if (const auto locality = ReadCityClimate(m_db, m_villeIds.at(static_cast<std::size_t>(row))))
            localities.push_back(*locality);
        else
            incomplete.push_back(ToStdString(m_lbxChoiceInList->item(row)->text()));
    }
    if (!incomplete.empty())
        ui::UiServices().Warning(
            this, ToQString(FormatMessage(Message(kIncomplete), {JoinNamesForQuestion(incomplete)})));
    if (localities.empty())
        return;
    const QString file =
        ui::UiServices().SaveFile(this, ToQString(Message(kExportCaption)), ToQString(m_climateFile.string()),
                                  m_filter, QStringLiteral("dimc"));
    if (file.isEmpty())
        return;
    try
    {
        WriteClimateFile(ToStdString(file), localities);
    }
    catch (const TClimateRefusal& refusal)
    {
        // A locality the database holds but no climate file may: the same words as an import's refusal.
        TClimateFieldWords words = m_fieldWords;
        words.Name = Message(kLocalityName);
        const TClimateFault& fault = refusal.Fault();
        return ui::UiServices().Error(
            this, ToQString(FillMarks(
                      Message(kNotExported),
                      {fault.Name, fault.Value ? ClimateLimitText(fault, words, UserDecimalSeparator())
                                               : ClimateFieldText(fault, words)})));
    }
    catch (const std::exception&)
    {
        return ui::UiServices().Error(this, ToQString(Message(kWriteError)) + file);
    }
    accept();
}
