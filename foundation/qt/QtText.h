#pragma once
// Texts cross between the business layer (UTF-8 std::string) and the windows (QString) only here.
#include <QString>
#include <QStringList>
#include <string>

inline QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

inline std::string ToStdString(const QString& text)
{
    return text.toStdString();
}

// A hint with carriage returns, as the sentence table writes line breaks, shown on several lines.
inline QString HintText(const std::string& text)
{
    QString hint = ToQString(text);
    hint.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return hint;
}

// A file-dialog filter written the Windows way ("Cases (*.dca)|*.dca|All (*.*)|*.*") in Qt's form
// ("Cases (*.dca);;All (*.*)"); a description without its patterns gets them in brackets. Qt separates
// the patterns in brackets by blanks only, so "Pictures (*.bmp;*.jpg)" becomes "Pictures (*.bmp *.jpg)".
inline QString WindowsFilterToQt(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.push_back(parts[i].contains(QLatin1Char('('))
                              ? QString(parts[i]).replace(QLatin1Char(';'), QLatin1Char(' '))
                              : parts[i] + QStringLiteral(" (") + patterns + ')');
    }
    if (filters.isEmpty() && !filter.isEmpty())
        filters.push_back(filter);
    return filters.join(QStringLiteral(";;"));
}
