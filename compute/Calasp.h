#pragma once
// The design of a flexible or semi-rigid pavement: for each climatic period the pavement temperatures and
// the moduli of the surface layers, the multilayer solver under every axle of every traffic class, the
// critical strains and stresses turned into fatigue damage, and finally the allowed traffic, the failure
// probability and the service life. The results go into the case's structure, the seasonal pavement
// temperatures into its climate and the thermal stresses into its thermal-gradient model.
//
// The computation takes the layer model of the structure from SetSolverInputs, as the structure forms
// hand it to the solver (depth 1 the bottom of the critical surface layer; depth 2 the top of the soil
// (flexible) or the bottom of the cement-bound base (semi-rigid), depth 3 then the top of the soil), sets
// the moduli, Poisson ratios, loads and points, and leaves those of the last load case in the solver state.
#include "casemodel/AdherenceCls.h"
#include "casemodel/KnownModuliSource.h"
#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "casemodel/untClimat.h"
#include "casemodel/untGradientThermique.h"
#include "casemodel/untParametres.h"
#include "casemodel/untTrafic.h"
#include "compute/CalaspLife.h"
#include "compute/CalaspMaterialLaws.h"
#include "compute/ComputeTexts.h"
#include "compute/ProgressSink.h"
#include "compute/VariableGlobaleSouple.h"

#include <string>
#include <utility>

// The parts of a design case that the computation reads and writes. Exactly one structure is given, the
// one of StructType (Flexible or SemiRigid).
struct TAsphaltDesignCase
{
    TStructureKind StructType = TStructureKind::None;
    TStructureSoupleCls* Souple = nullptr;
    TStructureSemiRigideCls* SemiRigide = nullptr;
    TTraficCls& Trafic;
    TClimatCls& Climat;
    TGradientThermiqueCls& GradientThermique;
    const TAdherenceCls& Adherence;
    TReinforceKind ReinforceType = TReinforceKind::NewPavement; // the case's
};

// What a design computation ends with. Text says why for SolverFailed (the solver failed or the case
// cannot be computed as it stands) and ProbabilityFailed; the results stand after the other codes.
// Warning, whatever the code, is what the engineer should know about results that stand (a semi-rigid
// failure probability read from a combined life that crosses the design traffic more than once).
struct TDesignOutcome
{
    TComputeAsphalteResult Code = TComputeAsphalteResult::Done;
    std::string Text;
    std::string Warning;
};

// The layer model of the case's structure as a design leaves it in the solver state: the stack from
// SetSolverInputs with the Poisson ratios of every layer and the moduli of the layers under the surface
// layers; a semi-rigid structure's interface over its base keeps the layer model's coefficient, which every
// cracked phase gives back. The surface moduli are left at 0. Throws StratovaError for a case that is not a
// flexible or semi-rigid one, or without a surface layer.
TSolverState DesignedLayerModel(const TAsphaltDesignCase& designCase);

// Sets the progress maximum of a design of this traffic where the callers' own count does not hold: a
// weigh-in-motion traffic takes the design a few more steps than a histogram. Compute leaves the maximum
// to its caller, which sizes it with this first.
void SizeDesignProgress(const TTraficCls& traffic, IProgressSink& progress);

class TComputeAsphalte
{
public:
    // Reads the numbered design parameters and the known-moduli mixes of the design database; both must
    // outlive the object.
    TComputeAsphalte(const TParametresCls& parameters, IKnownModuliSource& mixes);

    // Designs the case's structure. A fault of the solver, a surface layer without a modulus rule, a
    // known-moduli mix without a modulus at a temperature or a numbered parameter the design cannot use
    // (named in the words of SetTexts) ends the computation with SolverFailed; the results written up to
    // then stay. Other arithmetic faults of the laws throw NumericError.
    TDesignOutcome Compute(const TAsphaltDesignCase& designCase, TSolverState& state,
                           IProgressSink& progress);

    // How many solvers run the load cases of a period (and the strain tables of a rut prediction) side by
    // side; 1, the default, runs them one after the other on one solver, which remembers what the runs
    // share and was measured faster than several solvers side by side (bench/DesignBench.cpp). The results
    // are the same either way.
    void SetSolverThreads(int threads) { m_solverThreads = threads; }
    int SolverThreads() const { return m_solverThreads; }

    // The words of the computation's refusals and warnings (English until set; ComputeTextsIn gives them
    // in the user's language).
    void SetTexts(TComputeTexts texts) { m_texts = std::move(texts); }
    const TComputeTexts& Texts() const { return m_texts; }

    // The material laws, which the rut prediction also evaluates.
    TAsphaltMaterialLaws& MaterialLaws() { return m_laws; }
    const TAsphaltMaterialLaws& MaterialLaws() const { return m_laws; }
    const TParametresCls& Parameters() const { return m_parameters; }

private:
    const TParametresCls& m_parameters;
    IKnownModuliSource& m_mixes;
    TAsphaltMaterialLaws m_laws;
    int m_solverThreads = 1;
    TComputeTexts m_texts;
};
