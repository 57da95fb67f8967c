#include "casemodel/DesignState.h"

#include "windowtexts/MainformSentences.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{

using C = TDesignCommand;
using M = TMainformSentence;

constexpr int N(TMainformSentence sentence)
{
    return SentenceNumber(sentence);
}

// Commands whose window is not part of the program yet. When a window lands, its command leaves this list
// and the design window offers it as the rules say.
constexpr std::array<TDesignCommand, 0> kCommandsAwaitingTheirWindow{};

// What distinguishes the five design-choice commands.
struct TChoiceRule
{
    TDesignCommand item;
    TDesignCommand group; // the sub-menu checked together with the command's own item
    bool rigid;           // structure kind 1; otherwise kind 2 when the case has no asphalt structure
    std::vector<TReinforceKind> kept;
    TReinforceKind set; // when the case's kind is not kept (the overlay's depends on the concrete module)
    int row0Value;
    std::array<int, 4> row3; // by structure kind 0..3
};

TChoiceRule RuleOf(TDesignChoice choice, bool displayConcrete)
{
    using R = TReinforceKind;
    switch (choice)
    {
        case TDesignChoice::RigidPavement:
        {
            const int rigid = N(M::NewDesignRigid);
            return {C::RigidPavement,        C::Dimension,   true,
                    {R::NewPavement},        R::NewPavement, N(M::NewDesign),
                    {0, rigid, rigid, rigid}};
        }
        case TDesignChoice::FlexPavement:
            return {C::FlexPavement,
                    C::Dimension,
                    false,
                    {R::NewPavement},
                    R::NewPavement,
                    N(M::NewAsphaltDesign),
                    {0, 0, N(M::NewAsphaltDesignSemiRigid), N(M::NewAsphaltDesignFlexible)}};
        case TDesignChoice::Westergaard:
        {
            const int rigid = N(M::WestergaardRigid);
            return {C::Westergaard,
                    C::Reinforce,
                    true,
                    {R::WestergaardStrengthening},
                    R::WestergaardStrengthening,
                    N(M::WestergaardStrengthening),
                    {0, rigid, rigid, rigid}};
        }
        case TDesignChoice::Overlay:
            return {C::Overlay,
                    C::Reinforce,
                    false,
                    {R::OverlayOnConcrete, R::OverlayOnAsphalt},
                    displayConcrete ? R::OverlayOnConcrete : R::OverlayOnAsphalt,
                    N(M::OverlayStrengthening),
                    {0, 0, N(M::OverlaySemiRigid), N(M::OverlayFlexible)}};
        case TDesignChoice::Inlay:
            return {C::Inlay,
                    C::Reinforce,
                    false,
                    {R::InlayOnConcrete, R::InlayOnAsphalt, R::InlayWithoutExistingLayer},
                    R::InlayOnAsphalt,
                    N(M::InlayStrengthening),
                    {0, 0, N(M::InlaySemiRigid), N(M::InlayFlexible)}};
    }
    throw std::out_of_range("not a design choice");
}

// The detail of row 0: the kind of strengthening the case's reinforce kind names.
int Row0Detail(TDesignChoice choice, TReinforceKind reinforce)
{
    switch (choice)
    {
        case TDesignChoice::Westergaard:
            return N(M::WestergaardDetail);
        case TDesignChoice::Overlay:
            return N(reinforce == TReinforceKind::OverlayOnConcrete ? M::OverlayOnConcrete
                                                                    : M::OverlayOnAsphalt);
        case TDesignChoice::Inlay:
        {
            // Kinds 4, 5 and 6 in this order; a kind no command sets shows the nearest of them.
            const int kind = std::clamp(static_cast<int>(reinforce), 4, 6);
            return N(M::InlayOnConcrete) + kind - static_cast<int>(TReinforceKind::InlayOnConcrete);
        }
        default:
            return 0;
    }
}

// The choice that shows an opened case; none for a case without a structure or of a reinforce kind that
// no command sets.
bool ChoiceOf(const TCasCls& cas, TDesignChoice& choice)
{
    switch (cas.ReinforceType)
    {
        case TReinforceKind::NewPavement:
            if (cas.StructType() == TStructureKind::Rigid)
                choice = TDesignChoice::RigidPavement;
            else if (cas.StructType() == TStructureKind::SemiRigid ||
                     cas.StructType() == TStructureKind::Flexible)
                choice = TDesignChoice::FlexPavement;
            else
                return false;
            return true;
        case TReinforceKind::WestergaardStrengthening:
            choice = TDesignChoice::Westergaard;
            return true;
        case TReinforceKind::OverlayOnConcrete:
        case TReinforceKind::OverlayOnAsphalt:
            choice = TDesignChoice::Overlay;
            return true;
        case TReinforceKind::InlayOnConcrete:
        case TReinforceKind::InlayOnAsphalt:
        case TReinforceKind::InlayWithoutExistingLayer:
            choice = TDesignChoice::Inlay;
            return true;
        default:
            return false;
    }
}

} // namespace

bool IsStructureComplete(const TCasCls& cas)
{
    switch (cas.StructType())
    {
        case TStructureKind::Rigid:
            return cas.Rigide() != nullptr && cas.Rigide()->IsComplete != 0;
        case TStructureKind::SemiRigid:
            return cas.SemiRigide() != nullptr && cas.SemiRigide()->IsComplete;
        case TStructureKind::Flexible:
            return cas.Souple() != nullptr && cas.Souple()->IsComplete;
        default:
            return false;
    }
}

void ChangeReinforceType(TCasCls& cas, TReinforceKind kind)
{
    cas.ReinforceType = kind;
    if (TStructureRigideCls* rigid = cas.Rigide())
    {
        rigid->ReinforceType = static_cast<int>(kind);
        rigid->IsComplete = 0;
    }
    for (TAsphaltStructureCls* asphalt : {static_cast<TAsphaltStructureCls*>(cas.SemiRigide()),
                                          static_cast<TAsphaltStructureCls*>(cas.Souple())})
        if (asphalt != nullptr)
        {
            asphalt->ReinforceType = kind;
            asphalt->IsComplete = false;
        }
}

TDesignState::TDesignState(bool administratorMode, bool displayConcrete)
    : m_administratorMode(administratorMode)
{
    m_on.fill(true);
    Set(C::Save, false);
    DisableDesignMenus();
    SetAdministratorMode(administratorMode);
    Set(C::RigidPavement, displayConcrete);
}

bool TDesignState::IsAvailable(TDesignCommand command)
{
    return std::find(kCommandsAwaitingTheirWindow.begin(), kCommandsAwaitingTheirWindow.end(), command) ==
           kCommandsAwaitingTheirWindow.end();
}

bool TDesignState::IsVisible(TDesignCommand command) const
{
    switch (command)
    {
        case C::DatabaseAccess:
        case C::Westergaard:
            return m_administratorMode;
        case C::HelpHtml:
        case C::DefaultSimpleHistogram:
            return false;
        default:
            return true;
    }
}

void TDesignState::SetRow(TDesignRow row, TDesignRowContent content)
{
    m_rows[Index(row)] = std::move(content);
    ++m_revisions[Index(row)];
}

void TDesignState::ShowStructureRows(std::optional<TDesignRowContent> row0, TDesignRowContent row3)
{
    if (row0)
        SetRow(TDesignRow::StructureType, std::move(*row0));
    SetRow(TDesignRow::Structure, std::move(row3));
}

void TDesignState::ReinforcementSwitched(TDesignChoice choice)
{
    Check(C::Westergaard, choice == TDesignChoice::Westergaard);
    Check(C::Overlay, choice == TDesignChoice::Overlay);
    Check(C::Inlay, choice == TDesignChoice::Inlay);
}

void TDesignState::SetAdministratorMode(bool on)
{
    m_administratorMode = on;
    Check(C::LogIn, on);
    Set(C::LogIn, !on);
    Set(C::LogOut, on);
    Set(C::DatabaseGradients, on);
}

void TDesignState::DisableDesignMenus()
{
    for (TDesignCommand command : {C::TrafficMenu, C::Climate, C::Computation})
        Set(command, false);
}

void TDesignState::ResetDesignChoice()
{
    for (TDesignCommand command : {C::Dimension, C::RigidPavement, C::FlexPavement, C::BackCalculation,
                                   C::Reinforce, C::Westergaard, C::Overlay, C::Inlay})
        Check(command, false);
    for (TDesignRow row : {TDesignRow::StructureType, TDesignRow::Structure, TDesignRow::BackCalculation})
        SetRow(row, {});
    DisableDesignMenus();
}

void TDesignState::UncheckTrafficMenus()
{
    for (TDesignCommand command :
         {C::DefaultSimpleHistogram, C::DetailedSimpleHistogram, C::WeighInMotionHistogram})
        Check(command, false);
}

void TDesignState::OfferComputationWhenReady(const TCasCls& cas)
{
    Set(C::Computation, cas.Trafic.TrafficType > 0 && cas.Climat.IsSet);
}

bool TDesignState::Choose(TDesignChoice choice, TCasCls& cas, bool displayConcrete)
{
    const TChoiceRule rule = RuleOf(choice, displayConcrete);
    if (IsChecked(rule.item))
        return false;
    if (rule.rigid && cas.StructType() != TStructureKind::Rigid)
        cas.SetStructureType(TStructureKind::Rigid);
    if (!rule.rigid && static_cast<int>(cas.StructType()) < static_cast<int>(TStructureKind::SemiRigid))
        cas.SetStructureType(TStructureKind::SemiRigid);
    if (std::find(rule.kept.begin(), rule.kept.end(), cas.ReinforceType) == rule.kept.end())
        ChangeReinforceType(cas, rule.set);
    ResetDesignChoice();
    Check(rule.group, true);
    Check(rule.item, true);
    Set(C::TrafficMenu, true);
    Set(C::Climate, true);

    SetRow(TDesignRow::StructureType, {.valueSentence = rule.row0Value,
                                       .detailSentence = Row0Detail(choice, cas.ReinforceType),
                                       .state = TDesignRowState::Complete});
    const int kind = std::clamp(static_cast<int>(cas.StructType()), 0, 3);
    SetRow(TDesignRow::Structure,
           {.valueSentence = rule.row3.at(static_cast<std::size_t>(kind)),
            .state = IsStructureComplete(cas) ? TDesignRowState::Complete : TDesignRowState::Incomplete});
    OfferComputationWhenReady(cas);
    return true;
}

void TDesignState::NewCase()
{
    ResetDesignChoice();
    UncheckTrafficMenus();
    SetRow(TDesignRow::Traffic, {});
    SetRow(TDesignRow::Climate, {});
    Set(C::Save, false);
}

void TDesignState::ShowOpenedCase(TCasCls& cas, bool displayConcrete)
{
    ResetDesignChoice();
    TDesignChoice choice{};
    if (ChoiceOf(cas, choice))
        Choose(choice, cas, displayConcrete);
    ShowTraffic(cas);
    ShowClimate(cas);
    OfferComputationWhenReady(cas);
    Set(C::Save, true);
}

void TDesignState::BackCalculationClosed(const TCasCls& cas)
{
    SetRow(TDesignRow::BackCalculation,
           {.state = cas.BackCalculations.IsEmpty() ? TDesignRowState::Empty : TDesignRowState::Complete});
}

void TDesignState::CaseSaved()
{
    Set(C::Save, true);
}

void TDesignState::ClimateEntered(const TCasCls& cas)
{
    ShowClimate(cas);
    OfferComputationWhenReady(cas);
}

// The traffic row names the kind of histogram the case holds; a kind without a name keeps the row's text.
void TDesignState::ShowTraffic(const TCasCls& cas)
{
    UncheckTrafficMenus();
    const int type = cas.Trafic.TrafficType;
    const TDesignCommand items[] = {C::DefaultSimpleHistogram, C::DetailedSimpleHistogram,
                                    C::WeighInMotionHistogram};
    if (type >= 1 && type <= 3)
    {
        Check(items[type - 1], true);
        SetRow(TDesignRow::Traffic, {.valueSentence = N(M::TrafficDefaultSimpleHistogram) + type - 1,
                                     .state = TDesignRowState::Complete});
    }
    else if (type > 0)
    {
        TDesignRowContent row = Row(TDesignRow::Traffic);
        row.state = TDesignRowState::Complete;
        SetRow(TDesignRow::Traffic, row);
    }
    else
        SetRow(TDesignRow::Traffic, {});
}

void TDesignState::TrafficEntered(const TCasCls& cas, bool accepted)
{
    const int type = cas.Trafic.TrafficType;
    const TDesignCommand items[] = {C::DefaultSimpleHistogram, C::DetailedSimpleHistogram,
                                    C::WeighInMotionHistogram};
    if (accepted && type >= 1 && type <= 3)
    {
        UncheckTrafficMenus();
        Check(items[type - 1], true);
    }
    TDesignRowContent row = Row(TDesignRow::Traffic);
    if (type > 0)
    {
        // The kind of the traffic the case holds, whichever window was closed on it.
        if (type <= 3)
            row = {.valueSentence = N(M::TrafficRowDefaultSimpleHistogram) + 2 * (type - 1),
                   .state = row.state};
        if (row.state == TDesignRowState::Empty)
            row.state = TDesignRowState::Complete;
    }
    else if (row.state == TDesignRowState::Complete)
        row.state = TDesignRowState::Empty;
    SetRow(TDesignRow::Traffic, row);
    OfferComputationWhenReady(cas);
}

void TDesignState::ShowClimate(const TCasCls& cas)
{
    if (cas.Climat.IsSet)
        SetRow(TDesignRow::Climate, {.valueText = cas.Climat.Name, .state = TDesignRowState::Complete});
    else
        SetRow(TDesignRow::Climate, {});
}
