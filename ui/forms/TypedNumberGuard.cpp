#include "ui/forms/TypedNumberGuard.h"

#include "foundation/NumberFormat.h"
#include "foundation/qt/UiServices.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace
{

// What the engineer reads on a caption control.
std::string CaptionText(const QWidget* control)
{
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().toStdString();
    return {};
}

} // namespace

TTypedNumberGuard::TTypedNumberGuard(QWidget& form, std::function<TTypedNumberWords()> words)
    : m_form(form)
    , m_words(std::move(words))
{
}

void TTypedNumberGuard::Guard(QLineEdit* field, TTypedKind kind, std::vector<const QWidget*> captions)
{
    m_fields.insert_or_assign(
        field, TGuarded{TTypedNumber(kind, field->text().toStdString(), UserDecimalSeparator()),
                        std::move(captions)});
    QObject::connect(field, &QLineEdit::textChanged, &m_form,
                     [this, field](const QString& text)
                     {
                         if (const auto guarded = m_fields.find(field); guarded != m_fields.end())
                             guarded->second.number.Shown(text.toStdString(), UserDecimalSeparator());
                     });
}

bool TTypedNumberGuard::Check(QLineEdit* field)
{
    const auto guarded = m_fields.find(field);
    if (guarded == m_fields.end())
        throw std::logic_error("A typed-number field is checked without being guarded.");
    TGuarded& entry = guarded->second;
    std::vector<std::string> captions;
    for (const QWidget* control : entry.captions)
        captions.push_back(CaptionText(control));
    const std::optional<std::string> refusal = entry.number.Change(
        field->text().toStdString(), FieldCaption(captions), m_words(), UserDecimalSeparator());
    if (!refusal)
        return true;
    ui::UiServices().Error(&m_form, QString::fromStdString(*refusal));
    field->setText(QString::fromStdString(entry.number.LastReadable()));
    return false;
}
