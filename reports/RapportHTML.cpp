#include "reports/RapportHTML.h"

#include "windowtexts/HTMLTexts.h"

#include <stdexcept>

namespace
{

constexpr int kReportTypeText = 40;
constexpr int kCaseNameText = 41;

TLanguageMessages BuiltInMessages()
{
    return TLanguageMessages(windowtexts::kHTMLTexts.begin(), windowtexts::kHTMLTexts.end());
}

} // namespace

const TLanguageMessages& THTMLCls::DefaultMessages()
{
    static const TLanguageMessages defaults = BuiltInMessages();
    return defaults;
}

THTMLCls::THTMLCls(std::filesystem::path fileName, char decimalSeparator)
    : TLanguageObject(DefaultMessages())
    , m_file(std::move(fileName))
    , m_number(decimalSeparator)
{
    ApplyMessages();
}

void THTMLCls::ApplyMessages()
{
    for (int i = 1; i <= kLabelCount; ++i)
        m_labels[static_cast<std::size_t>(i)] = Text(i);
}

const std::string& THTMLCls::Label(int label) const
{
    if (label < 1 || label > kLabelCount)
        throw std::out_of_range("Report label outside 1 to 39");
    return m_labels[static_cast<std::size_t>(label)];
}

void THTMLCls::OpenFile()
{
    m_file.Open();
}

void THTMLCls::WriteHead(std::string_view title, const THTMLColours& colours)
{
    Write("<html>\r\n<head>");
    Write("<title>" + std::string(title) + "</title>");
    Write("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
          "<link rel=\"stylesheet\" href=\"./templates/stylesheets/report.css\" type=\"text/css\">\r\n"
          "</head>");
    Write("<body bgcolor=\"" + colours.body + "\" text=\"" + colours.text + "\">");
}

void THTMLCls::WriteTitle1(std::string_view text)
{
    Write(ClassParagraphLine("title1", Esc(text)));
}

void THTMLCls::WriteReportType(std::string_view text)
{
    Write(ClassParagraphLine("title2", Esc(Text(kReportTypeText) + std::string(text))));
}

void THTMLCls::WriteCaseName(std::string_view name)
{
    Write(ClassParagraphLine("stitre2", Esc(Text(kCaseNameText) + std::string(name))));
}

void THTMLCls::WriteSoftwareVersion(const TSoftwareVersion& software)
{
    Write(ClassParagraphLine("stitre2", Esc(software.name) + " - " + Esc(software.version)));
}

void THTMLCls::WriteEnd()
{
    Write("</body>\r\n</html>");
}

void THTMLCls::CloseFile()
{
    m_file.Close();
}

void THTMLCls::Row(std::initializer_list<THTMLCell> cells)
{
    Write(kRowOpen);
    for (const THTMLCell& cell : cells)
        Write(cell.Line());
    Write(kRowClose);
}

void THTMLCls::Row(const std::vector<THTMLCell>& cells)
{
    Write(kRowOpen);
    for (const THTMLCell& cell : cells)
        Write(cell.Line());
    Write(kRowClose);
}
