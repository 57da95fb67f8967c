#pragma once
// The design of a rigid (concrete) pavement: for every load class of the traffic and every adherence
// period, the tensile stresses at the bottom of the slab and of the bound base under a wheel beside a
// transverse joint, their fatigue damage (with the thermal curling of the slab when the case uses a
// thermal-gradient model), the allowed trucks of each period, the life of the slab along the decades
// (the bound base cracking on the way), the life in years and the over-width of the slab.
//
// The caller fills the structure's bound-layer arrays (slab, then the interlayer, then the bound base, as
// present), its bound layer count and the computation copies of k and G, and refills the adherence model
// before the call. Results go into the structure's result tables and vectors and its life fields; the
// seasonal curling stresses into the thermal-gradient model.
#include "casemodel/AdherenceCls.h"
#include "casemodel/StructureRigideCls.h"
#include "casemodel/untGradientThermique.h"
#include "casemodel/untParametres.h"
#include "casemodel/untTrafic.h"
#include "compute/ComputeTexts.h"
#include "compute/ProgressSink.h"
#include "compute/StatusSink.h"

#include <functional>
#include <string>
#include <utility>

// The parts of a design case that the computation reads and writes.
struct TConcreteDesignCase
{
    TStructureRigideCls& Structure;
    const TTraficCls& Trafic;
    TGradientThermiqueCls& GradientThermique;
    const TAdherenceCls& Adherence;
};

// The over-width search moves the free-edge wheel away from the joint in steps of this many mm, and gives
// up at the cap.
inline constexpr double kOverWidthStep = 20;
inline constexpr double kOverWidthCap = 5000;

struct TOverWidth
{
    double width = 0;  // mm, a multiple of the step
    bool found = true; // false when the free edge was still worse than the joint at the cap

    // What the user is told when the search gave up at the cap; empty when the width was found.
    std::string Text() const;
};

// The over-width search proper: from offset 0, while the free-edge stress at the offset is larger in size
// than the joint stress, the offset grows by one step; at the cap the search stops unfound.
TOverWidth SearchOverWidth(double jointStress, const std::function<double(double offset)>& freeEdgeStress,
                           double cap = kOverWidthCap);

// What a design ends with besides the results in the case: a text for the user when the over-width was
// not found (the structure then holds the cap).
// shortLifeText is set when the slab's median life is below one truck: the life in years would read
// 0.00 without a word, while the structure cannot carry the traffic at all.
struct TConcreteDesignOutcome
{
    bool overWidthFound = true;
    std::string text;
    std::string shortLifeText;
};

// What the engineer is told of a median life below one truck, in the words of `texts`; empty for a life of
// one truck or more.
std::string ShortLifeText(double medianLifeTrucks, const TComputeTexts& texts = {});

class TComputeConcreteCls
{
public:
    // Reads the numbered design parameters, which must outlive the object.
    explicit TComputeConcreteCls(const TParametresCls& parameters);

    // Designs the case's rigid structure. Throws platform::StratovaError (NumericError for arithmetic
    // faults) with a text for the user when the case cannot be designed as it stands: bound layers that do
    // not match the structure, a joint transfer outside 0..1, a traffic without any loaded class, a
    // thermal-gradient model that is incomplete or whose curling alone breaks the concrete, or values the
    // laws have no answer for. The results written before the failure are not to be shown.
    TConcreteDesignOutcome Compute(const TConcreteDesignCase& designCase, IProgressSink& progress,
                                   IStatusSink& status) const;

    // The over-width (mm) of the structure's slab for an axle load (kN): the bound layers sliding on each
    // other on their foundation, the joint with the structure's transfer against a free edge.
    TOverWidth FindOverWidth(const TStructureRigideCls& structure, double axleLoad) const;

    // The words of the computation's refusals and texts (English until set; ComputeTextsIn gives them in
    // the user's language).
    void SetTexts(TComputeTexts texts) { m_texts = std::move(texts); }
    const TComputeTexts& Texts() const { return m_texts; }

private:
    const TParametresCls& m_parameters;
    TComputeTexts m_texts;
};
