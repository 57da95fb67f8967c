// Administrator mode of the design window: log in, log out, what the mode shows, and the database access.
#include "foundation/AboutTexts.h"
#include "foundation/md5Cls.h"
#include "foundation/qt/AcquisitionDialog.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "ui/Main.h"
#include "ui/startup/AdministratorSettings.h"
#include "ui/startup/SentenceTexts.h"

#include <QAction>

void TMainform::ApplyAdministratorMode(bool on)
{
    m_design.SetAdministratorMode(on);
    ShowDesignState();
    SetStatusPanel(3, on ? S(TMainformSentence::AdministratorPanel) : QString());
}

void TMainform::mnuDBConnectionClick()
{
    TLanguageMessages texts = SentenceTexts(*m_session.Sentences(), "TfrmAcquisitionDialog");
    texts.at(TfrmAcquisitionDialog::kCaption) = Sentence(TMainformSentence::LogInCaption);
    texts.at(TfrmAcquisitionDialog::kTitle) = Sentence(TMainformSentence::LogInPrompt);
    std::string typed;
    if (ui::UiServices().AcquireText(this, texts, EntryMode::Password, typed) !=
        TfrmAcquisitionDialog::kConfirmed)
        return;
    // The password is compared by digest with the key source; a wrong one changes nothing and says nothing.
    const Tmd5Cls md5;
    if (Tmd5Cls::DigestsEqual(md5.DigestString(typed), md5.DigestString(m_primaryKeySource)))
    {
        WriteAdministratorSettings(m_session.Application()->FolderUnderRoot(kConfigFolder), typed,
                                   m_session.Machine(), *m_session.Sentences());
        m_configuration->SetAdministratorMode(true);
        m_configuration->SetDisplayConcrete(true);
    }
    ApplyAdministratorMode(m_configuration->AdministratorMode());
}

void TMainform::mnuDBDisconnectedClick()
{
    // The configuration is read into an object of its own and used only once it is complete: a failed
    // reading leaves the window in the mode and configuration it had.
    auto configuration = std::make_unique<TConfigINIFileCls>(0);
    configuration->LoadFromFile(m_session.Application()->FolderUnderRoot(kConfigFolder) / kConfigFileName);
    m_ownConfiguration = std::move(configuration);
    m_configuration = m_ownConfiguration.get();
    ApplyAdministratorMode(m_configuration->AdministratorMode());
}

void TMainform::mnuAccesToBDClick()
{
    const TApplicationCls& application = *m_session.Application();
    const std::filesystem::path database =
        m_session.DesignDatabasePath(m_session.Sentences()->LanguageFolder());
    const QString associated = ui::UiServices().FindAssociatedProgram(
        ToQString((application.DatabaseFolder() / kDatabaseMarkerFile).string()));
    bool started = false;
    if (!associated.isEmpty())
        // The program the desktop associates with databases gets the path only.
        started = ui::UiServices().OpenUrl(QUrl::fromLocalFile(ToQString(database.string())));
    else
    {
        if (ui::UiServices().AskYesNo(this, S(TMainformSentence::OpenWithTableViewer)) !=
            platform::Answer::Yes)
            return;
        // The viewer reads the password on its standard input ("-"), never from its command line.
        const std::string password = DeriveDatabasePassword(m_primaryKeySource);
        const std::filesystem::path viewer = application.FolderUnderRoot(kBinFolder) / kTableViewerProgram;
        started = std::filesystem::exists(viewer) &&
                  ui::UiServices().StartDetached(ToQString(viewer.string()),
                                                 {ToQString(database.string()), QStringLiteral("-")},
                                                 QByteArray::fromStdString(password + "\n"));
    }
    if (!started)
        ui::UiServices().Info(this, S(TMainformSentence::ViewerNotStarted));
}
