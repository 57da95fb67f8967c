#include "simplified/ui/SimplifiedMethod.h"

#include "casemodel/untParametres.h"
#include "foundation/ApplicationCls.h"

void RunSimplifiedMethod(QWidget* owner, const TSimplifiedWindowServices& services,
                         const TSimplifiedMethodArgs& args)
{
    TSimplifiedComputationDBCls catalogue;
    // The texts first, so that a catalogue that does not read is reported in the engineer's language.
    catalogue.SetMessages(args.catalogueTexts);
    catalogue.ApplyMessages();
    catalogue.LoadFromFile(args.catalogue);
    catalogue.SetLanguage(args.language);
    TSimplifiedComputationCls simplifiedCase(services.parameters.GetValue(65));
    TPictureWithDataList photos;

    const std::filesystem::path helpFolder =
        services.application.FolderUnderRoot(kHelpFolder) / args.languageFolder;
    {
        TSimplifiedComputationConfFrm confirmation(owner, helpFolder, photos, simplifiedCase, catalogue,
                                                   args.photoManager);
        confirmation.SetLanguageFolder(args.languageFolder);
        confirmation.SetMessages(args.confirmationTexts);
        confirmation.SetLanguage(args.language);
        confirmation.ApplyMessages();
        confirmation.SetUnavailableText(args.unavailableText);
        if (confirmation.exec() != QDialog::Accepted)
            return;
    }
    TSimplifiedComputationFrm window(owner, services, photos, simplifiedCase, catalogue);
    window.SetLanguageFolder(args.languageFolder);
    window.SetMessages(args.windowTexts);
    window.SetLanguage(args.language);
    window.ApplyMessages();
    window.exec();
}
