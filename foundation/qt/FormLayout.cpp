#include "foundation/qt/FormLayout.h"

#include "foundation/qt/NumberField.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TFormRows::TFormRows(QGridLayout* grid)
    : m_grid(grid)
{
    // Labels take the spare width, so that the fields of every block line up on the right.
    m_grid->setColumnStretch(0, 1);
}

TFormRows& TFormRows::Row(const TNumberField& field)
{
    return Row(field.Label(), field.Field(), field.UnitLabel());
}

TFormRows& TFormRows::Row(const TNumberDisplay& display)
{
    return Row(display.Label(), display.Value(), display.UnitLabel());
}

TFormRows& TFormRows::Row(QWidget* label, QWidget* field, QWidget* unit)
{
    int column = 0;
    for (QWidget* control : {label, field, unit})
    {
        if (control != nullptr)
            m_grid->addWidget(control, m_row, column);
        ++column;
    }
    ++m_row;
    return *this;
}

TFormRows& TFormRows::Wide(QWidget* control)
{
    m_grid->addWidget(control, m_row++, 0, 1, 3);
    return *this;
}

TFormLayout::TFormLayout(TLanguageForm* window)
    : m_window(*window)
    , m_layout(new QVBoxLayout(window))
{
    // The window is never smaller than its texts need.
    m_layout->setSizeConstraint(QLayout::SetMinimumSize);
}

TFormRows TFormLayout::Rows()
{
    auto* grid = new QGridLayout;
    m_layout->addLayout(grid);
    return TFormRows(grid);
}

TFormRows TFormLayout::Group(const char* objectName, TFormText title)
{
    auto* box = new QGroupBox(&m_window);
    box->setObjectName(QString::fromLatin1(objectName));
    if (title.IsSet())
        m_window.BindText(box, std::move(title));
    m_layout->addWidget(box);
    return TFormRows(new QGridLayout(box));
}

void TFormLayout::Buttons(std::initializer_list<QWidget*> controls)
{
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls)
    {
        if (control != nullptr)
            row->addWidget(control);
        else
            row->addStretch(1);
    }
    m_layout->addLayout(row);
}

void TFormLayout::Add(QWidget* control)
{
    m_layout->addWidget(control);
}

void TFormLayout::KeepSize(QSize size)
{
    m_layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    m_window.setFixedSize(size);
}
