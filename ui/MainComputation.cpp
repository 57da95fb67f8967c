// The design window's computation command, and what it does for the structure form it opens: the form
// works on the current case, shows its structure in the overview and saves or opens case files through
// the window's File commands.
#include "casemodel/untCas.h"
#include "compute/ComputeTexts.h"
#include "foundation/AboutTexts.h"
#include "foundation/LanguagesMgrCls.h"
#include "foundation/qt/UiServices.h"
#include "foundation/untDimDB.h"
#include "ui/Main.h"
#include "ui/Matasp.h"
#include "ui/Matbet.h"
#include "ui/concrete/MatbetText.h"
#include "ui/startup/SentenceTexts.h"

void TMainform::OpenStructureForm()
{
    switch (m_currentCase->StructType())
    {
        case TStructureKind::SemiRigid:
        case TStructureKind::Flexible:
        {
            TMataspForm form(this, *this,
                             TMataspServices{.application = *m_session.Application(),
                                             .db = *m_session.DimensionDB(),
                                             .parameters = *m_session.Parametres(),
                                             .administrator = m_configuration->AdministratorMode(),
                                             .displayConcrete = m_configuration->DisplayConcrete(),
                                             .defaultDb = m_defaultDimensionDB.get(),
                                             .computeTexts = ComputeTextsIn(*m_session.Sentences(),
                                                                            *m_session.DimensionDB())});
            form.SetMessages(SentenceTexts(*m_session.Sentences(), "TMataspForm"));
            form.SetLanguage(m_session.Sentences()->Language());
            form.ApplyMessages();
            form.exec();
            break;
        }
        case TStructureKind::Rigid:
            OpenConcreteForm();
            break;
        default:
            break;
    }
}

// The caption of the concrete form tells a new design from a Westergaard strengthening.
void TMainform::OpenConcreteForm()
{
    using M = TMainformSentence;
    TMatbetForm form(
        this, *this,
        TMatbetServices{.application = *m_session.Application(),
                        .db = *m_session.DimensionDB(),
                        .parameters = *m_session.Parametres(),
                        .administrator = m_configuration->AdministratorMode(),
                        .defaultDb = m_defaultDimensionDB.get(),
                        .computeTexts = ComputeTextsIn(*m_session.Sentences(), *m_session.DimensionDB())});
    TLanguageMessages texts = SentenceTexts(*m_session.Sentences(), "TMatbetForm");
    const TReinforceKind kind = m_currentCase->ReinforceType;
    texts.at(matbet::kCaption) =
        Sentence(kind == TReinforceKind::NewPavement                ? M::ConcreteDesignCaption
                 : kind == TReinforceKind::WestergaardStrengthening ? M::WestergaardCaption
                                                                    : M::ConcreteFormCaption);
    form.SetMessages(texts);
    form.SetLanguage(m_session.Sentences()->Language());
    form.ApplyMessages();
    form.exec();
}

void TMainform::ShowStructureRows(std::optional<TDesignRowContent> row0, TDesignRowContent row3)
{
    m_design.ShowStructureRows(std::move(row0), std::move(row3));
    ShowDesignState();
}

void TMainform::ShowReinforcementChoice(TDesignChoice choice)
{
    m_design.ReinforcementSwitched(choice);
    ShowDesignState();
}

void TMainform::FileSave()
{
    mnuEnregistrerClick();
}

void TMainform::FileOpen()
{
    mnuOuvrirClick(true);
}

TDimensionDB* TMainform::OtherLanguageDesignDatabase()
{
    if (m_otherLanguageDimensionDB)
        return m_otherLanguageDimensionDB.get();
    const TLanguagesMgrCls& sentences = *m_session.Sentences();
    const std::vector<std::string>& columns = sentences.ColumnNames();
    // The columns after the identifier name the languages and their folders, language 0 first.
    const std::size_t otherColumn = sentences.Language() == 0 ? 2 : 1;
    if (otherColumn >= columns.size())
        return nullptr;
    const std::filesystem::path path = m_session.DesignDatabasePath(columns[otherColumn]);
    // Without that language installed, the names of its cases are simply not found.
    if (!std::filesystem::exists(path))
        return nullptr;
    auto db = std::make_unique<TDimensionDB>();
    if (db->Open(path, DeriveDatabasePassword(m_primaryKeySource)) != 0)
        return nullptr;
    m_otherLanguageDimensionDB = std::move(db);
    return m_otherLanguageDimensionDB.get();
}
