#pragma once
// The words of the design computations' own refusals and warnings, where the engineer reads them: %s
// stands for the number the text names. The defaults are the English sentences of the sentence table;
// ComputeTextsIn gives the table's sentences in the user's language, which a window hands to the
// computation it starts.
#include "compute/CalaspProbability.h"
#include "compute/ComputeRefusal.h"
#include "foundation/LanguagesMgrCls.h"
#include "platform/StratovaError.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class TDimensionDB;

// The sentences of the computations' texts in the sentence table.
enum class TComputeSentence : int
{
    HistogramSum = 1689,
    TrucksNotComputed = 1690,
    SeveralCrossings = 1691,
    ShortLife = 1692,
};

struct TComputeTexts
{
    // An axle-load histogram whose frequencies do not sum to 100 %: the sum.
    std::string HistogramSum = "The frequencies of the traffic's axle-load histogram sum to %s %, not 100 %: "
                               "correct them in the traffic window.";
    // A design traffic that was not computed: the cumulative number of trucks.
    std::string TrucksNotComputed = "The cumulative number of trucks of the traffic is %s: enter the trucks "
                                    "per day, the working days and "
                                    "the service life in the traffic window so that it is computed.";
    // A semi-rigid combined life that crosses the design traffic more than once.
    std::string SeveralCrossings = kSeveralCrossingsWarning;
    // A concrete slab whose median life is below one truck: the life in trucks.
    std::string ShortLife =
        "The median life of the slab is below one truck (%s trucks): the structure cannot "
        "carry this traffic. Check the slab's thickness, its tensile strength and the "
        "fatigue slope.";
    // The refusals' sentences and their words, by sentence; empty until read from the table, and a
    // refusal whose sentence is missing keeps its English text.
    std::map<TRefusalSentence, std::string> refusals;
    // The designations of the numbered parameters by Id, as the parameter editor shows them in the design
    // database of the interface's language; a refusal names a parameter missing here by its Id alone.
    std::map<std::int32_t, std::string> parameterNames;
};

// The texts in the sentence table's current language.
TComputeTexts ComputeTextsIn(const TLanguagesMgrCls& sentences);
// The same with the designations of the parameters of the design database, which is the interface
// language's; a table that cannot be read leaves them out.
TComputeTexts ComputeTextsIn(const TLanguagesMgrCls& sentences, TDimensionDB& db);

// The refusal in the texts' language.
std::string RefusalText(const TComputeRefusal& refusal, const TComputeTexts& texts);

// Runs `body` and gives what it gives; a refusal it throws is thrown on as a StratovaError worded in the
// texts' language, which the guard of the window that runs it shows.
template <class TBody>
decltype(auto) WordedRefusals(const TComputeTexts& texts, TBody&& body)
{
    try
    {
        return body();
    }
    catch (const TComputeRefusal& refusal)
    {
        throw platform::StratovaError(RefusalText(refusal, texts));
    }
}

// `text` with its %s replaced by `number`.
std::string WithNumber(std::string_view text, std::string_view number);

// A number as the texts show it, with the user's decimal separator: `decimals` after it (fixed), or
// `significant` digits (as printf's %g).
std::string FixedTextNumber(double value, int decimals);
std::string GeneralTextNumber(double value, int significant);
