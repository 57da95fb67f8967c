// stratova-help: writes one help document of one language, as the PDF the help command opens and as the
// HTML page of the HTML help, from the HTML text the project keeps under data/help/.
//
//   stratova-help SOURCE.html OUTPUT_FOLDER PDF_NAME [HTML_NAME]
//
// The source is plain HTML of the subset Qt's rich text understands; its <title> becomes the PDF's title.
// Pictures are referred to by paths relative to the output folder (e.g. "../../templates/images/..."), so
// the same references hold in the built tree, in the installed tree and in the HTML page. A picture that
// does not load fails the build rather than leaving a hole in the manual.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextDocument>

#include <cstdio>

namespace
{

bool Fail(const QString& text)
{
    std::fprintf(stderr, "stratova-help: %s\n", qPrintable(text));
    return false;
}

bool ReadSource(const QString& path, QString& html)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(path));
    html = QString::fromUtf8(file.readAll());
    return true;
}

// Every <img src="..."> of the text must name a picture that loads from the output folder.
bool PicturesLoad(const QString& html, const QString& folder)
{
    static const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    for (auto match = image.globalMatch(html); match.hasNext();)
    {
        const QString source = match.next().captured(1);
        if (QImage(folder + QLatin1Char('/') + source).isNull())
            return Fail(QStringLiteral("the picture %1 does not load from %2").arg(source, folder));
    }
    return true;
}

bool WritePdf(const QString& html, const QString& folder, const QString& name)
{
    // Printing works on a copy of the document, which resolves the pictures from the current folder, not
    // from the document's base: both must be the output folder.
    if (!QDir::setCurrent(folder))
        return Fail(QStringLiteral("cannot enter %1").arg(folder));
    QTextDocument document;
    document.setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
    document.setHtml(html);
    QPdfWriter writer(folder + QLatin1Char('/') + name);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("Stratova"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter));
    writer.setResolution(150);
    document.print(&writer);
    // A PDF of blank pages is a few hundred bytes a page; any page with text is several kilobytes.
    if (QFile(folder + QLatin1Char('/') + name).size() < 4096 * document.pageCount())
        return Fail(QStringLiteral("%1 came out blank").arg(name));
    return true;
}

bool WriteHtml(const QString& html, const QString& folder, const QString& name)
{
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(html.toUtf8()) < 0)
        return Fail(QStringLiteral("could not write %1").arg(file.fileName()));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5)
    {
        std::fprintf(stderr, "usage: stratova-help SOURCE.html OUTPUT_FOLDER PDF_NAME [HTML_NAME]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString folder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QString html;
    const bool done = ReadSource(QString::fromLocal8Bit(argv[1]), html) && PicturesLoad(html, folder) &&
                      WritePdf(html, folder, QString::fromLocal8Bit(argv[3])) &&
                      (argc == 4 || WriteHtml(html, folder, QString::fromLocal8Bit(argv[4])));
    return done ? 0 : 1;
}
