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

void TTypedNumberGuard::Guard(QLineEdit* field, TTypedKind kind, std::vector<const QWidget*> captions,
                              std::function<std::string()> place)
{
    m_fields.insert_or_assign(
        field, TGuarded{TTypedNumber(kind, field->text().toStdString(), UserDecimalSeparator()),
                        std::move(captions), std::move(place)});
    const auto accept = [this, field]
    {
        if (const auto guarded = m_fields.find(field); guarded != m_fields.end())
            guarded->second.number.Accept(field->text().toStdString(), UserDecimalSeparator());
    };
    // A text set by the form leaves the field unmodified; one typed is accepted only once the engineer
    // leaves it, the texts on the way being no number he chose.
    QObject::connect(field, &QLineEdit::textChanged, &m_form,
                     [field, accept]
                     {
                         if (!field->isModified())
                             accept();
                     });
    QObject::connect(field, &QLineEdit::editingFinished, &m_form, accept);
}

void TTypedNumberGuard::GuardBound(const char* objectName, const TTypedCheck& check,
                                   const std::function<QWidget*(const char*)>& control,
                                   const std::function<std::string(std::size_t)>& words)
{
    auto* field = qobject_cast<QLineEdit*>(control(objectName));
    if (field == nullptr)
        throw std::logic_error(std::string("A typed number is bound to ") + objectName +
                               ", which is no text field.");
    std::vector<const QWidget*> captions;
    for (const char* caption : check.captions)
        if (caption != nullptr)
            captions.push_back(control(caption));
    std::function<std::string()> place;
    if (check.place != 0)
        place = [words, entry = check.place] { return words(entry); };
    Guard(field, *check.kind, std::move(captions), std::move(place));
}

std::string TTypedNumberGuard::Caption(const TGuarded& entry)
{
    std::vector<std::string> captions;
    if (entry.place)
        captions.push_back(entry.place());
    for (const QWidget* control : entry.captions)
        captions.push_back(CaptionText(control));
    return FieldCaption(captions);
}

bool TTypedNumberGuard::Check(QLineEdit* field)
{
    const auto guarded = m_fields.find(field);
    if (guarded == m_fields.end())
        throw std::logic_error("A typed-number field is checked without being guarded.");
    TGuarded& entry = guarded->second;
    const std::optional<std::string> refusal =
        entry.number.Change(field->text().toStdString(), Caption(entry), m_words(), UserDecimalSeparator());
    if (!refusal)
        return true;
    ui::UiServices().Error(&m_form, QString::fromStdString(*refusal));
    field->setText(QString::fromStdString(entry.number.LastAccepted()));
    return false;
}
