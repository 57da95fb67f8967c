#pragma once
// Texts cross between the business layer (UTF-8 std::string) and the windows (QString) only here.
#include <QString>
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
