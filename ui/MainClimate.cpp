// The design window's climate commands: the regional map, which gives the current case its climate, and
// the editors of the climates and of the thermal-gradient models in the design database.
#include "editors/qt/GradientThermiqueData.h"
#include "editors/qt/RegionalMap.h"
#include "editors/qt/ShowClimat.h"
#include "ui/Main.h"
#include "ui/startup/SentenceTexts.h"

void TMainform::mnuClimatClick()
{
    TLanguagesMgrCls& sentences = *m_session.Sentences();
    TRegionalMapForm map(m_session.Application()->Root(), this, m_configuration->AdministratorMode(),
                         *m_currentCase, *m_session.DimensionDB(), *m_session.Parametres());
    map.SetLanguageFolder(sentences.LanguageFolder());
    map.SetMessages(SentenceTexts(sentences, "TRegionalMapForm"));
    map.SetLanguage(sentences.Language());
    map.ApplyMessages();
    map.FormCreate();
    map.exec();
    m_design.ClimateEntered(*m_currentCase);
    ShowDesignState();
}

void TMainform::mnuDBClimatClick()
{
    TLanguagesMgrCls& sentences = *m_session.Sentences();
    TfrmShowClimat browser(m_configuration->AdministratorMode(), this, *m_session.DimensionDB(),
                           m_defaultDimensionDB.get(), m_session.Application()->FolderUnderRoot("files"));
    browser.SetMessages(SentenceTexts(sentences, "TfrmShowClimat"));
    browser.SetLanguage(sentences.Language());
    browser.ApplyMessages();
    browser.exec();
}

void TMainform::mnuGradientDataClick()
{
    TLanguagesMgrCls& sentences = *m_session.Sentences();
    TfrmGradientThermiqueData editor(m_session.Application()->Root(), this,
                                     m_configuration->AdministratorMode(), *m_session.DimensionDB(),
                                     m_defaultDimensionDB.get());
    editor.SetMessages(SentenceTexts(sentences, "TfrmGradientThermiqueData"));
    editor.SetLanguage(sentences.Language());
    editor.ApplyMessages();
    editor.exec();
}
