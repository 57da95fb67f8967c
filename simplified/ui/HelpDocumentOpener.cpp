#include "simplified/ui/HelpDocumentOpener.h"

#include "foundation/qt/DocumentOpening.h"
#include "foundation/qt/QtText.h"
#include "simplified/HelpDocuments.h"

void OpenSimplifiedHelpDocument(QWidget* parent, const std::filesystem::path& document, std::uint8_t language)
{
    ui::OpenDocument(parent, document,
                     {ToQString(MissingHelpDocumentText(document)), ToQString(HelpDocumentNotOpenedText())},
                     language);
}
