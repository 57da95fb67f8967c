// The File commands of the design window: New, Open, Modify, Save and Save as.
#include "casemodel/CaseFaultTexts.h"
#include "casemodel/KnownModuliSource.h"
#include "casemodel/untCas.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextTools.h"
#include "foundation/VersionTools.h"
#include "foundation/qt/AcquisitionDialog.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/WaitCursor.h"
#include "foundation/untDimDB.h"
#include "platform/FileIO.h"
#include "ui/Main.h"
#include "ui/forms/MissingRows.h"
#include "ui/startup/CaseFiles.h"
#include "ui/startup/SentenceTexts.h"
#include "windowtexts/NumberWordsTexts.h"

#include <cmath>

using M = TMainformSentence;

std::unique_ptr<TCasCls> TMainform::NewCase(const std::string& name) const
{
    return std::make_unique<TCasCls>(name, "", "", 0, false, m_session.Parametres()->GetValue(65));
}

void TMainform::ReplaceCurrentCase(std::unique_ptr<TCasCls> cas)
{
    m_currentCase = std::move(cas);
    m_backCalculationNotSavedTold = false;
    RememberSavedCase();
}

std::filesystem::path TMainform::CasesFolder() const
{
    return m_session.Application()->FolderUnderRoot(kCasesFolder);
}

bool TMainform::AskCaseName(TMainformSentence caption, TMainformSentence prompt, std::string& name)
{
    TLanguageMessages texts = SentenceTexts(*m_session.Sentences(), "TfrmAcquisitionDialog");
    texts.at(TfrmAcquisitionDialog::kCaption) = Sentence(caption);
    texts.at(TfrmAcquisitionDialog::kTitle) = Sentence(prompt);
    return ui::UiServices().AcquireText(this, texts, EntryMode::PlainText, name) ==
           TfrmAcquisitionDialog::kConfirmed;
}

TCaseFileContent TMainform::CurrentCaseContent() const
{
    TDimensionDBKnownModuliSource database(*m_session.DimensionDB());
    TCheckedMixSource mixes(database);
    TCaseFileContent content = m_currentCase->FileContent(TApplicationCls::GetFileVersion(), mixes);
    m_mixesUnreadable = mixes.Unreadable();
    return content;
}

void TMainform::RememberSavedCase()
{
    if (m_currentCase && m_session.DimensionDB() != nullptr)
        m_savedCaseContent = CurrentCaseContent().Bytes;
}

bool TMainform::MayLeaveCase()
{
    // Without a case, or once the session has released its design database, there is nothing to ask.
    if (!m_currentCase || m_session.DimensionDB() == nullptr)
        return true;
    TCaseFileContent now = CurrentCaseContent();
    if (!now.Bytes.empty() && now.Bytes == m_savedCaseContent)
        return true;
    const QString question =
        S(M::UnsavedCaseQuestion).replace(QStringLiteral("%1"), ToQString(m_currentCase->CaseName()));
    switch (ui::UiServices().AskYesNoCancel(this, question))
    {
        case platform::Answer::Yes:
            return SaveCurrentCase(std::move(now));
        case platform::Answer::No:
            return true;
        default:
            return false;
    }
}

void TMainform::mnuNouveauClick()
{
    if (!MayDropBackCalculation(false) || !MayLeaveCase())
        return;
    std::string name = m_currentCase->CaseName();
    if (!AskCaseName(M::NewCaseCaption, M::NewCasePrompt, name))
        return;
    ui::WaitCursor wait;
    ReplaceCurrentCase(NewCase(name));
    SetCaption();
    m_design.NewCase();
    ShowDesignState();
}

namespace
{

// The message of a refused file check, by its code.
std::string CheckFileMessage(int code, const std::string& path,
                             const std::function<std::string(TMainformSentence)>& s)
{
    switch (code)
    {
        case -2:
            return s(M::FileKindPrefix) + path + s(M::FileKindOther);
        case -3:
            return s(M::FileWithoutClimate) + path;
        case -4:
            return s(M::FileWithoutTraffic) + path;
        case -5:
            return s(M::FileWithoutRigidStructure) + path;
        case -6:
            return s(M::FileWithoutSemiRigidStructure) + path;
        case -7:
            return s(M::FileWithoutFlexibleStructure) + path;
        default:
            return s(M::FileUnreadable) + path;
    }
}

// Cases that need the concrete module: a new rigid pavement, a Westergaard strengthening, an overlay on
// existing concrete.
bool NeedsConcreteModule(const TCasCls& cas)
{
    return (cas.StructType() == TStructureKind::Rigid && cas.ReinforceType == TReinforceKind::NewPavement) ||
           cas.ReinforceType == TReinforceKind::WestergaardStrengthening ||
           cas.ReinforceType == TReinforceKind::OverlayOnConcrete;
}

// Whether a file that failed to read declared an older layout than the one the program writes; a version
// text that is no version at all says nothing about the format, and the reading's failure is reported alone.
bool DeclaresOlderFormat(const std::string& version)
{
    try
    {
        return CompareVersions(version, kCaseFileLayoutVersion) < 0;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// A case file does not keep whether the thermal-gradient model was edited after it was chosen. The model
// read is compared with the stored model of its name, so that edited gradients are not reported under the
// plain model name. When the design database cannot be read, whether the model was edited cannot be told:
// the flag stays as read and the case opens all the same.
void MarkEditedGradients(TGradientThermiqueCls& gradient, TDimensionDB& db)
{
    if (!gradient.IsUsed)
        return;
    try
    {
        const std::optional<TGradientThermiqueCls> stored = LoadStoredGradientModel(db, gradient.Name);
        gradient.MarkModifiedAgainst(stored ? &*stored : nullptr);
    }
    catch (const std::exception&)
    {
        // Cannot tell: IsModified keeps the value read from the file.
    }
}

using TSentences = std::function<std::string(TMainformSentence)>;

// The session's sentences, in the interface's language.
TSentenceOf SentencesOf(TStartupSession& session)
{
    return [&session](int n) { return session.Sentences()->GetSentence(n); };
}

// Tells the user what a save did: the failure sentence with the path and the reason when the case file was
// not written, a warning when only its companion could not be written (the next Open then asks, since
// nothing vouches for the file). True when the case file was written.
bool ReportSave(QWidget* window, int result, TMainformSentence failure, const std::filesystem::path& path,
                const TSentences& s, const std::string& reason)
{
    if (result == -2)
    {
        ui::UiServices().Warning(
            window, ToQString(s(M::SavedWithoutCompanion) + path.string() + s(M::SavedWithoutCompanionEnd)));
        return true;
    }
    if (result != 0)
    {
        ui::UiServices().Error(window, ToQString(s(failure) + path.string() + "\n" + reason));
        return false;
    }
    return true;
}

TMissingRowsWords MissingRowsWords(const TSentences& s)
{
    return {.opening = s(M::OpenMissingMaterials),
            .surfaceLayer = s(M::OpenMissingMaterialLayer),
            .boundFoundation = s(M::OpenMissingBoundFoundation),
            .unboundFoundation = s(M::OpenMissingUnboundFoundation),
            .subfoundation = s(M::OpenMissingSubfoundation),
            .soil = s(M::OpenMissingSoil),
            .jointType = s(M::OpenMissingJointType),
            .concrete = s(M::OpenMissingConcrete),
            .adherenceModel = s(M::OpenMissingAdherenceModel),
            .advice = s(M::OpenMissingMaterialsAdvice),
            .unreadable = s(M::OpenDatabaseUnreadable)};
}

} // namespace

void TMainform::mnuOuvrirClick(bool fromStructureForm)
{
    if (!MayDropBackCalculation(false) || !MayLeaveCase())
        return;
    const TStructureKind expected = m_currentCase->StructType();
    const QString chosen =
        ui::UiServices().OpenFile(this, S(M::OpenCaseCaption), ToQString(CasesFolder().string()),
                                  WindowsFilterToQt(S(M::OpenCaseFilter)));
    if (chosen.isEmpty())
        return;
    const std::filesystem::path path = ToStdString(chosen);
    if (!FileIsReadable(path))
        return ui::UiServices().Error(this, S(M::ChosenFileUnreadable));
    if (!CompanionMatches(path) &&
        ui::UiServices().AskYesNo(this, S(M::CompanionMismatch)) != platform::Answer::Yes)
        return;
    std::optional<ui::WaitCursor> wait(std::in_place);
    const auto s = [this](TMainformSentence sentence) { return Sentence(sentence); };
    if (fromStructureForm)
        if (const int code = TCasCls::CheckFile(path, static_cast<int>(expected)); code != 0)
        {
            wait.reset();
            return ui::UiServices().Error(this, ToQString(CheckFileMessage(code, path.string(), s)));
        }
    // The file is read into a case of its own: the current case stays until the new one is complete.
    std::unique_ptr<TCasCls> opened = NewCase("");
    opened->FileFolder = path.parent_path().string();
    opened->FileName = path.filename().string();
    if (opened->LoadFromFile(path) != 0)
    {
        wait.reset();
        if (DeclaresOlderFormat(opened->FileVersion))
            ui::UiServices().Error(this, ToQString(s(M::FileOfOlderFormat) + path.string()));
        std::string message = s(M::CaseReadingError) + path.string();
        if (const std::optional<TCaseValueFault>& fault = opened->LastValueFault())
            message +=
                "\n" + ValueFaultText(*fault, SentencesOf(m_session), NumberWords(), UserDecimalSeparator());
        return ui::UiServices().Error(this, ToQString(message));
    }
    if (!m_configuration->DisplayConcrete() && NeedsConcreteModule(*opened))
    {
        wait.reset();
        return ui::UiServices().Error(this, S(M::CaseNeedsConcreteModule));
    }
    MarkEditedGradients(opened->GradientThermique, *m_session.DimensionDB());
    ReplaceCurrentCase(std::move(opened));
    ShowOpenedCase();
    wait.reset();
    // Everything the structure form's Compute would refuse for a row the database lacks, in one box.
    const TMissingRows missing =
        MissingCaseRows(*m_currentCase, *m_session.DimensionDB(), OtherLanguageDesignDatabase());
    if (!missing.Empty())
        ui::UiServices().Warning(this, ToQString(MissingRowsText(missing, MissingRowsWords(s))));
}

TNumberWords TMainform::NumberWords() const
{
    std::vector<std::string> texts;
    for (int k = 0; k < static_cast<int>(TNumberWords::kCount); ++k)
        texts.push_back(m_session.Sentences()->GetSentence(windowtexts::kNumberWordsFirstSentence + k));
    return TNumberWords::FromTexts(texts, 0);
}

void TMainform::ShowOpenedCase()
{
    SetCaption();
    m_design.ShowOpenedCase(*m_currentCase, m_configuration->DisplayConcrete());
    ShowDesignState();
}

void TMainform::mnuModifierClick()
{
    std::string name = m_currentCase->CaseName();
    if (!AskCaseName(M::RenameCaseCaption, M::RenameCasePrompt, name))
        return;
    m_currentCase->SetCaseName(name);
    SetCaption();
}

void TMainform::mnuEnregistrerClick()
{
    SaveCurrentCase(std::nullopt);
}

void TMainform::mnuEnregistrerSousClick()
{
    SaveCurrentCaseAs();
}

bool TMainform::SaveCase(const std::filesystem::path& path, TMainformSentence failure,
                         std::optional<TCaseFileContent> made)
{
    std::optional<ui::WaitCursor> wait(std::in_place);
    const TCaseFileContent content = made ? std::move(*made) : CurrentCaseContent();
    const int result = SaveCaseWithCompanion(*m_currentCase, path, content);
    wait.reset();
    const TSentences s = [this](M sentence) { return Sentence(sentence); };
    const std::string reason = result == -1
                                   ? WriteFaultText(m_currentCase->LastWriteFault(), SentencesOf(m_session),
                                                    NumberWords(), UserDecimalSeparator(), m_mixesUnreadable)
                                   : "";
    if (!ReportSave(this, result, failure, path, s, reason))
        return false;
    m_savedCaseContent = content.Bytes;
    TellBackCalculationNotSaved();
    return true;
}

bool TMainform::SaveCurrentCase(std::optional<TCaseFileContent> made)
{
    const TCasCls& cas = *m_currentCase;
    // A case that has no file yet, or only a folder, is saved under a name the user chooses.
    if (cas.FileFolder.empty() || cas.FileName.empty())
        return SaveCurrentCaseAs();
    const std::filesystem::path path = std::filesystem::path(cas.FileFolder) / cas.FileName;
    if (std::filesystem::exists(path) &&
        ui::UiServices().AskYesNo(this, S(M::ReplaceFilePrefix) + ToQString(cas.FileName) +
                                            S(M::ReplaceFileQuestion)) != platform::Answer::Yes)
        return false;
    if (!SaveCase(path, M::SaveError, std::move(made)))
        return false;
    m_design.CaseSaved();
    ShowDesignState();
    return true;
}

bool TMainform::SaveCurrentCaseAs()
{
    const std::filesystem::path proposed =
        CasesFolder() / (m_currentCase->CaseName() + "." + std::string(kCaseExtension));
    const QString chosen = ui::UiServices().SaveFile(this, S(M::SaveAsCaption), ToQString(proposed.string()),
                                                     WindowsFilterToQt(S(M::SaveAsFilter)),
                                                     ToQString(std::string(kCaseExtension)));
    if (chosen.isEmpty())
        return false;
    const std::filesystem::path path = ToStdString(chosen);
    // The file holds the name it is saved under; when nothing was written the case keeps its own, as its
    // caption and file do.
    const std::string previousName = m_currentCase->CaseName();
    m_currentCase->SetCaseName(path.stem().string());
    if (!SaveCase(path, M::SaveAsError, std::nullopt))
    {
        m_currentCase->SetCaseName(previousName);
        return false;
    }
    SetCaption();
    m_currentCase->FileFolder = path.parent_path().string();
    m_currentCase->FileName = path.filename().string();
    m_design.CaseSaved();
    ShowDesignState();
    return true;
}
