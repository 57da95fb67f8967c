#pragma once
// Which sentences each creator hands to the windows it opens: entry k of a slice takes sentence
// firstSentence + (k - firstEntry). A window whose texts come from the sentence table reads the same words
// in French as its built-in table, so each slice must reproduce the window's French defaults.
#include "windowtexts/AboutFormTexts.h"
#include "windowtexts/AcquisitionDialogTexts.h"
#include "windowtexts/AdherenceTexts.h"
#include "windowtexts/BackCalculationFrmTexts.h"
#include "windowtexts/GradientThermiqueDataTexts.h"
#include "windowtexts/ImageManagementFrmTexts.h"
#include "windowtexts/MataspFormTexts.h"
#include "windowtexts/MatbetFormTexts.h"
#include "windowtexts/MaterialsDataformTexts.h"
#include "windowtexts/ParametresTexts.h"
#include "windowtexts/RegionalMapFormTexts.h"
#include "windowtexts/ShowClimatTexts.h"
#include "windowtexts/SimplifiedComputationConfFrmTexts.h"
#include "windowtexts/SimplifiedComputationDBClsTexts.h"
#include "windowtexts/SimplifiedComputationDBsFrmTexts.h"
#include "windowtexts/SimplifiedComputationFrmTexts.h"
#include "windowtexts/TextTable.h"
#include "windowtexts/TraficDataTexts.h"
#include "windowtexts/TraficTexts.h"
#include "windowtexts/WebBrowserTexts.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace windowtexts
{

struct TSentenceSlice
{
    std::string_view window; // the window class that receives the texts
    TTextSpan texts;         // its built-in table
    int firstEntry;
    int lastEntry;
    int firstSentence;
};

// The highest sentence number the program uses; the sentence table has a row for every number up to it.
inline constexpr int kHighestSentence = 2198;

// clang-format off
inline constexpr std::array kSentenceSlices = {
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 0, 0, 136},
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 2, 54, 1026},
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 55, 57, 147},
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 58, 108, 1274},
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 109, 109, 1426},
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 110, 117, kNumberWordsFirstSentence},
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 118, 118, 1658},
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 119, 119, 2137},
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 120, 120, kRefusedValueSentence},
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 121, 121, kRefusedClassSentence},
    TSentenceSlice{"TfrmTrafic", kTraficTexts, 122, 123, kNotANumberSentence},
    TSentenceSlice{"TRegionalMapForm", kRegionalMapFormTexts, 0, 17, 264},
    TSentenceSlice{"TRegionalMapForm", kRegionalMapFormTexts, 18, 43, 401},
    TSentenceSlice{"TRegionalMapForm", kRegionalMapFormTexts, 44, 46, 1442},
    TSentenceSlice{"TRegionalMapForm", kRegionalMapFormTexts, 47, 47, 1675},
    TSentenceSlice{"TRegionalMapForm", kRegionalMapFormTexts, 48, 55, kNumberWordsFirstSentence},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 0, 0, 136},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 2, 117, 427},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 118, 143, 401},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 144, 368, 770},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 369, 389, 1005},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 390, 390, 97},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 391, 427, 152},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 428, 429, 1160},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 430, 456, 1168},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 457, 459, 1202},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 460, 470, 1206},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 471, 471, 1221},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 472, 472, 1223},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 473, 498, 1228},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 499, 503, 1269},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 504, 517, 1325},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 518, 530, 1408},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 531, 533, 1427},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 534, 552, 1442},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 553, 553, 1462},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 554, 590, 1465},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 591, 606, 1599},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 607, 608, 1647},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 609, 620, 371},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 621, 622, 1686},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 623, 625, 1902},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 626, 633, kNumberWordsFirstSentence},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 634, 634, 1962},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 635, 635, 1994},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 636, 636, 2101},
    TSentenceSlice{"TMatbetForm", kMatbetFormTexts, 637, 637, 2177},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 0, 0, 136},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 1, 163, 543},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 164, 172, 534},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 173, 198, 401},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 199, 443, 750},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 444, 464, 1005},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 465, 501, 152},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 502, 514, 1149},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 515, 541, 1168},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 542, 544, 1202},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 545, 555, 1206},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 556, 559, 1219},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 560, 609, 1224},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 610, 624, 1325},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 625, 627, 1417},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 628, 630, 1427},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 631, 633, 1442},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 634, 637, 1457},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 638, 638, 1462},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 639, 751, 1502},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 752, 753, 1645},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 754, 765, 371},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 766, 767, 1686},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 768, 775, kNumberWordsFirstSentence},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 776, 776, 1994},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 777, 777, 2101},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 778, 778, 1962},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 779, 780, 1455},
    TSentenceSlice{"TMataspForm", kMataspFormTexts, 781, 781, 2136},
    TSentenceSlice{"TBackCalculationFrm", kBackCalculationFrmTexts, 0, 74, 189},
    TSentenceSlice{"TBackCalculationFrm", kBackCalculationFrmTexts, 75, 88, 1661},
    TSentenceSlice{"TBackCalculationFrm", kBackCalculationFrmTexts, 89, 93, 1986},
    TSentenceSlice{"TBackCalculationFrm", kBackCalculationFrmTexts, 94, 99, 2130},
    TSentenceSlice{"TBackCalculationFrm", kBackCalculationFrmTexts, 100, 103, 2147},
    TSentenceSlice{"TBackCalculationFrm", kBackCalculationFrmTexts, 104, 104, 2167},
    TSentenceSlice{"TAboutForm", kAboutFormTexts, 0, 7, 136},
    TSentenceSlice{"TAboutForm", kAboutFormTexts, 8, 10, 1136},
    TSentenceSlice{"TAboutForm", kAboutFormTexts, 11, 15, 1383},
    TSentenceSlice{"TfrmWebBrowser", kWebBrowserTexts, 0, 0, 136},
    TSentenceSlice{"TfrmWebBrowser", kWebBrowserTexts, 1, 15, 1005},
    TSentenceSlice{"TfrmWebBrowser", kWebBrowserTexts, 16, 16, 2101},
    TSentenceSlice{"TfrmShowClimat", kShowClimatTexts, 0, 0, 136},
    TSentenceSlice{"TfrmShowClimat", kShowClimatTexts, 1, 1, 94},
    TSentenceSlice{"TfrmShowClimat", kShowClimatTexts, 2, 43, 359},
    TSentenceSlice{"TfrmShowClimat", kShowClimatTexts, 44, 50, 743},
    TSentenceSlice{"TfrmShowClimat", kShowClimatTexts, 51, 58, kNumberWordsFirstSentence},
    TSentenceSlice{"TfrmShowClimat", kShowClimatTexts, 59, 60, 1676},
    TSentenceSlice{"TfrmShowClimat", kShowClimatTexts, 61, 66, 1678},
    TSentenceSlice{"TfrmShowClimat", kShowClimatTexts, 67, 67, 1991},
    TSentenceSlice{"TfrmShowClimat", kShowClimatTexts, 68, 69, 1992},
    TSentenceSlice{"TfrmShowClimat", kShowClimatTexts, 70, 74, 2125},
    TSentenceSlice{"TMaterialsDataform", kMaterialsDataformTexts, 0, 0, 136},
    TSentenceSlice{"TMaterialsDataform", kMaterialsDataformTexts, 1, 1, 95},
    TSentenceSlice{"TMaterialsDataform", kMaterialsDataformTexts, 2, 78, 282},
    TSentenceSlice{"TMaterialsDataform", kMaterialsDataformTexts, 79, 88, 1139},
    TSentenceSlice{"TMaterialsDataform", kMaterialsDataformTexts, 89, 90, 1217},
    TSentenceSlice{"TMaterialsDataform", kMaterialsDataformTexts, 91, 103, 1388},
    TSentenceSlice{"TMaterialsDataform", kMaterialsDataformTexts, 104, 111, kNumberWordsFirstSentence},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 0, 0, 136},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 1, 1, 96},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 2, 58, 1079},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 59, 99, 1342},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 100, 104, 1421},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 105, 105, 1464},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 106, 113, kNumberWordsFirstSentence},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 114, 114, 1658},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 115, 116, 1659},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 117, 117, kRefusedValueSentence},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 118, 118, kRefusedClassSentence},
    TSentenceSlice{"TfrmTraficData", kTraficDataTexts, 119, 120, kNotANumberSentence},
    TSentenceSlice{"TfrmAdherence", kAdherenceTexts, 0, 0, 150},
    TSentenceSlice{"TfrmAdherence", kAdherenceTexts, 1, 1, 97},
    TSentenceSlice{"TfrmAdherence", kAdherenceTexts, 2, 38, 152},
    TSentenceSlice{"TfrmAdherence", kAdherenceTexts, 39, 39, 1462},
    TSentenceSlice{"TfrmAdherence", kAdherenceTexts, 40, 47, kNumberWordsFirstSentence},
    TSentenceSlice{"TfrmGradientThermiqueData", kGradientThermiqueDataTexts, 0, 0, 136},
    TSentenceSlice{"TfrmGradientThermiqueData", kGradientThermiqueDataTexts, 1, 1, 98},
    TSentenceSlice{"TfrmGradientThermiqueData", kGradientThermiqueDataTexts, 2, 38, 706},
    TSentenceSlice{"TfrmGradientThermiqueData", kGradientThermiqueDataTexts, 39, 45, 1401},
    TSentenceSlice{"TfrmGradientThermiqueData", kGradientThermiqueDataTexts, 46, 57, 1430},
    TSentenceSlice{"TfrmGradientThermiqueData", kGradientThermiqueDataTexts, 58, 65, kNumberWordsFirstSentence},
    TSentenceSlice{"TfrmParametres", kParametresTexts, 0, 0, 136},
    TSentenceSlice{"TfrmParametres", kParametresTexts, 1, 1, 99},
    TSentenceSlice{"TfrmParametres", kParametresTexts, 2, 11, 995},
    TSentenceSlice{"TfrmParametres", kParametresTexts, 12, 12, 1463},
    TSentenceSlice{"TfrmParametres", kParametresTexts, 13, 20, kNumberWordsFirstSentence},
    TSentenceSlice{"TfrmParametres", kParametresTexts, 21, 21, 2153},
    TSentenceSlice{"TfrmAcquisitionDialog", kAcquisitionDialogTexts, 0, 0, 144},
    TSentenceSlice{"TfrmAcquisitionDialog", kAcquisitionDialogTexts, 3, 5, 147},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 0, 0, 136},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 1, 83, 1693},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 84, 308, 770},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 309, 310, 1160},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 311, 325, 1005},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 326, 327, 1776},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 328, 329, 1168},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 330, 358, 1778},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 359, 382, 1170},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 383, 386, 1807},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 387, 387, 642},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 388, 393, 1020},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 394, 429, 1811},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 430, 432, 1202},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 433, 449, 1847},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 450, 453, 1206},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 454, 461, 1954},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 462, 481, 1963},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 482, 482, 2101},
    TSentenceSlice{"TSimplifiedComputationFrm", kSimplifiedComputationFrmTexts, 483, 483, 2146},
    TSentenceSlice{"TSimplifiedComputationDBCls", kSimplifiedComputationDBClsTexts, 0, 0, 136},
    TSentenceSlice{"TSimplifiedComputationDBCls", kSimplifiedComputationDBClsTexts, 1, 18, 1996},
    TSentenceSlice{"TSimplifiedComputationDBCls", kSimplifiedComputationDBClsTexts, 20, 28, 2014},
    TSentenceSlice{"TSimplifiedComputationDBCls", kSimplifiedComputationDBClsTexts, 30, 45, 2023},
    TSentenceSlice{"TSimplifiedComputationDBCls", kSimplifiedComputationDBClsTexts, 47, 48, 2039},
    TSentenceSlice{"TSimplifiedComputationDBCls", kSimplifiedComputationDBClsTexts, 50, 59, 2041},
    TSentenceSlice{"TSimplifiedComputationDBCls", kSimplifiedComputationDBClsTexts, 62, 111, 2051},
    TSentenceSlice{"TSimplifiedComputationConfFrm", kSimplifiedComputationConfFrmTexts, 0, 0, 136},
    TSentenceSlice{"TSimplifiedComputationConfFrm", kSimplifiedComputationConfFrmTexts, 1, 38, 1864},
    TSentenceSlice{"TImageManagementFrm", kImageManagementFrmTexts, 0, 0, 136},
    TSentenceSlice{"TImageManagementFrm", kImageManagementFrmTexts, 1, 13, 1905},
    TSentenceSlice{"TImageManagementFrm", kImageManagementFrmTexts, 14, 16, 1983},
    TSentenceSlice{"TSimplifiedComputationDBsFrm", kSimplifiedComputationDBsFrmTexts, 0, 0, 136},
    TSentenceSlice{"TSimplifiedComputationDBsFrm", kSimplifiedComputationDBsFrmTexts, 1, 1, 1918},
    TSentenceSlice{"TSimplifiedComputationDBsFrm", kSimplifiedComputationDBsFrmTexts, 3, 37, 1919},
};
// clang-format on

// A slice that names an entry its window's table does not have, or a sentence past the table's last row,
// stops the build here with what to change; the sentence check (tests/windowtexts/) then compares the
// words.
consteval bool EverySliceLiesInItsWindowsTable()
{
    for (const TSentenceSlice& slice : kSentenceSlices)
        if (slice.firstEntry < 0 || slice.firstEntry > slice.lastEntry ||
            static_cast<std::size_t>(slice.lastEntry) >= slice.texts.size())
            return false;
    return true;
}

consteval bool EverySliceLiesInTheSentenceTable()
{
    for (const TSentenceSlice& slice : kSentenceSlices)
        if (slice.firstSentence < 1 ||
            slice.firstSentence + slice.lastEntry - slice.firstEntry > kHighestSentence)
            return false;
    return true;
}

// Two slices that give one entry of a window: the later would silently win.
consteval bool NoEntryTakesTwoSentences()
{
    for (std::size_t i = 0; i < kSentenceSlices.size(); ++i)
        for (std::size_t j = i + 1; j < kSentenceSlices.size(); ++j)
        {
            const TSentenceSlice& a = kSentenceSlices[i];
            const TSentenceSlice& b = kSentenceSlices[j];
            if (a.window == b.window && a.firstEntry <= b.lastEntry && b.firstEntry <= a.lastEntry)
                return false;
        }
    return true;
}

// The entries of the windows above that have no sentence: the captions and prompts that the opener sets
// from its own sentences, and the marks and empty texts that read alike in both languages. Every other entry
// of a window with slices has a sentence; a new entry without one stops the build (below).
struct TEntryWithoutSentence
{
    std::string_view window;
    int entry;
};
inline constexpr std::array kEntriesWithoutSentence = {
    TEntryWithoutSentence{"TfrmTrafic", 1},                   // the caption, which the design window sets
    TEntryWithoutSentence{"TMatbetForm", 1},                  // the caption, which the design window sets
    TEntryWithoutSentence{"TfrmAcquisitionDialog", 1},        // the caption, which each caller sets
    TEntryWithoutSentence{"TfrmAcquisitionDialog", 2},        // the prompt, which each caller sets
    TEntryWithoutSentence{"TSimplifiedComputationDBCls", 19}, // the quote that closes a name
    TEntryWithoutSentence{"TSimplifiedComputationDBCls", 29}, // empty
    TEntryWithoutSentence{"TSimplifiedComputationDBCls", 46}, // empty
    TEntryWithoutSentence{"TSimplifiedComputationDBCls", 49}, // empty
    TEntryWithoutSentence{"TSimplifiedComputationDBCls", 60}, // "(*)"
    TEntryWithoutSentence{"TSimplifiedComputationDBCls", 61}, // "(**)"
    TEntryWithoutSentence{"TSimplifiedComputationDBsFrm", 2}, // the panels' captions, empty
};

using TSliceList = std::span<const TSentenceSlice>;
using TEntryList = std::span<const TEntryWithoutSentence>;

constexpr bool EntryHasASentence(TSliceList slices, std::string_view window, int entry)
{
    for (const TSentenceSlice& slice : slices)
        if (slice.window == window && entry >= slice.firstEntry && entry <= slice.lastEntry)
            return true;
    return false;
}

constexpr bool IsListed(TEntryList listed, std::string_view window, int entry)
{
    for (const TEntryWithoutSentence& l : listed)
        if (l.window == window && l.entry == entry)
            return true;
    return false;
}

// A listed entry lies in the table of a window with slices, and no slice gives it a sentence.
consteval bool EveryListedEntryLacksASentence(TSliceList slices, TEntryList listed)
{
    for (const TEntryWithoutSentence& l : listed)
    {
        bool inTable = false;
        for (const TSentenceSlice& slice : slices)
            if (slice.window == l.window && l.entry >= 0 &&
                static_cast<std::size_t>(l.entry) < slice.texts.size())
                inTable = true;
        if (!inTable || EntryHasASentence(slices, l.window, l.entry))
            return false;
    }
    return true;
}

// The first entry of a window with slices that has no sentence and is not listed, named in the stop below;
// entry -1 when there is none. A window's entries are counted first (no two slices give one entry), so that
// only a window that misses one is walked entry by entry.
struct TEntryMissingItsSentence
{
    char window[64];
    int entry;
};

consteval TEntryMissingItsSentence FirstEntryMissingItsSentence(TSliceList slices, TEntryList listed)
{
    for (std::size_t first = 0; first < slices.size(); ++first)
    {
        const TSentenceSlice& window = slices[first];
        if (first > 0 && slices[first - 1].window == window.window)
            continue; // the window was looked at from its slice before
        std::size_t given = 0;
        for (const TSentenceSlice& slice : slices)
            if (slice.window == window.window)
                given += static_cast<std::size_t>(slice.lastEntry - slice.firstEntry + 1);
        for (const TEntryWithoutSentence& l : listed)
            if (l.window == window.window)
                ++given;
        if (given == window.texts.size())
            continue;
        for (int entry = 0; static_cast<std::size_t>(entry) < window.texts.size(); ++entry)
            if (!IsListed(listed, window.window, entry) && !EntryHasASentence(slices, window.window, entry))
            {
                TEntryMissingItsSentence missing{{}, entry};
                for (std::size_t i = 0; i < window.window.size() && i + 1 < sizeof missing.window; ++i)
                    missing.window[i] = window.window[i];
                return missing;
            }
    }
    return {{}, -1};
}

namespace build_stop
{

// "In instantiation of 'EntryWithoutSentence_GiveItItsSlice<{"TMataspForm", 782}>'": that entry of the
// window has no sentence, so the English window would show its French text.
template <TEntryMissingItsSentence Missing>
struct EntryWithoutSentence_GiveItItsSlice
{
    static_assert(
        Missing.entry < 0,
        "an entry of a window that reads its texts from sentence slices has no sentence: give it its "
        "slice (step 4 of windowtexts/README.md), or list it in kEntriesWithoutSentence "
        "(windowtexts/SentenceSlices.h) when it reads alike in both languages or its opener sets it");
    static constexpr bool kNone = true;
};

} // namespace build_stop

static_assert(build_stop::EntryWithoutSentence_GiveItItsSlice<
              FirstEntryMissingItsSentence(kSentenceSlices, kEntriesWithoutSentence)>::kNone);
static_assert(
    EveryListedEntryLacksASentence(kSentenceSlices, kEntriesWithoutSentence),
    "an entry of kEntriesWithoutSentence has a slice, or lies past its window's table: take it off the "
    "list");
static_assert(EverySliceLiesInItsWindowsTable(),
              "a sentence slice names an entry past the end of its window's table: add the window's new text "
              "to its built-in table (windowtexts/<Window>Texts.h) and raise the count of its JoinTexts");
static_assert(EverySliceLiesInTheSentenceTable(),
              "a sentence slice takes a sentence past kHighestSentence: add the sentence's row in both "
              "languages to data/database/sentences/ and raise kHighestSentence to the last row");
static_assert(NoEntryTakesTwoSentences(), "two sentence slices of one window give the same entry");

// The sentence that entry k of a window's table takes, or 0 when no slice gives the entry a sentence. A
// window that hands one of its texts to another window as a sentence number (the design window's overview,
// which shows its rows again in the language chosen later) names it this way.
constexpr int SentenceOfEntry(std::string_view window, int entry)
{
    for (const TSentenceSlice& slice : kSentenceSlices)
        if (slice.window == window && entry >= slice.firstEntry && entry <= slice.lastEntry)
            return slice.firstSentence + entry - slice.firstEntry;
    return 0;
}

} // namespace windowtexts
