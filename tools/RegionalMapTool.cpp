// stratova-regional-map: draws the picture of the regional map for one language.
//
//   stratova-regional-map OUTPUT.png DIMENSION.sqlite FROST_INDEX_TITLE OUTSIDE_LABEL
//
// The localities, their names in that language and their frost indices come from the design database of
// the language (opened with the password the program derives); the zones are the map window's
// rectangles. The two texts are the legend's words in that language.
#include "editors/CityAreas.h"
#include "editors/qt/RegionalMapPicture.h"
#include "foundation/AboutTexts.h"
#include "foundation/untDimDB.h"

#include <QGuiApplication>
#include <QString>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::cerr
            << "usage: stratova-regional-map OUTPUT.png DIMENSION.sqlite FROST_INDEX_TITLE OUTSIDE_LABEL\n";
        return 2;
    }
    QGuiApplication application(argc, argv);
    TDimensionDB db;
    if (db.Open(argv[2], DeriveDatabasePassword(BuildPrimaryKeySource(BuiltInAboutTexts()))) != 0)
    {
        std::cerr << "stratova-regional-map: cannot open " << argv[2] << '\n';
        return 1;
    }
    std::vector<TVille> localities;
    if (db.LoadVilles(0, TDBRequestKind::rkAll, localities) != 0)
    {
        std::cerr << "stratova-regional-map: cannot read the localities of " << argv[2] << '\n';
        return 1;
    }
    TCityAreasCls areas;
    FillCityAreas(areas);
    const QImage picture = DrawRegionalMap(areas, localities, {argv[3], argv[4]});
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        std::cerr << "stratova-regional-map: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
