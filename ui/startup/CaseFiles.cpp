#include "ui/startup/CaseFiles.h"

#include "casemodel/untCas.h"
#include "foundation/md5Cls.h"
#include "platform/FileIO.h"

#include <fstream>

namespace
{

// The digest of the file's bytes in lower-case hexadecimal; empty when the file cannot be read.
std::string FileDigestHex(const std::filesystem::path& file)
{
    const TFileDigest digest = Tmd5Cls().DigestFile(file);
    return digest.succeeded ? Tmd5Cls::DigestToHex(digest.digest) : std::string();
}

} // namespace

std::filesystem::path CompanionPath(const std::filesystem::path& caseFile)
{
    std::filesystem::path companion = caseFile;
    companion += ".chk";
    return companion;
}

int SaveCaseWithCompanion(TCasCls& cas, const std::filesystem::path& caseFile,
                          std::string_view programVersion, IKnownModuliSource& mixes)
{
    if (cas.SaveToFile(caseFile, programVersion, mixes) != 0)
        return -1;
    const std::string digest = FileDigestHex(caseFile);
    if (digest.empty())
        return -2;
    try
    {
        platform::WriteFileAtomically(CompanionPath(caseFile), digest + "\r\n");
    }
    catch (const std::exception&)
    {
        return -2;
    }
    return 0;
}

bool CompanionMatches(const std::filesystem::path& caseFile)
{
    std::ifstream companion(CompanionPath(caseFile), std::ios::binary);
    if (!companion)
        return false;
    std::string line;
    if (!std::getline(companion, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const std::string digest = FileDigestHex(caseFile);
    return !digest.empty() && line == digest;
}

bool FileIsReadable(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return static_cast<bool>(stream) && std::filesystem::is_regular_file(file);
}
