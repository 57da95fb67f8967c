#pragma once
// Whole-file reads and safe writes. A write goes to a temporary file beside the target, is flushed to
// disk and then renamed over the target, so a failed write never destroys the previous file.
#include "platform/StratovaError.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform
{

// A file operation that failed: the text names the file and the reason; ErrorNumber() is the system's
// error number behind it (0 when the refusal is the program's own, a target that is not a regular file),
// so that a caller can word the cause in the user's language.
class FileError : public StratovaError
{
public:
    FileError(const std::string& userText, int errorNumber)
        : StratovaError(userText)
        , m_errorNumber(errorNumber)
    {
    }
    int ErrorNumber() const { return m_errorNumber; }

private:
    int m_errorNumber;
};

// Throws FileError naming the file and the reason. Only a regular file is read: a folder, a pipe or a
// device is refused without being opened for reading, so that reading never waits on a pipe.
std::string ReadFileBytes(const std::filesystem::path& path);
// A read-only file is refused and left as it is. A symbolic link is followed: the file it points to is
// replaced (with the permissions it had) and the link stays. A target that exists and is not a regular
// file once the links are followed (a folder, a pipe, a device such as /dev/null) is refused and left as
// it is. The temporary file is ".NAME" + kTemporaryMark + six letters or digits, beside the file; those
// that earlier writes of the same file left when they were killed before their rename are removed, and
// no other file is touched: only names with that mark are ever considered. Throws FileError.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// What sets a write's temporary file apart from the user's own files beside the target.
inline constexpr std::string_view kTemporaryMark = ".stratova-save-";

// The text of the system's error number, for messages.
std::string SystemErrorText(int errorNumber);
// The system's name of an error number ("ENAMETOOLONG"), the same in every language; the number itself
// when the system has no name for it.
std::string SystemErrorName(int errorNumber);

} // namespace platform
