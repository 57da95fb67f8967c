#include "casemodel/pictures/SimplifiedStructureDrawing.h"

#include <QPainter>
#include <QPen>
#include <QString>

namespace
{

constexpr int kPenWidth = 2;
constexpr int kCaptionLeft = 5;
constexpr int kCaptionDrop = 4;

void DrawBands(const std::vector<TStructureBand>& bands, QImage& bitmap, const QFont& font)
{
    const int count = static_cast<int>(bands.size());
    bitmap = QImage(kStructureDrawingWidth, kStructureBandHeight * count, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    if (count == 0)
        return;
    QPainter painter(&bitmap);
    painter.setPen(QPen(Qt::black, kPenWidth, Qt::SolidLine));
    // The bitmap is white already; filling each band would paint over the bottom edge of the band above,
    // which the next band's top edge overlaps.
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font);
    for (int band = 1; band <= count; ++band)
    {
        const TStructureBand& content = bands[static_cast<std::size_t>(band - 1)];
        if (content.Blank)
            continue;
        const int top = StructureBandTop(band);
        // The pen is centred on the edges, so the frame's lines straddle the band's rows.
        painter.drawRect(QRectF(QPointF(1, top), QPointF(kStructureDrawingWidth, StructureBandBottom(band))));
        painter.drawText(QRect(kCaptionLeft, top + kCaptionDrop, kStructureDrawingWidth - kCaptionLeft,
                               kStructureBandHeight - kCaptionDrop),
                         Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(content.Caption));
    }
}

} // namespace

int StructureBandTop(int band)
{
    return band == 1 ? 1 : kStructureBandHeight * (band - 1) - kPenWidth / 2;
}

int StructureBandBottom(int band)
{
    return kStructureBandHeight * band;
}

void DrawExistingStructure(const TSimplifiedComputationCls& simplifiedCase, QImage& bitmap, const QFont& font)
{
    DrawBands(simplifiedCase.ExistingStructureBands(), bitmap, font);
}

void DrawMilledStructure(const TSimplifiedComputationCls& simplifiedCase, std::int32_t removedLayerCount,
                         std::int32_t lastLayerRemoval, std::int32_t remainingThickness, QImage& bitmap,
                         const QFont& font)
{
    DrawBands(simplifiedCase.MilledStructureBands(removedLayerCount, lastLayerRemoval, remainingThickness),
              bitmap, font);
}

void DrawCaseMilledStructure(const TSimplifiedComputationCls& simplifiedCase, QImage& bitmap,
                             const QFont& font)
{
    DrawBands(simplifiedCase.CaseMilledStructureBands(), bitmap, font);
}

void DrawResultStructure(const TSimplifiedComputationCls& simplifiedCase, QImage& bitmap, const QFont& font)
{
    DrawBands(simplifiedCase.ResultStructureBands(), bitmap, font);
}
