#include "simplified/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>

QSize WithinScreen(QSize size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? size.boundedTo(screen->availableGeometry().size()) : size;
}
