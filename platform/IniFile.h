#pragma once
// INI files with the classic profile semantics that the configuration relies on: section and key names
// compared without regard to letter case, the first occurrence wins, a section counts only when it holds
// a key, a key with an empty value exists. Writing a key changes that one line (or adds it) and keeps
// every other line of the file byte for byte.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

class TIniFile
{
public:
    // Reads the file when it exists; a missing file reads as empty. Unreadable files throw StratovaError.
    explicit TIniFile(std::filesystem::path path);
    // The content of a file that is never read from or written to disk: writes change it in memory only
    // (for settings that are kept encrypted, whose plain text must not reach a disk).
    static TIniFile InMemory(std::string_view content);

    const std::filesystem::path& Path() const { return m_path; }

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> ReadSection(std::string_view section) const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // The file's text as it stands, every line with its own end.
    std::string Content() const;

    // Each write goes to disk at once (safely: see WriteFileAtomically), except in memory.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

private:
    struct Line
    {
        std::string text; // without its end
        std::string end;  // "\r\n", "\n" or "" for a last line without one
    };
    struct Entry
    {
        std::string key;
        std::string value;
        std::size_t line;
    };
    struct Section
    {
        std::string name;
        std::size_t headerLine;
        std::size_t lastLine; // the last line holding a key, or the header
        std::vector<Entry> entries;
    };

    TIniFile() = default;
    void Parse(std::string_view bytes);
    std::vector<Section> ParseSections() const;
    std::optional<Section> FindSection(std::string_view name) const;
    std::string LineEnd() const;
    void Save() const;

    std::filesystem::path m_path;
    std::vector<Line> m_lines;
};

} // namespace platform
