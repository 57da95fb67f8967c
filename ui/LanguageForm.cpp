#include "ui/LanguageForm.h"

#include "ui/QtText.h"

#include <QAction>
#include <QMenu>
#include <memory>

TLanguageForm::TLanguageForm(QWidget* owner, TLanguageMessages defaults)
    : QDialog(owner)
    , TLanguageObject(std::move(defaults))
{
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
