#include "tests/reports/ReportTestSupport.h"

#include "platform/Encoding.h"

#include <map>
#include <set>

namespace report_test
{
namespace
{

struct TCellTag
{
    int rowSpan = 1;
    int colSpan = 1;
    std::string content;
};

struct TTable
{
    std::vector<std::vector<TCellTag>> rows;
};

int SpanAttribute(std::string_view tag, std::string_view name)
{
    const std::string key = std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos)
        return 1;
    return std::stoi(std::string(tag.substr(at + key.size())));
}

// The tables of a report in document order; tables inside cells are not expected and not handled.
std::vector<TTable> ScanTables(std::string_view html)
{
    std::vector<TTable> tables;
    TTable* open = nullptr;
    std::size_t pos = 0;
    while ((pos = html.find('<', pos)) != std::string_view::npos)
    {
        const std::size_t end = html.find('>', pos);
        const std::string_view tag = html.substr(pos + 1, end - pos - 1);
        const std::string_view name = tag.substr(0, tag.find_first_of(" >"));
        pos = end + 1;
        if (name == "table")
        {
            tables.emplace_back();
            open = &tables.back();
        }
        else if (name == "/table")
            open = nullptr;
        else if (name == "tr" && open != nullptr)
            open->rows.emplace_back();
        else if ((name == "td" || name == "th") && open != nullptr && !open->rows.empty())
        {
            const std::string closing = "</" + std::string(name) + ">";
            const std::size_t contentEnd = html.find(closing, pos);
            open->rows.back().push_back({SpanAttribute(tag, "rowspan"), SpanAttribute(tag, "colspan"),
                                         std::string(html.substr(pos, contentEnd - pos))});
            pos = contentEnd + closing.size();
        }
    }
    return tables;
}

std::string Describe(std::size_t table, std::size_t row, const std::string& what)
{
    return "table " + std::to_string(table + 1) + ", row " + std::to_string(row + 1) + ": " + what;
}

} // namespace

std::string WriteReport(const std::function<void(THTMLCls&)>& sections, char decimalSeparator)
{
    testsupport::TempFolder folder;
    const std::filesystem::path path = folder / "report.html";
    THTMLCls html(path, decimalSeparator);
    html.OpenFile();
    html.WriteHead("Rapport");
    html.WriteTitle1("Rapport");
    html.WriteReportType("Essai");
    html.WriteCaseName("Cas");
    sections(html);
    html.WriteEnd();
    html.CloseFile();
    return platform::Windows1252ToUtf8(testsupport::ReadBytes(path));
}

std::vector<std::string> Lines(std::string_view report)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string_view::npos; start = end + 2)
        lines.emplace_back(report.substr(start, end - start));
    if (start < report.size())
        lines.emplace_back(report.substr(start));
    return lines;
}

int Count(const std::vector<std::string>& lines, std::string_view line)
{
    int count = 0;
    for (const std::string& l : lines)
        count += l == line ? 1 : 0;
    return count;
}

bool Has(const std::vector<std::string>& lines, std::string_view line)
{
    return Count(lines, line) > 0;
}

std::vector<std::string> Headings(const std::vector<std::string>& lines)
{
    std::vector<std::string> headings;
    for (const std::string& l : lines)
        if (l.rfind("  <h1>", 0) == 0 || l.rfind("  <h2>", 0) == 0)
            headings.push_back(l);
    return headings;
}

std::vector<std::string> NonRectangularTables(std::string_view html)
{
    std::vector<std::string> problems;
    const std::vector<TTable> tables = ScanTables(html);
    for (std::size_t t = 0; t < tables.size(); ++t)
    {
        const TTable& table = tables[t];
        std::map<std::size_t, std::set<int>> taken; // row -> columns held by cells of earlier rows
        std::vector<int> widths;
        for (std::size_t r = 0; r < table.rows.size(); ++r)
        {
            int column = 0;
            for (const TCellTag& cell : table.rows[r])
            {
                while (taken[r].count(column) != 0)
                    ++column;
                for (int dr = 0; dr < cell.rowSpan; ++dr)
                    for (int dc = 0; dc < cell.colSpan; ++dc)
                        taken[r + static_cast<std::size_t>(dr)].insert(column + dc);
                column += cell.colSpan;
            }
            widths.push_back(taken[r].empty() ? 0 : *taken[r].rbegin() + 1);
            if (static_cast<int>(taken[r].size()) != widths.back())
                problems.push_back(Describe(t, r, "a column is left empty"));
        }
        for (std::size_t r = 1; r < widths.size(); ++r)
            if (widths[r] != widths[0])
                problems.push_back(Describe(t, r,
                                            std::to_string(widths[r]) + " columns where the first row has " +
                                                std::to_string(widths[0])));
        if (!taken.empty() && taken.rbegin()->first >= table.rows.size() && !taken.rbegin()->second.empty())
            problems.push_back(Describe(t, table.rows.size() - 1, "a cell spans rows below the table"));
    }
    return problems;
}

std::vector<std::vector<std::string>> TableCells(std::string_view html, int table)
{
    const std::vector<TTable> tables = ScanTables(html);
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : tables.at(static_cast<std::size_t>(table)).rows)
    {
        rows.emplace_back();
        for (const TCellTag& cell : row)
            rows.back().push_back(cell.content);
    }
    return rows;
}

} // namespace report_test
