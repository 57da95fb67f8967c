#include "editors/qt/ReadOnlyField.h"

#include <QApplication>
#include <QLineEdit>

void ShowReadOnly(QLineEdit* field, bool readOnly)
{
    field->setReadOnly(readOnly);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base,
                     readOnly ? QColor(192, 192, 192) : QApplication::palette(field).color(QPalette::Base));
    field->setPalette(palette);
}
