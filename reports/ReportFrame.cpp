#include "reports/ReportFrame.h"

#include "casemodel/untCas.h"
#include "foundation/ApplicationCls.h"

#include <system_error>

std::filesystem::path WriteReportFile(const TReportFrame& frame,
                                      const std::function<void(THTMLCls&)>& sections)
{
    const std::filesystem::path path = frame.folder / (frame.baseName + ".html");
    // An installation whose reports folder was removed gets it back rather than no report.
    std::error_code ignored;
    std::filesystem::create_directories(frame.folder, ignored);
    THTMLCls html(path, frame.decimalSeparator);
    html.SetMessages(frame.writerTexts);
    html.ApplyMessages();
    html.SetFactorWordings(frame.factorWordings);
    html.OpenFile();
    html.WriteHead(frame.title);
    html.WriteTitle1(frame.title);
    html.WriteReportType(frame.reportType);
    html.WriteCaseName(frame.caseName);
    if (frame.software)
        html.WriteSoftwareVersion(*frame.software);
    sections(html);
    html.WriteEnd();
    html.CloseFile();
    return path;
}

TSoftwareVersion RunningSoftware()
{
    const TFileVersionInfo info = TApplicationCls::GetFileVersionInfo("/proc/self/exe");
    const std::string name = !info.InternalName.empty()  ? info.InternalName
                             : !info.ProductName.empty() ? info.ProductName
                                                         : std::string(TCasCls::kSoftwareName);
    return {name, TApplicationCls::GetFileVersion()};
}
