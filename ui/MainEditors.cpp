// The design window's commands that open the editors of subsystem 6: the traffic input of the case and
// the reference data editors of the Data menu.
#include "casemodel/untCas.h"
#include "editors/qt/Trafic.h"
#include "ui/Main.h"
#include "ui/startup/SentenceTexts.h"

void TMainform::OpenTraffic(int mode, TMainformSentence caption)
{
    TfrmTrafic window(m_session.Application(), mode, m_currentCase->StructType(), m_currentCase->Trafic,
                      *m_session.DimensionDB(), *m_session.Parametres(), this);
    TLanguageMessages texts = SentenceTexts(*m_session.Sentences(), "TfrmTrafic");
    texts.at(TfrmTrafic::kCaption) = Sentence(caption);
    window.SetMessages(texts);
    window.SetLanguage(m_session.Sentences()->Language());
    window.ApplyMessages();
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
