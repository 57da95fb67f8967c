#include "backcalc/ui/BackCalculatedModuli.h"

#include "foundation/NumberFormat.h"
#include "foundation/qt/QtText.h"

#include <QComboBox>
#include <QStyle>

namespace
{

// Marks an item offered with the warning.
constexpr int kUnsettledRole = Qt::UserRole + 1;

} // namespace

void OfferBackCalculatedModuli(QComboBox& list, const TBackCalculationCls& layers, const QString& warning)
{
    const bool unsettled = layers.IterationLimitReached;
    for (int i = 0; i < layers.Count(); ++i)
    {
        const QString modulus =
            ToQString(FormatFixed(layers.GetLayer(i).ComputedModulus, 0, UserDecimalSeparator()));
        if (!unsettled)
        {
            list.addItem(modulus);
            continue;
        }
        list.addItem(list.style()->standardIcon(QStyle::SP_MessageBoxWarning), modulus);
        list.setItemData(list.count() - 1, true, kUnsettledRole);
        list.setItemData(list.count() - 1, warning, Qt::ToolTipRole);
    }
}

void WordBackCalculatedWarning(QComboBox& list, const QString& warning)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.itemData(i, kUnsettledRole).toBool())
            list.setItemData(i, warning, Qt::ToolTipRole);
}
