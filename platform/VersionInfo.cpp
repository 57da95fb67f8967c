#include "platform/VersionInfo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace platform
{
namespace
{

constexpr std::string_view kSectionName = ".stratova_version";

template <typename T>
T ReadLittleEndian(const std::vector<char>& bytes, std::size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

std::vector<char> ReadRange(std::ifstream& in, std::uint64_t offset, std::uint64_t size)
{
    std::vector<char> bytes(size);
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (!in || static_cast<std::uint64_t>(in.gcount()) != size)
        return {};
    return bytes;
}

struct ElfSection
{
    std::string name;
    std::uint64_t offset;
    std::uint64_t size;
};

// Section headers of a 64-bit little-endian ELF file; empty for anything else.
std::vector<ElfSection> ReadElfSections(std::ifstream& in)
{
    const std::vector<char> header = ReadRange(in, 0, 64);
    if (header.size() != 64 ||
        std::memcmp(header.data(),
                    "\x7f"
                    "ELF",
                    4) != 0 ||
        header[4] != 2 || header[5] != 1)
        return {};
    const auto shoff = ReadLittleEndian<std::uint64_t>(header, 0x28);
    const auto shentsize = ReadLittleEndian<std::uint16_t>(header, 0x3A);
    const auto shnum = ReadLittleEndian<std::uint16_t>(header, 0x3C);
    const auto shstrndx = ReadLittleEndian<std::uint16_t>(header, 0x3E);
    if (shentsize < 64 || shnum == 0 || shstrndx >= shnum || shnum > 4096)
        return {};
    const std::vector<char> table = ReadRange(in, shoff, std::uint64_t{shentsize} * shnum);
    if (table.empty())
        return {};
    const auto at = [&](std::size_t index, std::size_t field) { return index * shentsize + field; };
    const std::vector<char> names = ReadRange(in, ReadLittleEndian<std::uint64_t>(table, at(shstrndx, 0x18)),
                                              ReadLittleEndian<std::uint64_t>(table, at(shstrndx, 0x20)));
    std::vector<ElfSection> sections;
    for (std::size_t i = 0; i < shnum; ++i)
    {
        const auto nameOffset = ReadLittleEndian<std::uint32_t>(table, at(i, 0));
        std::string name;
        for (std::size_t k = nameOffset; k < names.size() && names[k] != '\0'; ++k)
            name += names[k];
        sections.push_back({name, ReadLittleEndian<std::uint64_t>(table, at(i, 0x18)),
                            ReadLittleEndian<std::uint64_t>(table, at(i, 0x20))});
    }
    return sections;
}

std::string ElfTypeName(std::ifstream& in)
{
    for (const ElfSection& section : ReadElfSections(in))
        if (section.name == ".interp")
            return "application/x-executable";
    return "application/x-sharedlib";
}

bool StartsWith(const std::string& bytes, std::string_view prefix)
{
    return bytes.compare(0, prefix.size(), prefix) == 0;
}

bool LooksLikeText(const std::string& bytes)
{
    for (unsigned char c : bytes)
        if (c == 0 || (c < 32 && c != '\t' && c != '\n' && c != '\r' && c != '\f'))
            return false;
    return true;
}

} // namespace

std::optional<std::map<std::string, std::string>> ReadEmbeddedVersionRecord(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    for (const ElfSection& section : ReadElfSections(in))
    {
        if (section.name != kSectionName || section.size > 65536)
            continue;
        const std::vector<char> bytes = ReadRange(in, section.offset, section.size);
        std::map<std::string, std::string> record;
        std::string_view text(bytes.data(), bytes.size());
        text = text.substr(0, text.find('\0'));
        while (!text.empty())
        {
            const std::size_t end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            const std::size_t equals = line.find('=');
            if (equals != std::string_view::npos)
                record[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
        return record;
    }
    return std::nullopt;
}

std::string ContentTypeName(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (head.empty())
        return "inode/x-empty";
    if (StartsWith(head, "\x7f"
                         "ELF"))
        return ElfTypeName(in);
    struct Signature
    {
        std::string_view prefix;
        const char* type;
    };
    static const std::array<Signature, 12> signatures = {{
        {"%PDF-", "application/pdf"},
        {"\x89PNG\r\n\x1a\n", "image/png"},
        {"\xff\xd8\xff", "image/jpeg"},
        {"GIF8", "image/gif"},
        {"BM", "image/bmp"},
        {std::string_view("\0\0\1\0", 4), "image/vnd.microsoft.icon"},
        {std::string_view("SQLite format 3\0", 16), "application/vnd.sqlite3"},
        {"PK\x03\x04", "application/zip"},
        {"{\\rtf", "text/rtf"},
        {"<?xml", "text/xml"},
        {"<!DOCTYPE html", "text/html"},
        {"<html", "text/html"},
    }};
    for (const Signature& s : signatures)
        if (StartsWith(head, s.prefix))
            return s.type;
    return LooksLikeText(head) ? "text/plain" : "application/octet-stream";
}

} // namespace platform
