#pragma once
// The known-moduli mixes that a case file carries in its surface layers, offered as a design database
// would offer them, so that developer programs rewrite a case file without the database.
#include "casemodel/KnownModuliSource.h"
#include "foundation/KnownModuliAsphaltCls.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class TFileMixSource : public IKnownModuliSource
{
public:
    TFileMixSource() = default;
    // Throws platform::StratovaError when the file cannot be read.
    explicit TFileMixSource(const std::filesystem::path& path);

    // The mix of the Id as the file carries it; the cleared mix when the file carries none, as a database
    // without that row would give.
    int LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix) override;

private:
    void AddMixAt(const std::vector<std::string>& lines, std::size_t first);

    std::map<std::int32_t, TKnownModuliAsphaltCls> m_mixes;
};
