#include "reports/AsphaltReportPlan.h"

#include "casemodel/untCas.h"
#include "platform/StratovaError.h"
#include "reports/AsphaltResults.h"
#include "reports/RapportHTML.h"

namespace
{

TReportCls EveryOption()
{
    return TReportCls{true, true, true, true, true, true};
}

bool IsWeighInMotion(const TTraficCls& traffic)
{
    return traffic.TrafficType == static_cast<int>(TTrafficType::WeighInMotion);
}

// The twin sections of the two structures, chosen once for the case's structure.
struct TAsphaltSections
{
    const TStructureSoupleCls* flexible = nullptr;
    const TStructureSemiRigideCls* semiRigid = nullptr;

    const TAsphaltStructureCls& Structure() const
    {
        return flexible != nullptr ? static_cast<const TAsphaltStructureCls&>(*flexible) : *semiRigid;
    }
};

TAsphaltSections SectionsOf(const TCasCls& c)
{
    TAsphaltSections s;
    if (c.StructType() == TStructureKind::Flexible)
        s.flexible = c.Souple();
    else if (c.StructType() == TStructureKind::SemiRigid)
        s.semiRigid = c.SemiRigide();
    if (s.flexible == nullptr && s.semiRigid == nullptr)
        throw platform::StratovaError("The case has no flexible or semi-rigid structure to report.");
    return s;
}

int WriteSummaries(THTMLCls& html, const TCasCls& c, const TAsphaltSections& s,
                   const TParametresCls& parameters, const TReportCls& options, int n)
{
    if (s.flexible != nullptr)
    {
        html.WriteFlexibleStructureSection(++n, *s.flexible, parameters, options, c.Climat);
        html.WriteAdherenceSection(++n, c.Adherence, options.FrictionDetailled);
        html.WriteFlexibleFailureProbabilitySection(++n, *s.flexible);
        html.WriteFlexibleElementaryResultsSection(++n, c.Trafic, *s.flexible, c.Climat);
        html.WriteFlexibleLifetimeSummarySection(++n, *s.flexible);
        html.WriteFlexibleDamageSection(++n, *s.flexible);
    }
    else
    {
        html.WriteSemiRigidStructureSection(++n, *s.semiRigid, parameters, options, c.Climat);
        html.WriteAdherenceSection(++n, c.Adherence, options.FrictionDetailled);
        html.WriteSemiRigidFailureProbabilitySection(++n, *s.semiRigid);
        html.WriteSemiRigidElementaryResultsSection(++n, c.Trafic, *s.semiRigid, c.Climat);
        html.WriteSemiRigidLifetimeSummarySection(++n, *s.semiRigid);
        html.WriteSemiRigidDamageSection(++n, *s.semiRigid);
    }
    return n;
}

} // namespace

int WriteAsphaltDetailedResultSections(THTMLCls& html, const TCasCls& c, int n)
{
    const TAsphaltSections s = SectionsOf(c);
    const bool concrete = AsphaltHasConcreteSurface(s.Structure());
    const bool wim = IsWeighInMotion(c.Trafic);
    if (s.flexible != nullptr)
    {
        const TStructureSoupleCls& f = *s.flexible;
        if (concrete)
            html.WriteFlexibleThermalStressSection(++n, c.GradientThermique, f);
        if (wim)
        {
            html.WriteFlexibleAxleStrainSection(++n, c.Trafic, c.Climat, f);
            html.WriteFlexibleAxleLifetimeSection(++n, c.Trafic, c.Climat, f);
        }
        else
        {
            html.WriteFlexibleDetailedStrainSection(++n, c.Trafic, c.Climat, f);
            html.WriteFlexibleDetailedLifetimeSection(++n, c.Trafic, c.Climat, f);
        }
        return n;
    }
    const TStructureSemiRigideCls& sr = *s.semiRigid;
    if (concrete)
        html.WriteSemiRigidThermalStressSection(++n, c.GradientThermique, sr);
    if (wim)
    {
        html.WriteSemiRigidAxleStrainSection(++n, c.Trafic, c.Climat, sr);
        html.WriteSemiRigidAxleLifetimeSection(++n, c.Trafic, c.Climat, sr);
    }
    else
    {
        html.WriteSemiRigidDetailedStrainSection(++n, c.Trafic, c.Climat, sr);
        html.WriteSemiRigidDetailedLifetimeSection(++n, c.Trafic, c.Climat, sr);
    }
    return n;
}

int WriteAsphaltReportSections(THTMLCls& html, const TCasCls& designCase, const TParametresCls& parameters,
                               const TReportCls& options, TAsphaltReportKind kind)
{
    const TAsphaltSections sections = SectionsOf(designCase);
    RequireAsphaltResults(sections.Structure());
    const bool concrete = AsphaltHasConcreteSurface(sections.Structure());
    const TReportCls used = kind == TAsphaltReportKind::Detailed ? EveryOption() : options;
    int n = 0;
    html.WriteTrafficSection(++n, designCase.StructType(), designCase.Trafic, used.TrafficDetailled);
    html.WriteClimateSection(++n, designCase.Climat, used.ClimateDetailled);
    if (concrete)
        html.WriteThermalGradientSection(++n, designCase.GradientThermique, used.GTHDetailled);
    n = WriteSummaries(html, designCase, sections, parameters, used, n);
    if (kind == TAsphaltReportKind::Detailed)
        n = WriteAsphaltDetailedResultSections(html, designCase, n);
    return n;
}
