#pragma once
// The markup of the report files. Every line a report section writes is built here, so the tags, the
// indentation and the order of the attributes are the same in every section and every report.
#include <string>
#include <string_view>

inline constexpr std::string_view kLayoutTableOpen =
    "  <table border=\"0\" cellspacing=\"0\" cellpadding=\"1\">";
inline constexpr std::string_view kDataTableOpen =
    "  <table border=\"1\" cellspacing=\"0\" cellpadding=\"1\">";
inline constexpr std::string_view kTableClose = "  </table>";
inline constexpr std::string_view kRowOpen = "    <tr>";
inline constexpr std::string_view kRowClose = "    </tr>";
inline constexpr std::string_view kEmptyParagraph = "  <p>&nbsp;</p>";
// The content of a cell, a paragraph or a heading with nothing to show.
inline constexpr std::string_view kBlank = "&nbsp;";

// One table cell. The content is markup already: an escaped text, a formatted number or a fixed
// fragment. A span of 0 writes no span attribute; a span of 1 asked for is written.
class THTMLCell
{
public:
    explicit THTMLCell(std::string content)
        : m_content(std::move(content))
    {
    }

    THTMLCell NoWrap() &&
    {
        m_noWrap = true;
        return std::move(*this);
    }
    // The content inside <div align="left">.
    THTMLCell Left() &&
    {
        m_left = true;
        return std::move(*this);
    }
    THTMLCell Header() &&
    {
        m_header = true;
        return std::move(*this);
    }
    THTMLCell RowSpan(int rows) &&
    {
        m_rowSpan = rows;
        return std::move(*this);
    }
    THTMLCell ColSpan(int columns) &&
    {
        m_colSpan = columns;
        return std::move(*this);
    }
    THTMLCell Width(int pixels) &&
    {
        m_width = pixels;
        return std::move(*this);
    }
    THTMLCell Class(std::string_view cssClass) &&
    {
        m_class = cssClass;
        return std::move(*this);
    }

    // "      <td nowrap width=\"5\" rowspan=\"2\" colspan=\"3\" class=\"x\">content</td>", with the
    // attributes that are set, in that order; <th> for a header cell.
    std::string Line() const;

private:
    std::string m_content;
    bool m_noWrap = false;
    bool m_left = false;
    bool m_header = false;
    int m_rowSpan = 0;
    int m_colSpan = 0;
    int m_width = 0;
    std::string m_class;
};

// Cells of the kinds the sections use; the content is markup.
inline THTMLCell Cell(std::string content)
{
    return THTMLCell(std::move(content));
}
inline THTMLCell NoWrapCell(std::string content)
{
    return THTMLCell(std::move(content)).NoWrap();
}
// "      <td nowrap><div align=\"left\">" + content + "</div></td>"
inline THTMLCell LeftNoWrapCell(std::string content)
{
    return THTMLCell(std::move(content)).NoWrap().Left();
}
inline THTMLCell LeftCell(std::string content)
{
    return THTMLCell(std::move(content)).Left();
}
// "      <td>&nbsp;</td>"
inline THTMLCell EmptyCell()
{
    return THTMLCell(std::string(kBlank));
}
// "<img src=\"./templates/images/" + file + "\">": a picture of the report templates.
std::string TemplateImage(std::string_view file);

// "  <h1>" + N + ". " + title + "</h1>"; the title is markup.
std::string SectionHeadingLine(int section, std::string_view title);
// "  <h2>" + N + "." + k + " " + title + "</h2>"
std::string SubsectionHeadingLine(int section, int subsection, std::string_view title);
// "  <h2>" + number + " " + title + "</h2>", for a number of more levels such as "4.2.1"
std::string SubsectionHeadingLine(std::string_view number, std::string_view title);
// "  <h2>" + title + "</h2>": a sub-section heading without a number
std::string UnnumberedSubsectionHeadingLine(std::string_view title);
// "N.k": the number of a sub-section, or of a part of one when more levels are given.
std::string SubsectionNumber(int section, int subsection);
// "  <p>" + text + "</p>"
std::string ParagraphLine(std::string_view text);
// "  <p class=\"" + cssClass + "\">" + text + "</p>"
std::string ClassParagraphLine(std::string_view cssClass, std::string_view text);
// The label and value row of a layout table, three lines: the row and two left-aligned no-wrap cells.
std::string LabelValueRowLines(std::string_view label, std::string_view value);
