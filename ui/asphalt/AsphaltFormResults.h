#pragma once
// What the asphalt structure form shows of a design and decides around it, without the window: the case's
// readiness for a computation, the message of each computation code, the result fields and comments, the
// failure-mode warning and the permission of the rut prediction.
#include "casemodel/untCas.h"
#include "compute/Calasp.h"
#include "compute/Gel.h"
#include "compute/VariableGlobaleSouple.h"
#include "foundation/LanguageTypesCls.h"
#include "ui/asphalt/LayerTypes.h"

#include <optional>
#include <string>
#include <vector>

class TParametresCls;

// The error texts of a case that cannot be computed yet, in the order they are shown: no structure kind,
// no traffic, no climate; empty when the case is ready.
std::vector<std::string> ReadinessErrors(const TCasCls& designCase, const TLanguageMessages& texts);

// What the form does after a computation returned.
struct TComputationNotice
{
    enum class Kind : int
    {
        None = 0,
        Information = 1, // the results stand
        Error = 2,       // no results
    } kind = Kind::None;
    std::string text;
    bool ShowsResults() const { return kind != Kind::Error; }
};
// Notice 97 (the soil governs under concrete and is left out) also gives the failure probability the soil
// would give.
TComputationNotice ComputationNotice(const TDesignOutcome& outcome, const TBituminousResults& results,
                                     const TLanguageMessages& texts, char decimalSeparator);

// The result fields as the form shows them.
struct TAsphaltResultTexts
{
    std::string lifeLabel;        // lblNbrAnneeProbRupt: the service life and " années"
    std::string totalTrucks;      // edtNbrPoidsLourds
    std::string finalProbability; // edtProbRupt
    std::string years;            // edtFinalFailProbYearCount
    std::string vehicles;         // edtFinalFailProbHVCount
    std::string failureComment;   // lblSGFailureComment
    std::string frostComment;     // lblFrostComment
};

// The texts of the results of the structure; failureMode is the mode the comment names (the one at the
// user's probability after a computation, the 50 % one when a computed case is shown again), read on the
// layer that governs (FailureCause).
TAsphaltResultTexts ResultTexts(const TAsphaltStructureCls& structure, TFailureMode failureMode,
                                const TTraficCls& traffic, const TClimatCls& climate,
                                const TLanguageMessages& texts, char decimalSeparator);

// The service life in years and " années".
std::string LifeLabel(const TTraficCls& traffic, const TLanguageMessages& texts);

// The years to the user's failure probability, "%4.0f", or "> " and the service life when they exceed it.
std::string YearsText(double years, int serviceLife, char decimalSeparator);

// The comment of a failure cause: texts 600 to 604, and the concrete layer's cracking (779, 780).
std::string FailureCauseText(TFailureCause cause, const TLanguageMessages& texts);

// The warning shown when the failure at the user's probability is not the 50 % one; empty when they name
// the same failure.
std::string FailureModeWarning(const TAsphaltStructureCls& structure, const TLanguageMessages& texts,
                               char decimalSeparator);

// The frost comment of a structure whose frost check ran.
std::string FrostComment(const TAsphaltStructureCls& structure, const TClimatCls& climate,
                         const TLanguageMessages& texts, char decimalSeparator);

// Whether the rut prediction may run: not with a modified binder in a layer shown with its type list, nor
// with a concrete layer or an asphalt of known moduli.
bool IsRuttingAllowed(const TLayerTypes& layerTypes, bool modifiedBinderShown);

// The user failure probability the form shows for a stored one: the stored value unless it lies below
// the minimum of parameter 100 (then parameter 99, the default). An undefined minimum (below 0) keeps the
// stored value, so a case is never given the default behind the engineer's back.
double ShownUserProbability(const TParametresCls& parameters, double stored);

// The structure label of a caption: its part after the first " - ", or the whole caption when it has none.
std::string StructureLabel(const std::string& caption);

// The caption of a strengthening: the prefix, one " - " and the kind's text. A prefix that already ends in
// the separator ("Renforcement - ") is not given a second one.
std::string ReinforceCaption(const std::string& prefix, const std::string& kindText);

// Loads an adherence model of the design database into the case's adherence: 0 done, -1 the model's
// interface rows cannot be read, -2 the coefficients of a row cannot be read (the other rows are loaded).
int LoadAdhesionModel(TDimensionDB& db, std::int32_t modelId, const std::string& modelName,
                      TAdherenceCls& adherence);
