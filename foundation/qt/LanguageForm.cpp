#include "foundation/qt/LanguageForm.h"

#include "foundation/qt/QtText.h"
#include "foundation/qt/ScreenFit.h"
#include "foundation/qt/UiServices.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <memory>

TFormText TFormText::Fixed(std::string text)
{
    TFormText fixed;
    fixed.m_fixed = std::move(text);
    return fixed;
}

TFormText TFormText::Filled(std::size_t format, std::size_t argument)
{
    TFormText filled(format);
    filled.m_argument = argument;
    return filled;
}

std::string TFormText::In(const TLanguageObject& window) const
{
    if (!m_entry)
        return m_fixed.value_or(std::string());
    std::string text = window.Message(*m_entry);
    if (m_argument)
        if (const std::size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, window.Message(*m_argument));
    return text;
}

TLanguageForm::TLanguageForm(QWidget* owner, TLanguageMessages defaults)
    : QDialog(owner)
    , TLanguageObject(std::move(defaults))
{
}

void TLanguageForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::FitOnScreen(*this);
}

void TLanguageForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        ui::FitOnScreen(*this);
}

void TLanguageForm::ApplyMessages()
{
    for (const auto& apply : m_textAppliers)
        apply();
}

void TLanguageForm::OnApplyMessages(std::function<void()> apply)
{
    m_textAppliers.push_back(std::move(apply));
}

TNumberWords TLanguageForm::NumberWords() const
{
    return m_numberWords ? TNumberWords::FromTexts(Messages(), *m_numberWords) : TNumberWords();
}

namespace
{
void FocusForCorrection(QWidget* control)
{
    if (control == nullptr)
        return;
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}
} // namespace

bool TLanguageForm::Refuse(QWidget* control, const std::string& text)
{
    ui::UiServices().Error(this, ToQString(text));
    FocusForCorrection(control);
    return false;
}

void TLanguageForm::WarnAndFocus(QWidget* control, const std::string& text)
{
    ui::UiServices().Warning(this, ToQString(text));
    FocusForCorrection(control);
}

void TLanguageForm::BindText(QLabel* label, TFormText text)
{
    OnApplyMessages(
        [this, control = QPointer<QLabel>(label), text]
        {
            if (control)
                control->setText(ToQString(text.In(*this)));
        });
}

void TLanguageForm::BindText(QAbstractButton* button, TFormText text)
{
    OnApplyMessages(
        [this, control = QPointer<QAbstractButton>(button), text]
        {
            if (control)
                control->setText(ToQString(text.In(*this)));
        });
}

void TLanguageForm::BindText(QGroupBox* box, TFormText text)
{
    OnApplyMessages(
        [this, control = QPointer<QGroupBox>(box), text]
        {
            if (control)
                control->setTitle(ToQString(text.In(*this)));
        });
}

void TLanguageForm::BindCaption(TFormText text)
{
    OnApplyMessages([this, text] { setWindowTitle(ToQString(text.In(*this))); });
}

QLabel* TLanguageForm::NewLabel(const char* objectName, TFormText text)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(objectName));
    if (text.IsSet())
        BindText(label, std::move(text));
    return label;
}

QPushButton* TLanguageForm::NewButton(const char* objectName, TFormText text)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(objectName));
    if (text.IsSet())
        BindText(button, std::move(text));
    return button;
}

TLanguageImage::TLanguageImage(QWidget* parent, TLanguageMessages defaults)
    : QLabel(parent)
    , TLanguageObject(std::move(defaults))
{
}

std::array<QAction*, 2> FillLanguageMenu(QMenu& parent, const TLanguagesMgrCls& sentences)
{
    // Both items are built before either joins the menu, so a failure leaves the menu as it was.
    std::array<std::unique_ptr<QAction>, 2> built;
    const auto items = sentences.LanguageMenuItems();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        built[i] = std::make_unique<QAction>(ToQString(items[i].Caption));
        built[i]->setObjectName(ToQString(items[i].Name));
        built[i]->setData(items[i].Tag);
    }
    QAction* before = parent.actions().value(0, nullptr);
    std::array<QAction*, 2> inserted{};
    for (std::size_t i = 0; i < built.size(); ++i)
    {
        inserted[i] = built[i].release();
        inserted[i]->setParent(&parent);
        parent.insertAction(before, inserted[i]);
    }
    return inserted;
}
