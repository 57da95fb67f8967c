#include "ui/startup/CaseFiles.h"

#include "casemodel/untCas.h"
#include "foundation/md5Cls.h"
#include "platform/FileIO.h"

#include <fstream>
#include <system_error>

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
                          const TCaseFileContent& content)
{
    if (cas.SaveToFile(caseFile, content) != 0)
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
    std::string line;
    try
    {
        // Only a regular file is read: a pipe in the companion's place is never waited on.
        const std::string bytes = platform::ReadFileBytes(CompanionPath(caseFile));
        line = bytes.substr(0, bytes.find('\n'));
    }
    catch (const std::exception&)
    {
        return false;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const std::string digest = FileDigestHex(caseFile);
    return !digest.empty() && line == digest;
}

bool FileIsReadable(const std::filesystem::path& file)
{
    // Asked first: opening a pipe for reading would wait until something writes into it.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    std::ifstream stream(file, std::ios::binary);
    return static_cast<bool>(stream);
}
