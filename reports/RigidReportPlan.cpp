#include "reports/RigidReportPlan.h"

#include "casemodel/untCas.h"
#include "platform/StratovaError.h"
#include "reports/RapportHTML.h"
#include "reports/RigidReportRules.h"

namespace
{

TReportCls EveryOption()
{
    return TReportCls{true, true, true, true, true, true};
}

// The detailed results that follow the elementary results; returns the last section number written.
int WriteDetailedResults(THTMLCls& html, const TCasCls& c, const TStructureRigideCls& s, int n)
{
    if (c.GradientThermique.IsUsed)
        html.WriteRigidThermalStressSection(++n, c.GradientThermique, s);
    if (c.Trafic.TrafficType == static_cast<int>(TTrafficType::WeighInMotion))
    {
        const bool base = RigidHasBoundBase(s);
        html.WriteRigidConcreteJointStressSection(++n, TBoundFoundationState::Sound, c.Trafic, s);
        if (base)
            html.WriteRigidFoundationJointStressSection(++n, c.Trafic, s);
        html.WriteRigidJointLifetimeSection(++n, c.Trafic, s);
        if (base)
        {
            html.WriteRigidConcreteJointStressSection(++n, TBoundFoundationState::Cracked, c.Trafic, s);
            html.WriteRigidCrackedJointLifetimeSection(++n, c.Trafic, s);
        }
    }
    else
        html.WriteRigidDetailedResultsSection(++n, c.Trafic, s);
    if (s.BoundLayerCount > 1)
        html.WriteRigidLifetimeTablesSection(++n, s, true);
    return n;
}

} // namespace

int WriteRigidReportSections(THTMLCls& html, const TCasCls& designCase, const TReportCls& options,
                             TRigidReportKind kind)
{
    const TStructureRigideCls* structure = designCase.Rigide();
    if (structure == nullptr)
        throw platform::StratovaError("The case has no concrete structure to report.");
    RequireRigidResults(*structure);
    const TReportCls used = kind == TRigidReportKind::Detailed ? EveryOption() : options;
    int n = 0;
    html.WriteTrafficSection(++n, designCase.StructType(), designCase.Trafic, used.TrafficDetailled);
    html.WriteClimateSection(++n, designCase.Climat, used.ClimateDetailled);
    html.WriteRigidStructureSection(++n, *structure, designCase.Adherence, used);
    html.WriteThermalGradientSection(++n, designCase.GradientThermique, used.GTHDetailled);
    html.WriteRigidFailureProbabilitySection(++n, *structure);
    html.WriteRigidElementaryResultsSection(++n, designCase.Trafic, *structure, designCase.Climat);
    if (kind == TRigidReportKind::Detailed)
        n = WriteDetailedResults(html, designCase, *structure, n);
    return n;
}
