#include "simplified/ui/HelpDocumentOpener.h"

#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "simplified/HelpDocuments.h"

#include <QUrl>

void OpenSimplifiedHelpDocument(QWidget* parent, const std::filesystem::path& document)
{
    if (!std::filesystem::exists(document))
    {
        ui::UiServices().Info(parent, ToQString(MissingHelpDocumentText(document)));
        return;
    }
    if (!ui::UiServices().OpenUrl(QUrl::fromLocalFile(ToQString(document.string()))))
        ui::UiServices().Info(parent, ToQString(HelpDocumentNotOpenedText()));
}
