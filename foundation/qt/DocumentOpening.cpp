#include "foundation/qt/DocumentOpening.h"

#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"

#include <QUrl>
#include <array>

namespace ui
{
namespace
{

// These lines name a path and a command, which no sentence of the table does: they are the program's own,
// in its two languages.
const std::array<const char*, 2> kHowToOpen = {
    "Aucun programme de cet ordinateur n'est choisi pour ouvrir ce type de document.\n"
    "Le fichier se trouve ici :\n%1\n"
    "Ouvrez-le dans un navigateur web (Fichier > Ouvrir) ou installez un lecteur de documents PDF "
    "(par exemple : sudo apt install evince), puis choisissez à nouveau la commande.",
    "No program on this computer is set to open this type of document.\n"
    "The file is here:\n%1\n"
    "Open it in a web browser (File > Open) or install a PDF reader "
    "(for example: sudo apt install evince), then choose the command again.",
};

} // namespace

QString HowToOpenDocument(const std::filesystem::path& document, std::uint8_t language)
{
    const QString text = QString::fromUtf8(kHowToOpen.at(language == 1 ? 1 : 0));
    return text.arg(ToQString(std::filesystem::absolute(document).string()));
}

bool OpenDocument(QWidget* parent, const std::filesystem::path& document, const TDocumentRefusals& refusals,
                  std::uint8_t language)
{
    // A missing document is refused even where the desktop would start a viewer that then complains.
    if (!std::filesystem::exists(document))
    {
        UiServices().Info(parent, refusals.missing);
        return false;
    }
    // Without a program for the type, the desktop's opener starts, finds nothing and says nothing.
    const QString file = ToQString(document.string());
    if (!UiServices().CanShowDocument(file) || !UiServices().OpenUrl(QUrl::fromLocalFile(file)))
    {
        UiServices().Info(parent, refusals.notOpened + QStringLiteral("\n\n") +
                                      HowToOpenDocument(document, language));
        return false;
    }
    return true;
}

} // namespace ui
