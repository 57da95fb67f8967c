#include "tools/CaseFileCheck.h"

#include "platform/FileIO.h"
#include "tools/FileMixSource.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace
{

std::string_view PartName(TCaseFilePart part)
{
    switch (part)
    {
        case TCaseFilePart::None:
            return "none";
        case TCaseFilePart::Header:
            return "header";
        case TCaseFilePart::Climate:
            return "climate";
        case TCaseFilePart::Traffic:
            return "traffic";
        case TCaseFilePart::RigidStructure:
            return "rigid structure";
        case TCaseFilePart::SemiRigidStructure:
            return "semi-rigid structure";
        case TCaseFilePart::FlexibleStructure:
            return "flexible structure";
        case TCaseFilePart::ThermalGradient:
            return "thermal gradient";
        case TCaseFilePart::Adherence:
            return "adherence";
    }
    return "unknown";
}

// A file of the temporary folder, removed with this object.
class TTemporaryFile
{
public:
    TTemporaryFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "casefile_check-XXXXXX").string();
        const int descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0)
            throw std::system_error(errno, std::generic_category(), "cannot make a temporary file");
        ::close(descriptor);
        m_path = pattern;
    }
    ~TTemporaryFile()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The next line without its end (CR LF or LF); false at the end.
bool NextLine(std::istringstream& lines, std::string& line)
{
    if (!std::getline(lines, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// "line 12 written "<a>1</a>" comes back as "<b>2</b>"", the first line from 1 where two contents differ.
std::string FirstDifferentLine(const std::string& written, const std::string& again)
{
    std::istringstream a(written);
    std::istringstream b(again);
    std::string lineA;
    std::string lineB;
    for (int number = 1;; ++number)
    {
        const bool hasA = NextLine(a, lineA);
        const bool hasB = NextLine(b, lineB);
        if (!hasA && !hasB)
            return "the same lines";
        if (hasA != hasB || lineA != lineB)
            return "line " + std::to_string(number) + " written \"" + (hasA ? lineA : "") +
                   "\" comes back as \"" + (hasB ? lineB : "") + "\"";
    }
}

} // namespace

TCasCls BlankCase()
{
    return TCasCls("", "", "", 0, false, 0.0);
}

std::string CasePartText(TCaseFilePart part)
{
    return "part " + std::to_string(static_cast<int>(part)) + " (" + std::string(PartName(part)) + ")";
}

std::string CaseValueFaultText(const TCaseValueFault& fault)
{
    using P = TCaseValueFault::TPlace;
    std::ostringstream text;
    text << "\"" << fault.Element << "\"";
    if (fault.Place == P::TrafficClass)
        text << " of class " << fault.Index;
    else if (fault.Place == P::ClimateMonth)
        text << " of month " << fault.Index;
    else if (fault.Place == P::SurfaceLayer)
        text << " of surface layer " << fault.Index;
    else if (!fault.Section.empty())
        text << " of \"" << fault.Section << "\""
             << (fault.Index > 0 ? " record " + std::to_string(fault.Index) : "");
    if (fault.Refusal == TValueRefusal::NoValue)
        return text.str() + " has no value";
    text << " is ";
    if (fault.Text.empty())
        text << fault.Value;
    else
        text << fault.Text;
    switch (fault.Refusal)
    {
        case TValueRefusal::NotANumber:
            text << ", no finite number";
            break;
        case TValueRefusal::NotWhole:
            text << ", not a whole number";
            break;
        case TValueRefusal::OutsideLimits:
        case TValueRefusal::NoValue:
            text << ", outside its limits";
            break;
    }
    return text.str();
}

std::string CaseWriteFaultText(const TCaseWriteFault& fault)
{
    if (!fault.FileSystemCause.empty())
        return "the file system refused it: " + fault.FileSystemCause;
    std::string text = CasePartText(fault.Part) + " cannot be written";
    if (fault.MixLayer > 0)
        text += ": surface layer " + std::to_string(fault.MixLayer) + " \"" + fault.MixLayerName +
                "\" is of the known-moduli mix " + std::to_string(fault.MixId) +
                ", which the source does not carry";
    else if (fault.Value)
        text += ": " + CaseValueFaultText(*fault.Value);
    return text;
}

std::string CaseReadBackFault(const TCaseFileContent& content, std::string_view programVersion)
{
    const TTemporaryFile file;
    platform::WriteFileAtomically(file.Path(), content.Bytes);
    TCasCls read = BlankCase();
    if (read.LoadFromFile(file.Path()) != 0)
    {
        std::string fault = "it does not read back: it fails at " + CasePartText(read.LastFailedPart());
        if (read.LastValueFault())
            fault += ", " + CaseValueFaultText(*read.LastValueFault());
        return fault;
    }
    TFileMixSource mixes{file.Path()};
    const TCaseFileContent again = read.FileContent(programVersion, mixes);
    if (again.Bytes.empty())
        return "it reads back but cannot be written again: " + CaseWriteFaultText(again.Fault);
    if (again.Bytes != content.Bytes)
        return "it reads back otherwise: " + FirstDifferentLine(content.Bytes, again.Bytes);
    return "";
}
