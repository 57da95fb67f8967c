#pragma once
// The program's configuration "config.ini": language, update addresses, whether the concrete module and
// the sentence identifiers are shown. Read once, never written; the administrator flag is set at run time.
#include "foundation/ConfigFileBaseCls.h"

#include <cstdint>
#include <string>

class TConfigINIFileCls : public TConfigFileBaseCls
{
public:
    explicit TConfigINIFileCls(std::uint8_t language = 0);

    void Clear();
    // Throws a message naming the first missing file, section or key; values read before it stay.
    void LoadFromFile(const std::filesystem::path& path);

    const std::string& UpdateUrl() const { return m_updateUrl; }
    const std::string& UpdateLocal() const { return m_updateLocal; }
    bool DisplayLanguageCodes() const { return m_displayLanguageCodes; }
    bool DisplayConcrete() const { return m_displayConcrete; }
    void SetDisplayConcrete(bool shown) { m_displayConcrete = shown; }
    bool AdministratorMode() const { return m_administratorMode; }
    void SetAdministratorMode(bool on) { m_administratorMode = on; }

private:
    std::string m_updateUrl;
    std::string m_updateLocal;
    bool m_displayLanguageCodes = false;
    bool m_displayConcrete = false;
    bool m_administratorMode = false;
};
