#include "foundation/qt/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ui
{
namespace
{

std::unique_ptr<QTranslator>& InstalledTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool ApplyQtLanguage(std::uint8_t language)
{
    std::unique_ptr<QTranslator>& installed = InstalledTranslator();
    if (installed)
    {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language == 1)
        return true;
    auto french = std::make_unique<QTranslator>();
    if (!french->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(french.get());
    installed = std::move(french);
    return true;
}

} // namespace ui
