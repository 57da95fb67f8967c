#pragma once
// What the concrete structure form shows of a design and does after it: the failure probability and the
// lives at the user's probability, the texts of the result fields, the frost check with its comment and
// solutions, the set-up of the thickness up-downs from the numbered parameters, the hints of the
// material lists, and the two reports.
#include "casemodel/untCas.h"
#include "compute/Gel.h"
#include "foundation/LanguageTypesCls.h"
#include "foundation/ReportCls.h"
#include "reports/RapportHTML.h"
#include "reports/RigidReportPlan.h"
#include "ui/forms/MaterialHints.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

class TParametresCls;

// Steps 9 and 10 of a computation: the failure probability at the design traffic and the lives at the
// user's failure probability, from the median life the design found. A median of 0 or below (no damage
// found) has no lognormal distribution: nothing is computed and `determined` is false. The years to the
// user's probability are those the traffic, with its growth, needs to bring the trucks to it, as the
// median's years are: a lognormal law taken on the years would contradict the trucks whenever the traffic
// grows (a structure shown failing at 5.8 % after 30 years and at 5 % after 4).
struct TConcreteFailureFigures
{
    bool determined = false;
    double finalFailureProbability = 0; // %
    double vehiclesToUserProbability = 0;
    double yearsToUserProbability = 0;
};
TConcreteFailureFigures ConcreteFailureFigures(const TStructureResults& results, const TTraficCls& traffic,
                                               double userFailureProbability, double sigma);
// Writes the figures into the structure's results; false when they are not determined (the median is
// then kept as the lives, as the design found them).
bool StoreConcreteFailureFigures(TStructureRigideCls& structure, const TConcreteFailureFigures& figures);

// The texts of the result fields after a computation, or for a computed structure shown again.
struct TConcreteResultTexts
{
    std::string trucks;             // edtNbrPoidsLourds
    std::string serviceLife;        // lblNbrAnneeProbRupt
    std::string failureProbability; // edtProbRupt
    std::string yearCount;          // edtFinalFailProbYearCount
    std::string vehicleCount;       // edtFinalFailProbHVCount
    std::string failureComment;     // lblSGFailureComment
    std::string overWidth;          // edtSurlargeur
    std::string westergaardK;       // edtKWestergaard
};
TConcreteResultTexts ConcreteResultTexts(const TStructureRigideCls& structure, const TTraficCls& traffic,
                                         bool determined, bool overWidthFound, const TLanguageMessages& texts,
                                         char decimalSeparator);
// A computed structure whose median life is above 0 has determined figures.
bool ConcreteFiguresDetermined(const TStructureRigideCls& structure);
// The over-width search gave up at its cap: the structure holds the cap.
bool OverWidthAtCap(const TStructureRigideCls& structure);

// The service life label: "20 années".
std::string ServiceLifeText(const TTraficCls& traffic, const TLanguageMessages& texts);

// The frost check of the structure on the case's climate: fills the structure's frost fields and returns
// the check (its frost depth and required thickness). A parameter the check cannot use is refused naming
// it (DesignParameter).
struct TConcreteFrost
{
    bool resists = true;
    TFrostSolutions solutions;
};
TConcreteFrost CheckConcreteFrost(TStructureRigideCls& structure, const TClimatCls& climate,
                                  const TParametresCls& parameters);
std::string FrostComment(const TStructureRigideCls& structure, const TClimatCls& climate,
                         const TLanguageMessages& texts, char decimalSeparator);

// One thickness up-down's range, position and increment from its four numbered parameters, rounded to
// the nearest integer. Throws platform::StratovaError with the up-down's set-up text when a parameter is
// missing or the values do not fit together.
struct TUpDownSetup
{
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    int increment = 1;
};
enum class TConcreteUpDown : int
{
    Concrete = 0,
    Asphalt = 1,
    LeanConcrete = 2,
    Foundation = 3,
    Subfoundation = 4,
};
TUpDownSetup ThicknessUpDownSetup(TConcreteUpDown upDown, const TParametresCls& parameters,
                                  const TLanguageMessages& texts);

// The words of the material lists' hints from the form's table (ui/forms/MaterialHints.h builds them).
TMaterialHintWords MaterialHintWords(const TLanguageMessages& texts);

// The words of a concrete report.
struct TConcreteReportNames
{
    std::string title;
    std::string reportType;
    std::string viewerCaption;
    std::string baseName; // "rapportCR"
};
TConcreteReportNames ConcreteReportNames(TReinforceKind kind, TRigidReportKind report,
                                         const TLanguageMessages& texts);

// Writes the report of the case's computed rigid structure into the reports folder and returns its path,
// the corrected number's choices worded as `factorWordings` words them (as the case keeps them otherwise).
// Throws platform::StratovaError (writing no file) for a structure without results or a file that cannot
// be written.
std::filesystem::path WriteConcreteReport(const TCasCls& designCase, TRigidReportKind report,
                                          const TLanguageMessages& texts,
                                          const std::filesystem::path& reportsFolder,
                                          const TReportCls& options, const TSoftwareVersion& software,
                                          char decimalSeparator,
                                          const TCTDNFactorWordings& factorWordings = {});
