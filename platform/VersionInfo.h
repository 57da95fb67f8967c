#pragma once
// Version information of files: the record that our own executables and libraries carry in their
// ".stratova_version" ELF section, and a type name of any file judged from its content.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform
{

// The "key=value" lines of the embedded record, or nothing when the file is not an ELF file or has none.
std::optional<std::map<std::string, std::string>>
ReadEmbeddedVersionRecord(const std::filesystem::path& file);

// A MIME type name from the first bytes of the file ("application/pdf", "text/plain", ...);
// empty when the file cannot be read.
std::string ContentTypeName(const std::filesystem::path& file);

} // namespace platform
