#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end of a test.
#include <filesystem>
#include <string_view>

namespace testsupport
{

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

    // Writes the bytes exactly as given (creating folders on the way) and returns the file's path.
    std::filesystem::path Write(std::string_view relative, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

std::string ReadBytes(const std::filesystem::path& path);

// Makes a folder read-only for as long as it lives, for the superuser too, who ignores permissions: the
// folder's immutable flag where the system lets this user set it, its permissions otherwise. Holds() says
// whether nothing can be created in it any more, found out the way a program finds it out: by trying.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Holds() const { return m_holds; }

private:
    std::filesystem::path m_folder;
    std::filesystem::perms m_permissions;
    bool m_immutable = false;
    bool m_holds = false;
};

} // namespace testsupport
