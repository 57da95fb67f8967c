#include "reports/HTMLMarkup.h"

#include <charconv>

namespace
{

std::string Decimal(int value)
{
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

void AppendAttribute(std::string& line, std::string_view name, std::string_view value)
{
    line += ' ';
    line += name;
    line += "=\"";
    line += value;
    line += '"';
}

} // namespace

std::string THTMLCell::Line() const
{
    const std::string_view tag = m_header ? "th" : "td";
    std::string line = "      <";
    line += tag;
    if (m_noWrap)
        line += " nowrap";
    if (m_width > 0)
        AppendAttribute(line, "width", Decimal(m_width));
    if (m_rowSpan > 0)
        AppendAttribute(line, "rowspan", Decimal(m_rowSpan));
    if (m_colSpan > 0)
        AppendAttribute(line, "colspan", Decimal(m_colSpan));
    if (!m_class.empty())
        AppendAttribute(line, "class", m_class);
    line += '>';
    if (m_left)
        line += "<div align=\"left\">" + m_content + "</div>";
    else
        line += m_content;
    line += "</";
    line += tag;
    line += '>';
    return line;
}

std::string TemplateImage(std::string_view file)
{
    return "<img src=\"./templates/images/" + std::string(file) + "\">";
}

std::string SectionHeadingLine(int section, std::string_view title)
{
    return "  <h1>" + Decimal(section) + ". " + std::string(title) + "</h1>";
}

std::string SubsectionHeadingLine(int section, int subsection, std::string_view title)
{
    return "  <h2>" + Decimal(section) + "." + Decimal(subsection) + " " + std::string(title) + "</h2>";
}

std::string SubsectionHeadingLine(std::string_view number, std::string_view title)
{
    return "  <h2>" + std::string(number) + " " + std::string(title) + "</h2>";
}

std::string UnnumberedSubsectionHeadingLine(std::string_view title)
{
    return "  <h2>" + std::string(title) + "</h2>";
}

std::string SubsectionNumber(int section, int subsection)
{
    return Decimal(section) + "." + Decimal(subsection);
}

std::string ParagraphLine(std::string_view text)
{
    return "  <p>" + std::string(text) + "</p>";
}

std::string ClassParagraphLine(std::string_view cssClass, std::string_view text)
{
    return "  <p class=\"" + std::string(cssClass) + "\">" + std::string(text) + "</p>";
}

std::string LabelValueRowLines(std::string_view label, std::string_view value)
{
    return std::string(kRowOpen) + "\r\n" + LeftNoWrapCell(std::string(label)).Line() + "\r\n" +
           LeftNoWrapCell(std::string(value)).Line() + "\r\n" + std::string(kRowClose);
}
