#include "foundation/qt/HintDelays.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QWidget>

namespace ui
{
namespace
{

class THintShowDelay : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return kHintShowDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Qt has no application-wide hiding delay: a widget about to show its hint gets it, unless it has its
// own.
class THintHideDelay : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip)
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget != nullptr && widget->toolTipDuration() < 0)
                widget->setToolTipDuration(kHintHideDelayMs);
        return false;
    }
};

} // namespace

void ApplyHintDelays(QApplication& application)
{
    QApplication::setStyle(new THintShowDelay);
    application.installEventFilter(new THintHideDelay(&application));
}

} // namespace ui
