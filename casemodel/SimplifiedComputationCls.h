#pragma once
// One case of the simplified strengthening method: the project, the existing structure as inspected, the
// milling, the new layers, the resulting structure, the traffic and its road-network category, and the
// outcome of the technical-note check. It holds the rules the method applies to its layers and says what
// each band of its structure drawings shows; the drawings themselves are made by casemodel_pictures.
#include "casemodel/MaterialLayerMgrCls.h"
#include "casemodel/NetworkTrafficCls.h"
#include "foundation/LanguageTypesCls.h"

#include <cstdint>
#include <string>
#include <vector>

using TMaterialTypeArray = std::vector<TMaterialType>;
using TSCIntArray1 = std::vector<std::int32_t>;

// One band of a structure drawing: blank for a layer removed whole, else the layer's caption.
struct TStructureBand
{
    bool Blank = false;
    std::string Caption; // material name, " - Epaisseur (mm): ", thickness
};

class TSimplifiedComputationCls : public TLanguageObject
{
public:
    enum Text : std::size_t
    {
        kThicknessCaption = 1,
        kMaterialTypeOpening = 2,
        kTopLayerClosing = 3,
        kLayerPositionClosing = 4,
        kUpperLayerClosing = 5,
        kLayerCountWrong = 6,
    };

    TSimplifiedComputationCls();
    // The starting code passes numbered parameter 65.
    explicit TSimplifiedComputationCls(double structureRatio);

    // The case's texts, taken from the same words of the method window's whole table (the built-in French
    // one, or the sentences of the user's language that the window holds).
    template <class Table>
    static TLanguageMessages MessagesFromWindowTexts(const Table& windowTexts)
    {
        const auto text = [&windowTexts](std::size_t entry) { return std::string(windowTexts.at(entry)); };
        return {text(0), " - " + text(14) + ": ", text(44), text(45), text(53), text(54), text(20)};
    }

    void ApplyMessages() override {}

    // Existing layers the milling removes whole: RemovedLayerCount, less the last one when it is removed
    // only partly. A partly removed layer stays in the resulting structure.
    std::int32_t WholeRemovedLayerCount() const;
    std::int32_t ResultLayerCount() const;

    // The material types offered for a structure of layerCount layers, top first; throws text 6 for a
    // count below 0 or above 7.
    void DefaultMaterialTypes(int layerCount, TMaterialTypeArray& result) const;
    // Checks the resulting structure as it will be (new layers, then the existing layers not removed
    // whole): the top layer is asphalt and no layer has a lower material type than the one above it.
    // Throws the text that names the first offending layer.
    void CheckLayerOrder() const;
    // Fills ResultLayers with copies of the new layers and of the existing layers not removed whole,
    // numbered from 1 at the top. The partly removed layer enters with its remaining thickness.
    void BuildResultLayers();

    // The bands of the three drawings, one per layer, top first.
    std::vector<TStructureBand> ExistingStructureBands() const;
    std::vector<TStructureBand> MilledStructureBands(std::int32_t removedLayerCount,
                                                     std::int32_t lastLayerRemoval,
                                                     std::int32_t remainingThickness) const;
    std::vector<TStructureBand> CaseMilledStructureBands() const;
    std::vector<TStructureBand> ResultStructureBands() const;

    // Lists the layers of one material type that the design must refuse or treat differently (codes: -2
    // empty list, -1 a type other than 0..3, -3 bad asphalt, 1 cracked bound foundations, which become
    // medium, -4 medium unbound foundations, -5 medium sub-foundations, 0 none).
    static std::int32_t LayerIndexesByType(TSCIntArray1& indices, TMaterialLayersCls& layers,
                                           TMaterialType type);

    std::int32_t MinLayerCount = 1;
    std::int32_t MaxLayerCount = 7;
    std::int32_t MaxExistingLayerCount = 5; // held for the method's windows
    std::int32_t CurrentDailyTrucks = 0;
    std::string ProjectName;
    std::string ProjectAddress;
    std::string ProjectAuthor;
    std::uint8_t InspectionConfirmed = 0; // held for the method's windows
    double StructureRatio = 0.0;
    TMaterialLayersCls ExistingLayers;
    std::int32_t CrackTermId = 0;
    std::int32_t CrazingTermId = 0;
    std::int32_t RuttingTermId = 0;
    std::int32_t StandingWaterTermId = 0;
    std::uint8_t BaseAdherenceTermId = 0;
    std::int32_t RemovedLayerCount = 0;  // existing layers, from the top, that the milling reaches
    std::int32_t LastLayerRemoval = 0;   // 0 the last of them is removed whole, 1 partly
    std::int32_t RemainingThickness = 0; // mm left of the partly removed layer
    TMaterialLayersCls NewLayers;
    std::int32_t TrafficModelId = 1;
    std::int32_t TrafficType = 2;
    TMaterialLayersCls ResultLayers;
    TNetworkTrafficCls NetworkTraffic;
    std::uint8_t NoteCheckPassed = 0;
    std::string NoteCheckSummary;
    std::string OperatorComment; // RTF

private:
    // Whole removals for the given milling: a partial removal only counts when some layer is milled.
    static std::int32_t WholeRemoved(std::int32_t removedLayerCount, std::int32_t lastLayerRemoval);
    std::string BandCaption(const TMaterialLayerCls& layer, std::int32_t thickness) const;
};

// 1 when some layer is a bound foundation of good appearance (0 or 1): the design is then semi-rigid.
std::int32_t LayerListHasBoundFoundation(const TMaterialLayersCls& layers);
std::int32_t CountLayersOfType(const TMaterialLayersCls& layers, TMaterialType type);
// The mean of two values weighted by the two weights, 0 when the weights sum to exactly 0. Merging two
// layers into one, the weights are the thicknesses and the values their moduli:
// WeightedMean(h1, E1, h2, E2) = (h1 E1 + h2 E2) / (h1 + h2).
double WeightedMean(double weightA, double valueA, double weightB, double valueB);
