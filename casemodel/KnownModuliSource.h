#pragma once
// Where a structure finds the known-moduli mix that a surface layer names by its Id when the case file is
// written: the design database of the running program, or a fixed set of mixes in tests.
#include <cstdint>

class TDimensionDB;
class TKnownModuliAsphaltCls;

class IKnownModuliSource
{
public:
    virtual ~IKnownModuliSource() = default;
    // 0 with the mix filled, or 0 with the mix cleared (Id 0) when no mix has that Id; another code when
    // the lookup itself failed.
    virtual int LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix) = 0;
};

// Fills the mix of that Id as the source holds it; false when the source has none (deleted since, or an Id
// of another language's database) or cannot be read.
bool LoadHeldMix(IKnownModuliSource& mixes, std::int32_t id, TKnownModuliAsphaltCls& mix);

// The mixes of an open design database.
class TDimensionDBKnownModuliSource : public IKnownModuliSource
{
public:
    explicit TDimensionDBKnownModuliSource(TDimensionDB& db)
        : m_db(db)
    {
    }
    int LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix) override;

private:
    TDimensionDB& m_db;
};
