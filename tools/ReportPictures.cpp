// stratova-report-pictures: draws the pictures the design reports and the thermal-gradient windows show.
//
//   stratova-report-pictures OUTPUT_FOLDER FIRST SECOND THIRD
//
// FIRST, SECOND and THIRD are the gaps in mm between the transverse joint and the first, second and third
// axle of a group (the numbered parameters of the concrete design). The folder receives the six axle
// pictures of the weigh-in-motion joint tables, as JPEG files named as the reports refer to them, and
// "gradientth.png", the cross-section of a concrete pavement. The pictures hold no words, only figures in
// mm, so one set serves every language.
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

constexpr int kHeight = 84;
constexpr double kPixelsPerMetre = 60.0;
constexpr int kSurface = 40; // y of the pavement surface
constexpr int kSlabDepth = 14;
constexpr int kWheelRadius = 9;
constexpr int kJointGap = 3;

const QColor kSlab(200, 200, 200);
const QColor kSlabEdge(110, 110, 110);
const QColor kWheel(40, 40, 40);
const QColor kJoint(200, 40, 40);
const QColor kDimension(31, 58, 95);

// An axle of a group: its gap to the joint in mm, negative before the joint (the side the traffic comes
// from, where the stresses are computed), positive after it.
struct TPicture
{
    const char* file;
    int width;
    int jointX;
    std::vector<double> axles;
};

void DrawArrow(QPainter& p, int x, int y)
{
    p.setPen(QPen(kDimension, 1.5));
    p.drawLine(x, y, x + 24, y);
    QPainterPath head;
    head.moveTo(x + 28, y);
    head.lineTo(x + 21, y - 4);
    head.lineTo(x + 21, y + 4);
    head.closeSubpath();
    p.fillPath(head, kDimension);
}

void DrawSlabs(QPainter& p, int width, int jointX)
{
    p.setPen(QPen(kSlabEdge, 1));
    p.setBrush(kSlab);
    p.drawRect(QRectF(-1, kSurface, jointX - kJointGap / 2.0 + 1, kSlabDepth));
    p.drawRect(QRectF(jointX + kJointGap / 2.0, kSurface, width - jointX, kSlabDepth));
    p.setPen(QPen(kJoint, 1.5, Qt::DashLine));
    p.drawLine(jointX, kSurface - 24, jointX, kSurface + kSlabDepth + 2);
}

// The wheel's centre: its edge stands the gap away from the joint line.
double WheelCentre(int jointX, double gap)
{
    const double offset = std::abs(gap) / 1000.0 * kPixelsPerMetre + kWheelRadius + kJointGap / 2.0;
    return gap < 0 ? jointX - offset : jointX + offset;
}

void DrawDimension(QPainter& p, int jointX, double centre, double gap)
{
    const int y = kSurface + kSlabDepth + 8;
    p.setPen(QPen(kDimension, 1));
    p.drawLine(QPointF(jointX, y), QPointF(centre, y));
    p.drawLine(QPointF(centre, y - 3), QPointF(centre, y + 3));
    p.drawLine(QPointF(jointX, y - 3), QPointF(jointX, y + 3));
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    p.setFont(font);
    const QString text = QString::number(static_cast<int>(std::abs(gap) + 0.5));
    const double middle = (jointX + centre) / 2.0;
    p.drawText(QRectF(middle - 30, y + 2, 60, 14), Qt::AlignHCenter | Qt::AlignTop, text);
}

QImage DrawAxles(const TPicture& picture)
{
    QImage image(picture.width, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawArrow(p, 4, 10);
    DrawSlabs(p, picture.width, picture.jointX);
    for (const double gap : picture.axles)
    {
        const double centre = WheelCentre(picture.jointX, gap);
        p.setPen(Qt::NoPen);
        p.setBrush(kWheel);
        p.drawEllipse(QPointF(centre, kSurface - kWheelRadius), kWheelRadius, kWheelRadius);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(centre, kSurface - kWheelRadius), 3.0, 3.0);
        if (std::abs(gap) > 200)
            DrawDimension(p, picture.jointX, centre, gap);
    }
    return image;
}

// The transverse cross-section of a concrete pavement: the width of the pavement, its axis, the wheel
// nearest to the axis and its distance to it, and the slab warmer at the top than at the bottom.
QImage DrawCrossSection()
{
    constexpr int width = 405;
    constexpr int height = 150;
    constexpr int left = 20;
    constexpr int right = width - 20;
    constexpr int top = 62;
    constexpr int depth = 26;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient warmth(0, top, 0, top + depth);
    warmth.setColorAt(0.0, QColor(235, 120, 90));
    warmth.setColorAt(1.0, QColor(110, 150, 215));
    p.setPen(QPen(kSlabEdge, 1));
    p.setBrush(warmth);
    p.drawRect(left, top, right - left, depth);
    p.setBrush(QColor(215, 200, 170));
    p.drawRect(left - 8, top + depth, right - left + 16, 18);

    const int axis = (left + right) / 2;
    p.setPen(QPen(kDimension, 1, Qt::DashDotLine));
    p.drawLine(axis, 8, axis, top + depth + 26);

    const int wheel = axis + 70;
    p.setPen(Qt::NoPen);
    p.setBrush(kWheel);
    p.drawRoundedRect(wheel - 9, top - 30, 18, 30, 4, 4);
    p.drawRoundedRect(wheel + 13, top - 30, 18, 30, 4, 4);
    p.setPen(QPen(kDimension, 1, Qt::DashLine));
    p.drawLine(wheel + 11, 14, wheel + 11, top - 30);

    p.setPen(QPen(kDimension, 1.2));
    const auto dimension = [&p](int x1, int x2, int y)
    {
        p.drawLine(x1, y, x2, y);
        for (const int x : {x1, x2})
        {
            QPainterPath head;
            const int direction = x == x1 ? 1 : -1;
            head.moveTo(x, y);
            head.lineTo(x + 7 * direction, y - 3);
            head.lineTo(x + 7 * direction, y + 3);
            head.closeSubpath();
            p.fillPath(head, kDimension);
        }
    };
    dimension(axis, wheel + 11, 20);
    dimension(left, right, height - 12);
    p.drawLine(left, top + depth, left, height - 6);
    p.drawLine(right, top + depth, right, height - 6);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setItalic(true);
    p.setFont(font);
    p.drawText(QRectF(axis, 2, wheel + 11 - axis, 16), Qt::AlignCenter, "Y");
    p.drawText(QRectF(left, height - 30, right - left, 16), Qt::AlignCenter, "L");
    return image;
}

bool Save(const QImage& image, const std::string& folder, const char* file, const char* format)
{
    const std::string path = folder + "/" + file;
    if (image.save(QString::fromStdString(path), format, 92))
        return true;
    std::fprintf(stderr, "stratova-report-pictures: cannot write %s\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::fprintf(stderr, "usage: stratova-report-pictures OUTPUT_FOLDER FIRST SECOND THIRD\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const std::string folder = argv[1];
    const double first = std::stod(argv[2]);
    const double second = std::stod(argv[3]);
    const double third = std::stod(argv[4]);
    // The axle at the joint stands on the loaded slab; "before" is the side the traffic comes from.
    const TPicture pictures[] = {
        {"simple.jpg", 100, 64, {-first}},
        {"tandem1.jpg", 180, 146, {-first, -second}},
        {"tandem2.jpg", 180, 72, {-first, second}},
        {"tridem1.jpg", 250, 214, {-first, -second, -third}},
        {"tridem2.jpg", 250, 126, {-second, -first, second}},
        {"tridem3.jpg", 250, 36, {-first, second, third}},
    };
    bool saved = true;
    for (const TPicture& picture : pictures)
        saved = Save(DrawAxles(picture), folder, picture.file, "JPG") && saved;
    saved = Save(DrawCrossSection(), folder, "gradientth.png", "PNG") && saved;
    return saved ? 0 : 1;
}
