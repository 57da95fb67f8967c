#include "foundation/qt/NumberField.h"

#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"
#include "foundation/qt/QtText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace
{

// The label in front of a number or the unit behind it; none when the window gives it no text or name.
QLabel* NewTextLabel(TLanguageForm& form, const char* objectName, const TFormText& text)
{
    if (!text.IsSet() && objectName == nullptr)
        return nullptr;
    QLabel* label = form.NewLabel(objectName != nullptr ? objectName : "", text);
    return label;
}

// Every number of every window equally wide: room for a dozen digits in the control's font.
void SizeForNumbers(QWidget& control)
{
    control.setFixedWidth(QFontMetrics(control.font()).horizontalAdvance(QStringLiteral("0000000000000")));
}

} // namespace

TNumberFieldSpec& TNumberFieldSpec::Caption(TFormText text, const char* labelName)
{
    m_caption = std::move(text);
    m_labelName = labelName;
    return *this;
}

TNumberFieldSpec& TNumberFieldSpec::Unit(TFormText text)
{
    m_unit = std::move(text);
    return *this;
}

TNumberFieldSpec& TNumberFieldSpec::Name(TFormText text)
{
    m_name = std::move(text);
    return *this;
}

TNumberFieldSpec& TNumberFieldSpec::NotANumber(TFormText text)
{
    m_notANumber = std::move(text);
    return *this;
}

TNumberFieldSpec& TNumberFieldSpec::Empty(TFormText text)
{
    m_empty = std::move(text);
    return *this;
}

TNumberFieldSpec& TNumberFieldSpec::Within(TNumberBounds limits, TFormText refusal)
{
    m_bounds.push_back({std::move(limits), std::move(refusal)});
    return *this;
}

TNumberFieldSpec& TNumberFieldSpec::LimitDigits(int digits)
{
    m_limitDigits = digits;
    return *this;
}

TNumberDisplaySpec& TNumberDisplaySpec::Caption(TFormText text, const char* labelName)
{
    m_caption = std::move(text);
    m_labelName = labelName;
    return *this;
}

TNumberDisplaySpec& TNumberDisplaySpec::Unit(TFormText text)
{
    m_unit = std::move(text);
    return *this;
}

TNumberField::TNumberField(TLanguageForm* form, const char* objectName, TNumberFieldSpec spec)
    : m_form(*form)
    , m_spec(std::move(spec))
    , m_label(NewTextLabel(m_form, m_spec.m_labelName, m_spec.m_caption))
    , m_field(new QLineEdit(form))
    , m_unit(NewTextLabel(m_form, nullptr, m_spec.m_unit))
{
    m_field->setObjectName(QString::fromLatin1(objectName));
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SizeForNumbers(*m_field);
    if (m_label != nullptr)
        m_label->setBuddy(m_field);
}

TNumberRule TNumberField::Rule() const
{
    TNumberRule rule{m_spec.m_kind,
                     m_spec.m_digits,
                     m_spec.m_limitDigits,
                     {},
                     (m_spec.m_name.IsSet() ? m_spec.m_name : m_spec.m_caption).In(m_form),
                     m_spec.m_notANumber.In(m_form),
                     m_spec.m_empty.In(m_form)};
    for (const auto& bounds : m_spec.m_bounds)
        rule.Bounds.push_back(bounds.Limits.RefusedWith(bounds.Refusal.In(m_form)));
    // A caption such as "Module (N/mm²) :" names the field without its colon.
    if (!m_spec.m_name.IsSet())
    {
        std::string& name = rule.Name;
        while (!name.empty() && (name.back() == ' ' || name.back() == ':'))
            name.pop_back();
    }
    return rule;
}

void TNumberField::Load(double value)
{
    m_field->setText(ToQString(m_entry.Load(value, Rule(), UserDecimalSeparator())));
}

void TNumberField::Clear()
{
    m_entry.Clear();
    m_field->clear();
}

TNumberCheck TNumberField::Check() const
{
    return m_entry.Store(ToStdString(m_field->text()), Rule(), m_form.NumberWords(), UserDecimalSeparator());
}

bool TNumberField::Read(double& value) const
{
    const TNumberCheck check = Check();
    if (!check.Taken())
        return m_form.Refuse(m_field, check.Refusal);
    value = check.Value;
    return true;
}

bool TNumberField::Read(std::int32_t& value) const
{
    double read = 0.0;
    if (!Read(read))
        return false;
    // A whole-number field reads whole numbers; a value loaded unchanged was one already.
    value = TRegionalSettings::RoundHalfUp(read);
    return true;
}

TNumberDisplay::TNumberDisplay(TLanguageForm* form, const char* objectName, TNumberDisplaySpec spec)
    : m_spec(std::move(spec))
    , m_label(NewTextLabel(*form, m_spec.m_labelName, m_spec.m_caption))
    , m_value(new QLabel(form))
    , m_unit(NewTextLabel(*form, nullptr, m_spec.m_unit))
{
    m_value->setObjectName(QString::fromLatin1(objectName));
    m_value->setFrameShape(QFrame::Panel);
    m_value->setFrameShadow(QFrame::Sunken);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SizeForNumbers(*m_value);
}

void TNumberDisplay::Show(double value)
{
    m_value->setText(ToQString(FormatFixed(value, m_spec.m_digits, UserDecimalSeparator())));
}

void TNumberDisplay::Clear()
{
    m_value->clear();
}
