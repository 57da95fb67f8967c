// The design window's commands that open the editors of subsystem 6: the traffic input of the case and
// the reference data editors of the Data menu.
#include "casemodel/untCas.h"
#include "editors/qt/AdherenceData.h"
#include "editors/qt/MaterialsData.h"
#include "editors/qt/Parametres.h"
#include "editors/qt/Trafic.h"
#include "editors/qt/TraficData.h"
#include "foundation/qt/UiServices.h"
#include "ui/Main.h"
#include "ui/startup/SentenceTexts.h"

namespace
{

// Gives the window its texts in the current language and applies them.
void ApplyTexts(TLanguageForm& window, const TLanguageMessages& texts, const TLanguagesMgrCls& sentences)
{
    window.SetMessages(texts);
    window.SetLanguage(sentences.Language());
    window.ApplyMessages();
}

} // namespace

void TMainform::OpenTraffic(int mode, TMainformSentence caption)
{
    TfrmTrafic window(m_session.Application(), mode, m_currentCase->StructType(), m_currentCase->Trafic,
                      *m_session.DimensionDB(), *m_session.Parametres(), this);
    // The caption says which traffic the command enters.
    TLanguageMessages texts = SentenceTexts(*m_session.Sentences(), "TfrmTrafic");
    texts.at(TfrmTrafic::kCaption) = Sentence(caption);
    ApplyTexts(window, texts, *m_session.Sentences());
    const bool accepted = window.exec() == TfrmTrafic::kAccepted;
    m_design.TrafficEntered(*m_currentCase, accepted);
    ShowDesignState();
}

void TMainform::mnuDefaultSimpleHistoClick()
{
    OpenTraffic(1, TMainformSentence::TrafficCaptionDefaultSimpleHistogram);
}

void TMainform::mnuDetSimpleHistoClick()
{
    OpenTraffic(2, TMainformSentence::TrafficCaptionDetailedSimpleHistogram);
}

void TMainform::mnuWIMHistoClick()
{
    OpenTraffic(3, TMainformSentence::TrafficCaptionWeighInMotionHistogram);
}

void TMainform::mnuDBTraficClick()
{
    TfrmTraficData window(m_session.Application(), m_configuration->AdministratorMode(),
                          *m_session.DimensionDB(), m_defaultDimensionDB.get(), *m_session.Parametres(),
                          this);
    ApplyTexts(window, SentenceTexts(*m_session.Sentences(), "TfrmTraficData"), *m_session.Sentences());
    window.exec();
}

void TMainform::mnuDBFrictionClick()
{
    TfrmAdherence window(m_configuration->AdministratorMode(), this, *m_session.DimensionDB(),
                         m_defaultDimensionDB.get());
    ApplyTexts(window, SentenceTexts(*m_session.Sentences(), "TfrmAdherence"), *m_session.Sentences());
    window.exec();
}

void TMainform::mnuParametresClick()
{
    TfrmParametres window(m_configuration->AdministratorMode(), *m_session.DimensionDB(),
                          m_defaultDimensionDB.get(), this);
    ApplyTexts(window, SentenceTexts(*m_session.Sentences(), "TfrmParametres"), *m_session.Sentences());
    if (window.exec() != TfrmParametres::kSaved)
        return;
    // The parameters changed: the design goes on only with the ones now stored.
    const int reloaded = m_session.ReloadParametres();
    if (reloaded == 0)
        return;
    ui::UiServices().Error(this, S(reloaded == -2 ? TMainformSentence::ParametersUnreadable
                                                  : TMainformSentence::ParametersReloadFailed));
    close();
}

void TMainform::mnuDBMateriauxClick()
{
    // The structure forms read the materials each time they open, so what is saved here is offered at once.
    TMaterialsDataform window(m_configuration->AdministratorMode(), *m_session.Parametres(),
                              *m_session.DimensionDB(), m_defaultDimensionDB.get(), this);
    ApplyTexts(window, SentenceTexts(*m_session.Sentences(), "TMaterialsDataform"), *m_session.Sentences());
    window.exec();
}
