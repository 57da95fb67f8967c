#include "editors/qt/HelpIcon.h"

#include "foundation/qt/QtText.h"

#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QStyle>

QLabel* NewHelpIcon(TLanguageForm* form, const char* objectName, const TApplicationCls* application,
                    std::size_t hint)
{
    QLabel* icon = form->NewLabel(objectName);
    QIcon picture;
    if (application != nullptr)
        picture = QIcon(ToQString((application->ImagesFolder() / "Help.ico").string()));
    if (picture.isNull() || picture.availableSizes().isEmpty())
        picture = form->style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    const int size = form->fontMetrics().height();
    icon->setPixmap(picture.pixmap(size, size));
    form->OnApplyMessages(
        [form, icon = QPointer<QLabel>(icon), hint]
        {
            if (icon)
                icon->setToolTip(HintText(form->Message(hint)));
        });
    return icon;
}
