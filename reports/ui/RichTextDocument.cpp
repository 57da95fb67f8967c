#include "reports/ui/RichTextDocument.h"

#include "foundation/qt/QtText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <cmath>

namespace rtf = platform::rtf;

namespace
{

rtf::Alignment AlignmentFromQt(Qt::Alignment alignment)
{
    if (alignment.testFlag(Qt::AlignHCenter))
        return rtf::Alignment::Center;
    if (alignment.testFlag(Qt::AlignRight) && !alignment.testFlag(Qt::AlignLeft))
        return rtf::Alignment::Right;
    return rtf::Alignment::Left;
}

Qt::Alignment AlignmentToQt(rtf::Alignment alignment)
{
    switch (alignment)
    {
        case rtf::Alignment::Right:
            return Qt::AlignRight | Qt::AlignAbsolute;
        case rtf::Alignment::Center:
            return Qt::AlignHCenter;
        case rtf::Alignment::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

// The text of a fragment as a run holds it: soft line breaks as the model's, objects (pictures) dropped.
std::string RunText(QString text)
{
    text.replace(QChar::LineSeparator, QChar(rtf::kLineBreak));
    text.remove(QChar::ObjectReplacementCharacter);
    text.remove(QChar(0xFDD0)); // the start and end marks of a table cell
    text.remove(QChar(0xFDD1));
    return ToStdString(text);
}

} // namespace

rtf::CharFormat CharFormatFromQt(const QTextCharFormat& format, const QTextDocument& document)
{
    rtf::CharFormat model;
    const QStringList families = format.fontFamilies().toStringList();
    model.fontName = ToStdString(families.isEmpty() ? document.defaultFont().family() : families.first());
    const double points =
        format.fontPointSize() > 0 ? format.fontPointSize() : document.defaultFont().pointSizeF();
    model.halfPoints = std::max(1, static_cast<int>(std::lround(points * 2)));
    if (format.foreground().style() != Qt::NoBrush)
    {
        const QColor colour = format.foreground().color();
        model.color =
            rtf::Color{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                       static_cast<std::uint8_t>(colour.blue())};
    }
    model.bold = format.fontWeight() > QFont::Medium;
    model.italic = format.fontItalic();
    model.underline = format.fontUnderline();
    model.strike = format.fontStrikeOut();
    return model;
}

QTextCharFormat CharFormatToQt(const rtf::CharFormat& format)
{
    QTextCharFormat qt;
    if (!format.fontName.empty())
        qt.setFontFamilies({ToQString(format.fontName)});
    qt.setFontPointSize(format.halfPoints / 2.0);
    if (format.color)
        qt.setForeground(QColor(format.color->red, format.color->green, format.color->blue));
    qt.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    qt.setFontItalic(format.italic);
    qt.setFontUnderline(format.underline);
    qt.setFontStrikeOut(format.strike);
    return qt;
}

rtf::Document DocumentFromQt(const QTextDocument& document)
{
    rtf::Document model;
    model.paragraphs.clear();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        rtf::Paragraph paragraph;
        paragraph.alignment = AlignmentFromQt(block.blockFormat().alignment());
        paragraph.bullet = block.textList() != nullptr;
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && !fragment.charFormat().isImageFormat())
                paragraph.Append(RunText(fragment.text()), CharFormatFromQt(fragment.charFormat(), document));
        }
        model.paragraphs.push_back(std::move(paragraph));
    }
    if (model.paragraphs.empty())
        model.paragraphs.emplace_back();
    return model;
}

void DocumentToQt(const rtf::Document& model, QTextDocument& document)
{
    document.clear();
    QTextCursor cursor(&document);
    QTextList* list = nullptr;
    for (std::size_t i = 0; i < model.paragraphs.size(); ++i)
    {
        const rtf::Paragraph& paragraph = model.paragraphs[i];
        QTextBlockFormat blockFormat;
        blockFormat.setAlignment(AlignmentToQt(paragraph.alignment));
        if (i == 0)
            cursor.setBlockFormat(blockFormat);
        else
            cursor.insertBlock(blockFormat, QTextCharFormat());
        if (!paragraph.bullet)
            list = nullptr;
        else if (list != nullptr)
            list->add(cursor.block());
        else
            list = cursor.createList(QTextListFormat::ListDisc);
        for (const rtf::Run& run : paragraph.runs)
        {
            QString text = ToQString(run.text);
            text.replace(QChar(rtf::kLineBreak), QChar::LineSeparator);
            cursor.insertText(text, CharFormatToQt(run.format));
        }
    }
    document.setModified(false);
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c != '\r' && c != '\n')
        {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

void LoadNote(const std::vector<std::string>& lines, QTextDocument& document)
{
    const std::string text = JoinLines(lines);
    if (rtf::IsRtf(text))
        return DocumentToQt(rtf::Read(text), document);
    QString plain = ToQString(text);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    document.setPlainText(plain);
}

std::vector<std::string> NoteLines(const QTextDocument& document)
{
    return SplitLines(rtf::Write(DocumentFromQt(document)));
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\r\n" : "") + lines[i];
    return text;
}
