#include "editors/qt/RegionalMapPicture.h"

#include "foundation/qt/QtText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>

namespace
{

// Frost-index classes (°C·days) from mild to harsh: the lower bound of each and its tint.
struct TFrostClass
{
    double from;
    const char* range;
    QColor tint;
};
const std::array<TFrostClass, 4> kFrostClasses = {{
    {0.0, "< 100", QColor(244, 232, 196)},
    {100.0, "100 - 149", QColor(208, 228, 184)},
    {150.0, "150 - 199", QColor(186, 213, 236)},
    {200.0, ">= 200", QColor(160, 178, 222)},
}};
const QColor kOutside(226, 226, 222);
const QColor kOutsideHatch(196, 196, 190);
const QColor kBorder(90, 90, 90);
const QColor kText(30, 30, 30);
// The legend lies over the zones without locality in the south-west corner.
const QRect kLegendBox(6, 233, 282, 97);

QColor TintOf(double frostIndex)
{
    QColor tint = kFrostClasses.front().tint;
    for (const TFrostClass& c : kFrostClasses)
        if (frostIndex >= c.from)
            tint = c.tint;
    return tint;
}

const TVille* Locality(const std::vector<TVille>& localities, std::int32_t id)
{
    const auto found =
        std::find_if(localities.begin(), localities.end(), [id](const TVille& v) { return v.VilleId == id; });
    return found == localities.end() ? nullptr : &*found;
}

QRect ZoneRect(const TCityRect& r)
{
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

void Hatch(QPainter& p, const QRect& zone)
{
    p.fillRect(zone, kOutside);
    p.save();
    p.setClipRect(zone);
    p.setPen(QPen(kOutsideHatch, 1));
    for (int x = zone.left() - zone.height(); x < zone.right(); x += 7)
        p.drawLine(x, zone.bottom(), x + zone.height(), zone.top());
    p.restore();
}

// The name in the zone: wrapped on the words, in the largest font from 9 to 7 pixels that fits, turned
// upright in a zone too narrow for its words, and at 6 pixels only when nothing larger fits.
void Label(QPainter& p, const QRect& zone, const QString& name)
{
    const QRect inner = zone.adjusted(2, 2, -2, -2);
    const std::pair<bool, int> tries[] = {{false, 9}, {false, 8}, {false, 7}, {true, 9},
                                          {true, 8},  {true, 7},  {false, 6}, {true, 6}};
    for (const auto& [upright, size] : tries)
    {
        QFont font = p.font();
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        const QRect room =
            upright ? QRect(0, 0, inner.height(), inner.width()) : QRect(0, 0, inner.width(), inner.height());
        const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, name);
        if (needed.width() > room.width() || needed.height() > room.height())
            continue;
        p.save();
        p.setFont(font);
        p.setPen(kText);
        if (upright)
        {
            p.translate(inner.left(), inner.bottom() + 1);
            p.rotate(-90);
        }
        else
            p.translate(inner.topLeft());
        p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, name);
        p.restore();
        return;
    }
}

void Legend(QPainter& p, const TMapLegend& legend)
{
    p.setPen(QPen(kBorder, 1));
    p.setBrush(QColor(252, 252, 248));
    p.drawRect(kLegendBox);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kText);
    p.drawText(QRect(kLegendBox.left() + 8, kLegendBox.top() + 5, kLegendBox.width() - 16, 16),
               Qt::AlignLeft | Qt::AlignVCenter, ToQString(legend.FrostIndexTitle));
    font.setBold(false);
    font.setPixelSize(10);
    p.setFont(font);
    const auto swatch = [&p](int x, int y, const QString& text, const QColor& tint, bool hatched)
    {
        const QRect box(x, y, 22, 13);
        if (hatched)
            Hatch(p, box);
        else
            p.fillRect(box, tint);
        p.setPen(QPen(kBorder, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        p.setPen(kText);
        p.drawText(QRect(x + 28, y - 1, 110, 15), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    for (std::size_t i = 0; i < kFrostClasses.size(); ++i)
        swatch(kLegendBox.left() + 10 + static_cast<int>(i % 2) * 138,
               kLegendBox.top() + 27 + static_cast<int>(i / 2) * 20,
               QString::fromLatin1(kFrostClasses[i].range), kFrostClasses[i].tint, false);
    swatch(kLegendBox.left() + 10, kLegendBox.top() + 71, ToQString(legend.Outside), kOutside, true);
}

} // namespace

QImage DrawRegionalMap(const TCityAreasCls& areas, const std::vector<TVille>& localities,
                       const TMapLegend& legend)
{
    QImage picture(kRegionalMapWidth, kRegionalMapHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const TCityAreaCls& area : areas.All())
    {
        const QRect zone = ZoneRect(area.Area);
        const TVille* locality = area.CityId > 0 ? Locality(localities, area.CityId) : nullptr;
        if (locality == nullptr)
            Hatch(p, zone);
        else
            p.fillRect(zone, TintOf(locality->IndiceGel));
    }
    // The borders after the fills, so that every zone keeps its whole outline.
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    for (const TCityAreaCls& area : areas.All())
        p.drawRect(ZoneRect(area.Area));
    for (const TCityAreaCls& area : areas.All())
        if (const TVille* locality = area.CityId > 0 ? Locality(localities, area.CityId) : nullptr)
            Label(p, ZoneRect(area.Area), ToQString(locality->Nom));
    Legend(p, legend);
    return picture;
}
