#pragma once
// The rules of the design window, kept apart from the window so that they can be tested without one:
// what each design choice does to the current case, which commands the window offers, checks and shows,
// and what its five overview rows hold. The window tells this object what happened (a design choice, a
// new or opened case, a save, a change of administrator mode) and then shows its answers.
#include "casemodel/untCas.h"

#include <array>
#include <optional>
#include <string>

// The commands of the design window's menus, in menu order. The two language items are built at run time
// and are always on; they are not listed here.
enum class TDesignCommand : int
{
    New = 0,
    Open,
    Modify,
    Save,
    SaveAs,
    LogIn,
    LogOut,
    Quit,
    DatabaseClimate,
    DatabaseMaterials,
    DatabaseTraffic,
    DatabaseAdherence,
    DatabaseGradients,
    DatabaseParameters,
    DatabaseAccess,
    Dimension, // the sub-menu of new designs, checked with its chosen item
    FlexPavement,
    RigidPavement,
    BackCalculation,
    Reinforce, // the sub-menu of strengthenings, checked with its chosen item
    Westergaard,
    Overlay,
    Inlay,
    TrafficMenu,
    WeighInMotionHistogram,
    DefaultSimpleHistogram,
    DetailedSimpleHistogram,
    Climate,
    Computation,
    HelpHtml,
    HelpPdf,
    About,
};
inline constexpr int kDesignCommandCount = static_cast<int>(TDesignCommand::About) + 1;

// The five design choices of the Functionality menu.
enum class TDesignChoice : int
{
    RigidPavement = 0,
    FlexPavement = 1,
    Westergaard = 2,
    Overlay = 3,
    Inlay = 4,
};

// The rows of the overview list and their states.
enum class TDesignRow : int
{
    StructureType = 0,
    Traffic = 1,
    Climate = 2,
    Structure = 3,
    BackCalculation = 4,
};
inline constexpr int kDesignRowCount = 5;

enum class TDesignRowState : int
{
    Empty = 0,
    Incomplete = 1,
    Complete = 2,
};

// What a row shows besides its label: its value and detail as sentence numbers (0: none), or for the
// climate row the city's name as it stands, and its state.
struct TDesignRowContent
{
    int valueSentence = 0;
    std::string valueText{}; // shown when valueSentence is 0
    int detailSentence = 0;
    TDesignRowState state = TDesignRowState::Empty;

    bool operator==(const TDesignRowContent&) const = default;
};

// Whether the case's structure (the one of its kind) was completely entered; false without a structure.
bool IsStructureComplete(const TCasCls& cas);

// Gives the case a reinforce kind, copies it into its structure and marks that structure as no longer
// completely entered.
void ChangeReinforceType(TCasCls& cas, TReinforceKind kind);

class TDesignState
{
public:
    // A new design window: the case commands on, Save off, nothing chosen, every row empty.
    // displayConcrete decides once and for all whether rigid pavements can be designed in this window.
    TDesignState(bool administratorMode, bool displayConcrete);

    // ---- what happened --------------------------------------------------------------------------------
    // A design-choice command: false when its item is already checked (nothing changes). Otherwise the
    // case takes the choice's structure kind and, when its reinforce kind is not one the choice keeps, the
    // choice's reinforce kind; the choice is checked, Traffic and Climate are offered and rows 0 and 3 show
    // the choice. displayConcrete: the configuration's setting now, which decides the overlay's kind.
    bool Choose(TDesignChoice choice, TCasCls& cas, bool displayConcrete);
    // File > New has replaced the case.
    void NewCase();
    // File > Open has replaced the case: the choice that fits its kinds, its traffic and its climate.
    void ShowOpenedCase(TCasCls& cas, bool displayConcrete);
    // A traffic window was closed on the case's traffic (accepted: the traffic was entered): the traffic
    // items and row show the kind of the traffic the case holds, and the computation is offered when ready.
    void TrafficEntered(const TCasCls& cas, bool accepted);
    // The back-calculation window has closed: its row is complete when the case keeps back-calculated
    // layers, empty otherwise.
    void BackCalculationClosed(const TCasCls& cas);
    // The case was written to its file: Save is offered from now on.
    void CaseSaved();
    // The climate window has closed: the climate row and the computation follow the case's climate.
    void ClimateEntered(const TCasCls& cas);
    void SetAdministratorMode(bool on);
    // A structure form changed what rows 0 (when given) and 3 show.
    void ShowStructureRows(std::optional<TDesignRowContent> row0, TDesignRowContent row3);
    // The asphalt form switched the case between an overlay and an inlay: that item of the strengthening
    // menu is checked and its other items (Westergaard, Overlay, Inlay) unchecked, so that choosing the
    // other one from the menu acts again.
    void ReinforcementSwitched(TDesignChoice choice);

    // ---- what the window shows ------------------------------------------------------------------------
    // On when the rules ask for the command and its window exists.
    bool IsEnabled(TDesignCommand command) const { return IsAskedFor(command) && IsAvailable(command); }
    // What the rules ask for, whether or not the command's window exists yet.
    bool IsAskedFor(TDesignCommand command) const { return m_on[Index(command)]; }
    bool IsChecked(TDesignCommand command) const { return m_checked[Index(command)]; }
    bool IsVisible(TDesignCommand command) const;
    const TDesignRowContent& Row(TDesignRow row) const { return m_rows[Index(row)]; }
    // Grows each time the row is set, even to what it held: the window rewrites a row only when it grew,
    // so that a row keeps the language it was written in until a command sets it again.
    int RowRevision(TDesignRow row) const { return m_revisions[Index(row)]; }

    // Whether the command's window is part of the program; a command without one stays disabled and the
    // window says that it is not available yet.
    static bool IsAvailable(TDesignCommand command);

private:
    template <class TEnum>
    static std::size_t Index(TEnum value)
    {
        return static_cast<std::size_t>(value);
    }
    void Set(TDesignCommand command, bool on) { m_on[Index(command)] = on; }
    void Check(TDesignCommand command, bool checked) { m_checked[Index(command)] = checked; }
    void SetRow(TDesignRow row, TDesignRowContent content);
    void ResetDesignChoice();
    void DisableDesignMenus();
    void UncheckTrafficMenus();
    void ShowTraffic(const TCasCls& cas);
    void ShowClimate(const TCasCls& cas);
    void OfferComputationWhenReady(const TCasCls& cas);

    bool m_administratorMode;
    std::array<bool, kDesignCommandCount> m_on{};
    std::array<bool, kDesignCommandCount> m_checked{};
    std::array<TDesignRowContent, kDesignRowCount> m_rows{};
    std::array<int, kDesignRowCount> m_revisions{};
};
