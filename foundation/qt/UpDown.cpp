#include "foundation/qt/UpDown.h"

#include "foundation/RegionalSettings.h"
#include "foundation/qt/GuardedSlot.h"
#include "platform/StratovaError.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

TUpDown::TUpDown(QLineEdit* associate, const char* objectName, QWidget* parent)
    : QWidget(parent)
    , m_associate(associate)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    setObjectName(QString::fromLatin1(objectName));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_up, m_down})
    {
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { ui::Guarded(window(), [this] { Step(+1); }); });
    connect(m_down, &QToolButton::clicked, this, [this] { ui::Guarded(window(), [this] { Step(-1); }); });
}

void TUpDown::SetLimits(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void TUpDown::SetPosition(int position)
{
    m_position = position;
    m_associate->setText(QString::number(position));
}

void TUpDown::Step(int direction)
{
    TRegionalSettings parser;
    int value = parser.StringToInteger(m_associate->text().toStdString());
    if (parser.ErrorCode() != TRegionalSettings::Code::Done)
        value = m_position;
    // A typed value outside the limits is the engineer's: a step never turns it into another one unasked.
    if (m_refusal && (value < m_minimum || value > m_maximum))
        throw platform::StratovaError(m_refusal());
    SetPosition(std::clamp(value + direction * m_increment, m_minimum, std::max(m_minimum, m_maximum)));
    if (m_onStep)
        m_onStep();
}
