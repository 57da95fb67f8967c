#include "casemodel/KnownModuliSource.h"

#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/untDimDB.h"

int TDimensionDBKnownModuliSource::LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix)
{
    return m_db.LoadKnownModuliAsphalt(id, mix);
}

bool LoadHeldMix(IKnownModuliSource& mixes, std::int32_t id, TKnownModuliAsphaltCls& mix)
{
    return mixes.LoadKnownModuliAsphalt(id, mix) == 0 && mix.Id != 0;
}
