// stratova-logos: draws the program's icon and the three logos of the start form and the About box.
//
//   stratova-logos OUTPUT_FOLDER
//
// The folder receives "logo_Stratova.ico" (the windows' icon), "logo_Stratova.jpg" (the program's logo),
// "logo_owner.jpg" (the commissioning road administration, Brelvan) and "logo_partner.jpg" (the partner
// federation, Cendrix). The names are those the About box credits; the pictures hold no other words, so one
// set serves every language.
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <array>
#include <cstdio>
#include <string>

namespace
{

const QColor kInk(31, 58, 95);
const QColor kAccent(214, 120, 32);

// The pavement's layers from the surface down, as the design window draws a structure: a dark bituminous
// surface, a lighter base, a granular sub-base and the soil.
const std::array<QColor, 4> kLayers = {QColor(45, 45, 48), QColor(110, 110, 115), QColor(196, 170, 120),
                                       QColor(150, 112, 70)};

// A cut through a pavement in a rounded square: the program's mark, on the icon and at the left of its logo.
void DrawMark(QPainter& p, const QRectF& box)
{
    QPainterPath frame;
    frame.addRoundedRect(box, box.width() * 0.18, box.width() * 0.18);
    p.save();
    p.setClipPath(frame);
    p.fillRect(box, QColor(235, 241, 248));
    const std::array<double, 4> shares = {0.16, 0.18, 0.22, 0.44};
    double top = box.top() + box.height() * 0.36;
    for (std::size_t i = 0; i < kLayers.size(); ++i)
    {
        const double height = (box.bottom() - box.top() - box.height() * 0.36) * shares[i];
        p.fillRect(QRectF(box.left(), top, box.width(), height + 0.5), kLayers[i]);
        top += height;
    }
    // A wheel load on the surface, its stress spreading down through the layers.
    const double cx = box.center().x();
    const double surface = box.top() + box.height() * 0.36;
    p.setBrush(kAccent);
    p.setPen(Qt::NoPen);
    QPainterPath arrow;
    arrow.moveTo(cx - box.width() * 0.07, box.top() + box.height() * 0.08);
    arrow.lineTo(cx + box.width() * 0.07, box.top() + box.height() * 0.08);
    arrow.lineTo(cx + box.width() * 0.07, surface - box.height() * 0.12);
    arrow.lineTo(cx + box.width() * 0.16, surface - box.height() * 0.12);
    arrow.lineTo(cx, surface - box.height() * 0.01);
    arrow.lineTo(cx - box.width() * 0.16, surface - box.height() * 0.12);
    arrow.lineTo(cx - box.width() * 0.07, surface - box.height() * 0.12);
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.setPen(QPen(kAccent, std::max(1.0, box.width() * 0.03), Qt::DashLine));
    p.drawLine(QPointF(cx, surface), QPointF(box.left() + box.width() * 0.12, box.bottom()));
    p.drawLine(QPointF(cx, surface), QPointF(box.right() - box.width() * 0.12, box.bottom()));
    p.restore();
    p.setPen(QPen(kInk, std::max(1.0, box.width() * 0.04)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
}

QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void DrawWord(QPainter& p, const QRectF& box, const QString& word, int pixelSize, const QColor& colour,
              int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    // The largest size up to pixelSize at which the word fits its box, whatever font the machine has.
    for (font.setPixelSize(pixelSize); font.pixelSize() > 6; font.setPixelSize(font.pixelSize() - 1))
    {
        if (QFontMetricsF(font).horizontalAdvance(word) <= box.width())
            break;
    }
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, word);
}

QImage StratovaLogo()
{
    QImage image = WhiteImage(340, 110);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawMark(p, QRectF(8, 8, 94, 94));
    DrawWord(p, QRectF(116, 12, 220, 60), QStringLiteral("STRATOVA"), 38, kInk);
    p.fillRect(QRectF(118, 72, 210, 4), kAccent);
    return image;
}

QImage IconImage()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawMark(p, QRectF(2, 2, 60, 60));
    return image;
}

// The road administration: a road running to the horizon in a shield, and its name.
QImage OwnerLogo()
{
    QImage image = WhiteImage(180, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(10, 12);
    shield.lineTo(66, 12);
    shield.lineTo(66, 52);
    shield.quadTo(66, 80, 38, 90);
    shield.quadTo(10, 80, 10, 52);
    shield.closeSubpath();
    p.fillPath(shield, QColor(40, 100, 60));
    QPainterPath road;
    road.moveTo(35, 26);
    road.lineTo(41, 26);
    road.lineTo(56, 78);
    road.lineTo(20, 78);
    road.closeSubpath();
    p.fillPath(road, QColor(60, 60, 60));
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawLine(QPointF(38, 30), QPointF(38, 76));
    DrawWord(p, QRectF(74, 20, 104, 40), QStringLiteral("BRELVAN"), 18, QColor(40, 100, 60));
    DrawWord(p, QRectF(74, 52, 104, 24), QStringLiteral("ROUTES"), 12, kInk);
    return image;
}

// The partner federation: three linked rings, one per trade, and its name.
QImage PartnerLogo()
{
    QImage image = WhiteImage(180, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const std::array<QColor, 3> rings = {kAccent, kInk, QColor(120, 120, 120)};
    const std::array<QPointF, 3> centres = {QPointF(28, 40), QPointF(48, 40), QPointF(38, 58)};
    for (std::size_t i = 0; i < rings.size(); ++i)
    {
        p.setPen(QPen(rings[i], 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centres[i], 15, 15);
    }
    DrawWord(p, QRectF(74, 20, 104, 40), QStringLiteral("CENDRIX"), 18, kInk);
    DrawWord(p, QRectF(74, 52, 104, 24), QStringLiteral("FÉDÉRATION"), 11, kAccent);
    return image;
}

bool Save(const QImage& image, const std::string& folder, const char* name, const char* format)
{
    const QString path = QString::fromStdString(folder) + QLatin1Char('/') + QLatin1String(name);
    QImageWriter writer(path, format);
    if (std::string(format) == "jpg")
        writer.setQuality(92);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "stratova-logos: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: stratova-logos OUTPUT_FOLDER\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::string folder = argv[1];
    const bool done = Save(IconImage(), folder, "logo_Stratova.ico", "ico") &&
                      Save(StratovaLogo(), folder, "logo_Stratova.jpg", "jpg") &&
                      Save(OwnerLogo(), folder, "logo_owner.jpg", "jpg") &&
                      Save(PartnerLogo(), folder, "logo_partner.jpg", "jpg");
    return done ? 0 : 1;
}
