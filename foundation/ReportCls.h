#pragma once
// Which optional sections the design reports include; the report options window sets them.
struct TReportCls
{
    bool TrafficDetailled = false;
    bool ClimateDetailled = false;
    bool IntrinsicCharact = false;
    bool MechanicalCharact = false;
    bool FrictionDetailled = false;
    bool GTHDetailled = false;
};
