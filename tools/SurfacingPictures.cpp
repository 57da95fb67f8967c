// stratova-surfacing-pictures: draws the pictures of the surfacing choice.
//
//   stratova-surfacing-pictures IMAGES_FOLDER
//
// IMAGES_FOLDER is the installed tree's "templates/images". Each language folder under it receives, for
// each kind of design, one folder per number of surface layers ("1" to "4") holding the pictures of the
// surfacings offered: "N_<codes>.bmp", the codes of the surface layers from the deepest to the wearing
// course, and its selected variant "Y_<codes>.bmp". Each picture shows the layers as bands over the
// foundation, each band named in the folder's language.
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <QDir>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

constexpr int kSize = 100;

struct TLanguage
{
    const char* folder;
    const char* names[9]; // by material code 1 to 8; entry 0 is the foundation
};

const TLanguage kLanguages[] = {
    {"Francais",
     {"Fondation", "Béton existant", "Enrobé existant", "Roulement", "Sous-couche", "Béton", "Roulement MC",
      "Sous-couche MC", "Enrobé exist. MC"}},
    {"English",
     {"Foundation", "Exist. concrete", "Exist. asphalt", "Wearing course", "Base course", "Concrete",
      "Wearing KM", "Base course KM", "Exist. asph. KM"}},
};

// The surfacings offered for each kind of design, by number of layers.
struct TFolder
{
    const char* path;
    std::vector<std::vector<const char*>> rows;
};

const TFolder kFolders[] = {
    {"dimension/multilayer",
     {{"N_3", "N_6"},
      {"N_4_3", "N_7_6", "N_4_6", "N_5_3"},
      {"N_4_4_3", "N_7_7_6", "N_5_4_3"},
      {"N_4_4_4_3", "N_7_7_7_6"}}},
    {"reinforce/existing_asphalt",
     {{"N_2", "N_8"}, {"N_2_3", "N_2_6", "N_8_3", "N_8_6"}, {"N_2_4_3", "N_8_7_6"}, {"N_2_4_4_3"}}},
    {"reinforce/existing_concrete", {{"N_1"}, {"N_1_3"}, {"N_1_4_3"}, {"N_1_4_4_3"}}},
    {"reinforce/no_existing", {{"N_3"}, {"N_4_3"}, {"N_4_4_3"}, {"N_4_4_4_3"}}},
};

QColor Fill(int code)
{
    switch (code)
    {
        case 1:
            return QColor(175, 175, 170);
        case 5:
            return QColor(205, 205, 200);
        case 2:
            return QColor(95, 95, 95);
        case 8:
            return QColor(120, 95, 75);
        case 3:
            return QColor(45, 45, 45);
        case 6:
            return QColor(90, 60, 40);
        case 7:
            return QColor(125, 85, 55);
        default:
            return QColor(70, 70, 70);
    }
}

bool IsExisting(int code)
{
    return code == 1 || code == 2 || code == 8;
}

QImage Draw(const std::vector<int>& codes, const TLanguage& language, bool selected)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(selected ? QColor(214, 230, 250) : QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    const int bandHeight = 18;
    int y = 6;
    // The wearing course on top: the codes run from the deepest to the top.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
    {
        const QRect band(6, y, kSize - 12, bandHeight);
        p.fillRect(band, Fill(*code));
        if (IsExisting(*code))
            p.fillRect(band, QBrush(QColor(255, 255, 255, 90), Qt::BDiagPattern));
        p.setPen(*code == 1 || *code == 5 ? Qt::black : Qt::white);
        p.drawText(band, Qt::AlignCenter, QString::fromUtf8(language.names[*code]));
        y += bandHeight + 1;
    }
    const QRect foundation(6, y, kSize - 12, kSize - 6 - y);
    p.fillRect(foundation, QColor(214, 190, 140));
    p.fillRect(foundation, QBrush(QColor(150, 120, 70), Qt::Dense6Pattern));
    p.setPen(QColor(90, 70, 30));
    if (foundation.height() >= 12)
        p.drawText(foundation, Qt::AlignCenter, QString::fromUtf8(language.names[0]));
    p.setPen(QPen(selected ? QColor(31, 90, 200) : QColor(160, 160, 160), selected ? 4 : 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(selected ? QRect(2, 2, kSize - 5, kSize - 5) : QRect(0, 0, kSize - 1, kSize - 1));
    return image;
}

std::vector<int> Codes(const std::string& name)
{
    std::vector<int> codes;
    for (std::size_t at = 2; at < name.size(); at += 2)
        codes.push_back(name[at] - '0');
    return codes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: stratova-surfacing-pictures IMAGES_FOLDER\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const TLanguage& language : kLanguages)
        for (const TFolder& folder : kFolders)
            for (std::size_t r = 0; r < folder.rows.size(); ++r)
            {
                const QString rowFolder =
                    QStringLiteral("%1/%2/%3/%4")
                        .arg(root, QString::fromLatin1(language.folder), QString::fromLatin1(folder.path))
                        .arg(r + 1);
                if (!QDir().mkpath(rowFolder))
                {
                    std::fprintf(stderr, "cannot make %s\n", rowFolder.toLocal8Bit().constData());
                    return 1;
                }
                for (const char* name : folder.rows[r])
                {
                    const std::vector<int> codes = Codes(name);
                    const QString normal = rowFolder + QLatin1Char('/') + QString::fromLatin1(name) + ".bmp";
                    QString selected = normal;
                    selected[selected.lastIndexOf(QLatin1Char('/')) + 1] = QLatin1Char('Y');
                    if (!Draw(codes, language, false).save(normal, "BMP") ||
                        !Draw(codes, language, true).save(selected, "BMP"))
                    {
                        std::fprintf(stderr, "cannot write %s\n", normal.toLocal8Bit().constData());
                        return 1;
                    }
                }
            }
    return 0;
}
