#include "simplified/ui/ChoiceLists.h"

#include "foundation/qt/QtText.h"
#include "platform/StratovaError.h"

#include <cstring>

namespace simplifiedui
{

QString RowName(const char* prefix, int row)
{
    return QString::fromLatin1(prefix) + QString::number(row);
}

bool IsRowName(const QString& name, const char* prefix)
{
    const auto length = static_cast<qsizetype>(std::strlen(prefix));
    if (!name.startsWith(QString::fromLatin1(prefix)) || name.size() == length)
        return false;
    for (qsizetype i = length; i < name.size(); ++i)
        if (!name[i].isDigit())
            return false;
    return true;
}

QComboBox* NewChoice(QWidget* parent, const QString& name, int minimumWidth)
{
    auto* choice = new QComboBox(parent);
    choice->setObjectName(name);
    choice->setMinimumWidth(minimumWidth);
    choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return choice;
}

void FillChoice(QComboBox* choice, const TCtrlLinkList& terms)
{
    choice->clear();
    for (const TCtrlLinkItem& term : terms)
        choice->addItem(ToQString(term.Text), term.Link.Id);
}

void FillChoice(QComboBox* choice, const TLayerList& products)
{
    choice->clear();
    for (const TLayerListItem& product : products)
    {
        choice->addItem(ToQString(product.Text), product.Layer.Id);
        choice->setItemData(choice->count() - 1, product.Layer.IsKnownModuli != 0, kKnownModuliRole);
        choice->setItemData(choice->count() - 1, product.Layer.HasRheoData != 0, kModifiedBinderRole);
    }
}

void FillNumbers(QComboBox* choice, int first, int last)
{
    choice->clear();
    for (int n = first; n <= last; ++n)
        choice->addItem(QString::number(n));
}

void Select(QComboBox* choice, int index)
{
    if (index >= 0 && index < choice->count())
        choice->setCurrentIndex(index);
}

std::int32_t ChosenId(const QComboBox* choice, const std::string& nothingChosen)
{
    if (choice->currentIndex() < 0)
        throw platform::StratovaError(nothingChosen);
    return choice->currentData(kIdRole).toInt();
}

} // namespace simplifiedui
