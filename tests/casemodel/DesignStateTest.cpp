// The rules of the design window without a window: what each design choice does to the case, which
// commands are offered, checked and shown, and what the overview rows hold.
#include "casemodel/DesignState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using C = TDesignCommand;
using Row = TDesignRow;
using State = TDesignRowState;

TCasCls NewCase()
{
    return TCasCls("", "", "", 0, false, 2.6);
}

std::string Name(TDesignCommand command)
{
    return "command " + std::to_string(static_cast<int>(command));
}

} // namespace

TEST(DesignState, ANewWindowOffersTheCaseCommandsAndFollowsTheAdministratorMode)
{
    struct Case
    {
        bool administrator;
        bool concrete;
        std::vector<TDesignCommand> on;
        std::vector<TDesignCommand> off;
        std::vector<TDesignCommand> hidden;
    };
    const std::vector<TDesignCommand> alwaysOn = {
        C::New,     C::Open,         C::Modify,          C::SaveAs,
        C::Quit,    C::FlexPavement, C::Overlay,         C::Inlay,
        C::HelpPdf, C::About,        C::DatabaseClimate, C::DatabaseAdherence};
    const Case cases[] = {
        {false,
         false,
         {C::LogIn, C::DatabaseAccess},
         {C::Save, C::LogOut, C::RigidPavement, C::TrafficMenu, C::Climate, C::Computation,
          C::DatabaseGradients},
         {C::DatabaseAccess, C::Westergaard, C::HelpHtml, C::DefaultSimpleHistogram}},
        {true,
         true,
         {C::LogOut, C::RigidPavement, C::Westergaard, C::DatabaseGradients},
         {C::Save, C::LogIn, C::TrafficMenu, C::Climate, C::Computation},
         {C::HelpHtml, C::DefaultSimpleHistogram}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.administrator ? "administrator" : "user");
        const TDesignState state(c.administrator, c.concrete);
        for (TDesignCommand command : alwaysOn)
            EXPECT_TRUE(state.IsEnabled(command)) << Name(command);
        for (TDesignCommand command : c.on)
            EXPECT_TRUE(state.IsEnabled(command)) << Name(command);
        for (TDesignCommand command : c.off)
            EXPECT_FALSE(state.IsEnabled(command)) << Name(command);
        for (TDesignCommand command : c.hidden)
            EXPECT_FALSE(state.IsVisible(command)) << Name(command);
        EXPECT_EQ(state.IsChecked(C::LogIn), c.administrator);
        EXPECT_EQ(state.IsVisible(C::DatabaseAccess), c.administrator);
        for (int row = 0; row < kDesignRowCount; ++row)
            EXPECT_EQ(state.Row(static_cast<Row>(row)), TDesignRowContent{}) << "row " << row;
    }
}

// Every command whose window is not part of the program yet stays off, whatever the rules ask; the
// others are offered as the rules ask.
TEST(DesignState, CommandsWithoutTheirWindowStayOff)
{
    // clang-format off
    const std::vector<TDesignCommand> withoutWindow = {};
    // clang-format on
    TCasCls cas = NewCase();
    cas.Trafic.TrafficType = 2;
    cas.Climat.IsSet = true;
    TDesignState state(true, true);
    ASSERT_TRUE(state.Choose(TDesignChoice::FlexPavement, cas, true));
    for (int i = 0; i < kDesignCommandCount; ++i)
    {
        const auto command = static_cast<TDesignCommand>(i);
        const bool awaiting =
            std::find(withoutWindow.begin(), withoutWindow.end(), command) != withoutWindow.end();
        SCOPED_TRACE(Name(command));
        EXPECT_EQ(TDesignState::IsAvailable(command), !awaiting);
        if (awaiting)
            EXPECT_FALSE(state.IsEnabled(command));
        else
            EXPECT_EQ(state.IsEnabled(command), state.IsAskedFor(command));
    }
    // What the rules ask stays readable: the design choice asks for traffic, climate and computation.
    for (TDesignCommand command : {C::TrafficMenu, C::Climate, C::Computation, C::DatabaseGradients})
        EXPECT_TRUE(state.IsAskedFor(command)) << Name(command);
}

TEST(DesignState, DesignChoicesSetTheCaseKindsChecksAndRows)
{
    struct Step
    {
        TDesignChoice choice;
        bool displayConcrete;
        bool changes;
        TStructureKind kind;
        TReinforceKind reinforce;
        TDesignCommand item;
        TDesignCommand group;
        int row0Value, row0Detail, row3;
    };
    using K = TStructureKind;
    using R = TReinforceKind;
    // One sequence on one case: each step starts from what the step before left.
    const Step steps[] = {
        {TDesignChoice::FlexPavement, true, true, K::SemiRigid, R::NewPavement, C::FlexPavement, C::Dimension,
         105, 0, 106},
        {TDesignChoice::Inlay, true, true, K::SemiRigid, R::InlayOnAsphalt, C::Inlay, C::Reinforce, 116, 118,
         120},
        {TDesignChoice::Inlay, true, false, K::SemiRigid, R::InlayOnAsphalt, C::Inlay, C::Reinforce, 116, 118,
         120},
        {TDesignChoice::Overlay, false, true, K::SemiRigid, R::OverlayOnAsphalt, C::Overlay, C::Reinforce,
         111, 113, 114},
        {TDesignChoice::RigidPavement, true, true, K::Rigid, R::NewPavement, C::RigidPavement, C::Dimension,
         103, 0, 104},
        {TDesignChoice::Overlay, true, true, K::SemiRigid, R::OverlayOnConcrete, C::Overlay, C::Reinforce,
         111, 112, 114},
        {TDesignChoice::Westergaard, true, true, K::Rigid, R::WestergaardStrengthening, C::Westergaard,
         C::Reinforce, 108, 109, 110},
        // From a Westergaard strengthening, its check mark goes with the next choice.
        {TDesignChoice::Overlay, true, true, K::SemiRigid, R::OverlayOnConcrete, C::Overlay, C::Reinforce,
         111, 112, 114},
        {TDesignChoice::Westergaard, true, true, K::Rigid, R::WestergaardStrengthening, C::Westergaard,
         C::Reinforce, 108, 109, 110},
        {TDesignChoice::RigidPavement, true, true, K::Rigid, R::NewPavement, C::RigidPavement, C::Dimension,
         103, 0, 104},
    };
    TCasCls cas = NewCase();
    TDesignState state(true, true);
    for (const Step& step : steps)
    {
        SCOPED_TRACE(static_cast<int>(step.choice));
        EXPECT_EQ(state.Choose(step.choice, cas, step.displayConcrete), step.changes);
        EXPECT_EQ(cas.StructType(), step.kind);
        EXPECT_EQ(cas.ReinforceType, step.reinforce);
        for (TDesignCommand item : {C::Dimension, C::FlexPavement, C::RigidPavement, C::Reinforce,
                                    C::Westergaard, C::Overlay, C::Inlay})
            EXPECT_EQ(state.IsChecked(item), item == step.item || item == step.group) << Name(item);
        EXPECT_EQ(state.Row(Row::StructureType), (TDesignRowContent{.valueSentence = step.row0Value,
                                                                    .detailSentence = step.row0Detail,
                                                                    .state = State::Complete}));
        EXPECT_EQ(state.Row(Row::Structure),
                  (TDesignRowContent{.valueSentence = step.row3, .state = State::Incomplete}));
        EXPECT_TRUE(state.IsAskedFor(C::TrafficMenu));
        EXPECT_TRUE(state.IsAskedFor(C::Climate));
        EXPECT_FALSE(state.IsAskedFor(C::Computation));
    }
    // A flexible case keeps its kind: the flexible pavement command makes only a case without an asphalt
    // structure semi-rigid.
    cas.SetStructureType(K::Flexible);
    ASSERT_TRUE(state.Choose(TDesignChoice::FlexPavement, cas, true));
    EXPECT_EQ(cas.StructType(), K::Flexible);
    EXPECT_EQ(state.Row(Row::Structure).valueSentence, 107);
}

// The asphalt form's overlay and inlay radios move the strengthening menu's check mark: one strengthening
// checked afterwards, whichever was checked before, a Westergaard strengthening included.
TEST(DesignState, TheFormsStrengtheningRadiosLeaveOneStrengtheningChecked)
{
    TCasCls cas = NewCase();
    TDesignState state(true, true);
    ASSERT_TRUE(state.Choose(TDesignChoice::Westergaard, cas, true));
    const TDesignChoice switches[] = {TDesignChoice::Overlay, TDesignChoice::Inlay,
                                      TDesignChoice::Westergaard, TDesignChoice::Inlay,
                                      TDesignChoice::Overlay};
    const std::pair<TDesignChoice, TDesignCommand> items[] = {{TDesignChoice::Westergaard, C::Westergaard},
                                                              {TDesignChoice::Overlay, C::Overlay},
                                                              {TDesignChoice::Inlay, C::Inlay}};
    for (const TDesignChoice choice : switches)
    {
        SCOPED_TRACE(static_cast<int>(choice));
        state.ReinforcementSwitched(choice);
        for (const auto& [itemChoice, item] : items)
            EXPECT_EQ(state.IsChecked(item), itemChoice == choice) << Name(item);
    }
}

// Completeness reads the structure of the case's kind, whichever type its flag has; a design choice that
// gives the case another reinforce kind makes its structure incomplete, one that keeps the kind leaves the
// structure complete.
TEST(DesignState, ANewReinforceKindMakesTheStructureIncomplete)
{
    struct Case
    {
        TStructureKind kind;
        TReinforceKind reinforce;
        TDesignChoice choice;
        bool staysComplete;
    };
    using K = TStructureKind;
    using R = TReinforceKind;
    const Case cases[] = {
        {K::SemiRigid, R::NewPavement, TDesignChoice::Inlay, false},
        {K::SemiRigid, R::OverlayOnAsphalt, TDesignChoice::Overlay, true},
        {K::Flexible, R::InlayOnConcrete, TDesignChoice::Inlay, true},
        {K::Flexible, R::OverlayOnConcrete, TDesignChoice::FlexPavement, false},
        {K::Rigid, R::NewPavement, TDesignChoice::Westergaard, false},
        {K::Rigid, R::WestergaardStrengthening, TDesignChoice::Westergaard, true},
        {K::Rigid, R::NewPavement, TDesignChoice::RigidPavement, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(c.reinforce));
        TCasCls cas = NewCase();
        cas.SetStructureType(c.kind);
        ChangeReinforceType(cas, c.reinforce);
        EXPECT_FALSE(IsStructureComplete(cas));
        if (TStructureRigideCls* rigid = cas.Rigide())
            rigid->IsComplete = 1;
        if (TStructureSemiRigideCls* semi = cas.SemiRigide())
            semi->IsComplete = true;
        if (TStructureSoupleCls* flexible = cas.Souple())
            flexible->IsComplete = true;
        EXPECT_TRUE(IsStructureComplete(cas));
        TDesignState state(true, true);
        ASSERT_TRUE(state.Choose(c.choice, cas, true));
        EXPECT_EQ(IsStructureComplete(cas), c.staysComplete);
        EXPECT_EQ(state.Row(Row::Structure).state, c.staysComplete ? State::Complete : State::Incomplete);
    }
    EXPECT_FALSE(IsStructureComplete(NewCase()));
}

TEST(DesignState, TheComputationIsOfferedOnceTheCaseHasTrafficAndClimate)
{
    struct Case
    {
        int trafficType;
        bool climate;
        bool offered;
    };
    for (const Case c :
         {Case{0, false, false}, Case{2, false, false}, Case{0, true, false}, Case{3, true, true}})
    {
        SCOPED_TRACE(c.trafficType * 10 + c.climate);
        TCasCls cas = NewCase();
        cas.Trafic.TrafficType = c.trafficType;
        cas.Climat.IsSet = c.climate;
        TDesignState state(false, false);
        EXPECT_FALSE(state.IsAskedFor(C::Computation));
        state.Choose(TDesignChoice::FlexPavement, cas, false);
        EXPECT_EQ(state.IsAskedFor(C::Computation), c.offered);
        // A new case withdraws every design command.
        state.NewCase();
        for (TDesignCommand command : {C::TrafficMenu, C::Climate, C::Computation, C::Save})
            EXPECT_FALSE(state.IsAskedFor(command)) << Name(command);
    }
}

// A traffic window closed on the case: accepted, its item takes the check mark; accepted or not, the traffic
// row names the kind of traffic the case holds, and the computation is offered once there is a climate.
TEST(DesignState, TheTrafficRowFollowsTheTrafficTheCaseHoldsWhenItsWindowCloses)
{
    struct Case
    {
        const char* what;
        int before; // the case's traffic type when the window opened
        int after;
        bool accepted;
        TDesignCommand checked; // Quit: none
        int rowValue;
        TDesignRowState rowState;
    };
    const Case cases[] = {
        {"a detailed histogram accepted", 0, 2, true, C::DetailedSimpleHistogram, 125, State::Complete},
        {"a weigh-in-motion histogram accepted", 2, 3, true, C::WeighInMotionHistogram, 127, State::Complete},
        {"a window closed on a detailed histogram", 2, 2, false, C::DetailedSimpleHistogram, 125,
         State::Complete},
        {"a window closed on no traffic", 0, 0, false, C::Quit, 0, State::Empty},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TCasCls cas = NewCase();
        cas.Climat.IsSet = true;
        TDesignState state(false, false);
        state.Choose(TDesignChoice::FlexPavement, cas, false);
        cas.Trafic.TrafficType = c.before;
        state.TrafficEntered(cas, c.before > 0);
        cas.Trafic.TrafficType = c.after;
        state.TrafficEntered(cas, c.accepted);
        for (TDesignCommand item :
             {C::DefaultSimpleHistogram, C::DetailedSimpleHistogram, C::WeighInMotionHistogram})
            EXPECT_EQ(state.IsChecked(item), item == c.checked) << Name(item);
        EXPECT_EQ(state.Row(Row::Traffic).valueSentence, c.rowValue);
        EXPECT_EQ(state.Row(Row::Traffic).state, c.rowState);
        EXPECT_EQ(state.IsAskedFor(C::Computation), c.after > 0);
    }
}

// An opened case shows the choice of its kinds, its traffic and its climate, and can be saved again.
TEST(DesignState, AnOpenedCaseShowsItsChoiceTrafficAndClimate)
{
    struct Case
    {
        TStructureKind kind;
        TReinforceKind reinforce;
        int trafficType;
        bool climate;
        TDesignCommand checked; // Quit: no design choice
        int row0Value;
        TDesignCommand trafficItem; // Quit: none
        int trafficRow;
    };
    using K = TStructureKind;
    using R = TReinforceKind;
    const Case cases[] = {
        {K::Rigid, R::NewPavement, 1, true, C::RigidPavement, 103, C::DefaultSimpleHistogram, 80},
        {K::Flexible, R::NewPavement, 2, false, C::FlexPavement, 105, C::DetailedSimpleHistogram, 81},
        {K::SemiRigid, R::OverlayOnConcrete, 3, true, C::Overlay, 111, C::WeighInMotionHistogram, 82},
        {K::Flexible, R::InlayWithoutExistingLayer, 0, false, C::Inlay, 116, C::Quit, 0},
        {K::Rigid, R::WestergaardStrengthening, 0, true, C::Westergaard, 108, C::Quit, 0},
        {K::None, R::NewPavement, 0, false, C::Quit, 0, C::Quit, 0},
        {K::Flexible, R::OverlayOnKnownModuliAsphalt, 0, false, C::Quit, 0, C::Quit, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(c.reinforce));
        TCasCls cas = NewCase();
        cas.SetStructureType(c.kind);
        cas.ReinforceType = c.reinforce;
        cas.Trafic.TrafficType = c.trafficType;
        cas.Climat.IsSet = c.climate;
        cas.Climat.Name = "Valmont";
        TDesignState state(true, true);
        state.ShowOpenedCase(cas, true);
        EXPECT_EQ(cas.StructType(), c.kind);
        EXPECT_EQ(cas.ReinforceType, c.reinforce);
        for (TDesignCommand item : {C::RigidPavement, C::FlexPavement, C::Westergaard, C::Overlay, C::Inlay})
            EXPECT_EQ(state.IsChecked(item), item == c.checked) << Name(item);
        EXPECT_EQ(state.Row(Row::StructureType).valueSentence, c.row0Value);
        for (TDesignCommand item :
             {C::DefaultSimpleHistogram, C::DetailedSimpleHistogram, C::WeighInMotionHistogram})
            EXPECT_EQ(state.IsChecked(item), item == c.trafficItem) << Name(item);
        EXPECT_EQ(state.Row(Row::Traffic).valueSentence, c.trafficRow);
        EXPECT_EQ(state.Row(Row::Traffic).state, c.trafficType > 0 ? State::Complete : State::Empty);
        const TDesignRowContent climate =
            c.climate ? TDesignRowContent{.valueText = "Valmont", .state = State::Complete}
                      : TDesignRowContent{};
        EXPECT_EQ(state.Row(Row::Climate), climate);
        EXPECT_EQ(state.IsAskedFor(C::Computation), c.trafficType > 0 && c.climate);
        EXPECT_TRUE(state.IsAskedFor(C::Save));
    }
}

// The window rewrites a row only when a command has set it, so a row keeps the language it was written
// in until then; setting a row to what it held still counts.
TEST(DesignState, EveryRowSetCounts)
{
    TCasCls cas = NewCase();
    TDesignState state(false, false);
    const int before = state.RowRevision(Row::Climate);
    state.NewCase();
    EXPECT_EQ(state.Row(Row::Climate), TDesignRowContent{});
    EXPECT_GT(state.RowRevision(Row::Climate), before);
    const int structure = state.RowRevision(Row::Structure);
    state.Choose(TDesignChoice::FlexPavement, cas, false);
    EXPECT_GT(state.RowRevision(Row::Structure), structure);
    const int chosen = state.RowRevision(Row::Structure);
    state.Choose(TDesignChoice::FlexPavement, cas, false); // already chosen: nothing is set
    EXPECT_EQ(state.RowRevision(Row::Structure), chosen);
}

// The back-calculation row follows the case's layers when the window closes, and a design choice
// empties it again whatever the case holds.
TEST(DesignState, TheBackCalculationRowIsCompleteWhileTheCaseKeepsBackCalculatedLayers)
{
    TCasCls cas = NewCase();
    TDesignState state(false, false);
    EXPECT_TRUE(state.IsEnabled(C::BackCalculation));
    state.BackCalculationClosed(cas);
    EXPECT_EQ(state.Row(Row::BackCalculation).state, State::Empty);
    cas.BackCalculations.AddLayer(std::make_unique<TBCLayerCls>());
    state.BackCalculationClosed(cas);
    EXPECT_EQ(state.Row(Row::BackCalculation).state, State::Complete);
    state.Choose(TDesignChoice::FlexPavement, cas, false);
    EXPECT_EQ(state.Row(Row::BackCalculation).state, State::Empty);
    cas.BackCalculations.Clear();
    state.BackCalculationClosed(cas);
    EXPECT_EQ(state.Row(Row::BackCalculation).state, State::Empty);
}
