#pragma once
// What leaving a step of the simplified method checks and stores into the simplified case: the existing
// structure with its visual inspection (step 1) and the milling (step 2). The window reads its controls
// into the structs below; a refusal is a platform::StratovaError with the text the window shows, and the
// window then stays on its page. Nothing is undone on a refusal: the layers and identifiers stored before
// it stay stored.
#include "casemodel/SimplifiedComputationCls.h"
#include "casemodel/untParametres.h"

#include <cstdint>
#include <string>
#include <vector>

// A choice of a list whose items carry an identifier; Chosen false when nothing is selected.
struct TTermChoice
{
    bool Chosen = false;
    std::int32_t Id = 0;
};

// One layer row of step 1, as its controls show it.
struct TExistingRowInput
{
    int MaterialIndex = -1; // item of the material-type choice, -1 for none
    std::string MaterialText;
    bool UsesWearingCourseList = false; // the product-choice box
    bool ProductChosen = false;
    std::int32_t ProductId = 0;
    bool ProductKnownModuli = false; // the chosen asphalt product is a known-moduli mix
    std::string ProductName;
    TTermChoice VisualAppearance;
    std::string ThicknessText;
    int AgeIndex = -1; // item of the estimated-age choice, -1 for none
    std::int32_t AgeTermId = 0;
    std::string AgeText;
};

struct TExistingStepInput
{
    std::vector<TExistingRowInput> Rows; // rows 1 to n, top first
    std::string DailyTrucksText;         // edtELCurrentDailyTruckNr
    TTermChoice BaseAdherence;           // cbxELABitMixBaseVisualApp
    TTermChoice Crack;                   // cbxELVIFailure
    TTermChoice Crazing;                 // cbxELVICrazing
    TTermChoice Rutting;                 // cbxELVIRutting
    TTermChoice StandingWater;           // cbxELACStandingWater
    bool SoilByCBR = false;              // rdnELGCBR checked
    std::string CBRText;                 // edtELGCBR
};

struct TRemovalStepInput
{
    std::int32_t RemovedLayerCount = 0; // cbxRLNr
    std::int32_t LastLayerRemoval = 0;  // rgpRLLastLayer: 0 totally, 1 partly
    std::string RemainingThicknessText; // edtRLRemainingThickness
};

// The milling against the existing layers it mills: no more layers than there are and, for a layer milled
// partly, a remaining thickness above 0 and below the layer's. Throws text 66 + the field's caption + 67.
void CheckRemoval(std::int32_t removedLayerCount, std::int32_t lastLayerRemoval, std::int32_t remaining,
                  const TSimplifiedComputationCls& simplifiedCase);

// Checks, in this order, the material order, the age order, the daily trucks, the adherence and the four
// inspection terms (identifier 0, the catalogue's "not informed", is refused), each layer and its thickness
// bounds, and, when the soil is given by CBR, the CBR bounds. Stores the trucks (and their road category),
// the term identifiers and ExistingLayers rebuilt from the rows as it goes.
void ValidateExistingStep(const TExistingStepInput& input, TSimplifiedComputationCls& simplifiedCase,
                          const TParametresCls& parameters);

// Stores the milling. "Partly" needs at least one removed layer and a remaining thickness above 0 and
// below the thickness of the last removed existing layer; "totally" stores a remaining thickness of 0.
void ValidateRemovalStep(const TRemovalStepInput& input, TSimplifiedComputationCls& simplifiedCase);

// The daily trucks as typed: stores them and their road category, and gives the category's label (text
// 59 + name). A text that is not a number throws text 66 + the field's caption + text 67.
std::string UpdateNetworkTraffic(const std::string& dailyTrucksText,
                                 TSimplifiedComputationCls& simplifiedCase);

// Text 66 + caption + text 67: the value of that field is wrong or missing.
std::string FieldValueRefusalText(const std::string& caption);
// Text 16 + control name + text 17: a row control was not found.
std::string MissingControlText(const std::string& controlName);
