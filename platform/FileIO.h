#pragma once
// Whole-file reads and safe writes. A write goes to a temporary file beside the target, is flushed to
// disk and then renamed over the target, so a failed write never destroys the previous file.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform
{

// Throws StratovaError naming the file and the reason.
std::string ReadFileBytes(const std::filesystem::path& path);
// A read-only file is refused and left as it is. A symbolic link is followed: the file it points to is
// replaced (with the permissions it had) and the link stays. The temporary file is ".NAME.XXXXXX" beside
// the file; those that earlier writes of the same file left when they were killed before their rename are
// removed, and no other file is touched.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The text of the system's error number, for messages.
std::string SystemErrorText(int errorNumber);

} // namespace platform
