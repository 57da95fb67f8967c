// The shipped sentence table against the windows' built-in tables: every number up to the highest has a
// row with both texts, every slice a creator hands a window reads in French exactly as the window's own
// defaults, and the English keeps what the program fills in or relies on.
#include "casemodel/untParametres.h"
#include "casemodel/untTrafic.h"
#include "compute/CalaspMaterialLaws.h"
#include "compute/ComputeTexts.h"
#include "compute/ConcreteFatigue.h"
#include "compute/DesignParameters.h"
#include "foundation/AboutTexts.h"
#include "foundation/DatabaseBuilder.h"
#include "foundation/LanguagesDBCls.h"
#include "foundation/LanguagesMgrCls.h"
#include "foundation/NumberRules.h"
#include "windowtexts/AboutFormTexts.h"
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/SentenceSlices.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace
{

constexpr const char* kKey = "sentence-table-key";
constexpr std::uint8_t kFrench = 0;
constexpr std::uint8_t kEnglish = 1;

std::filesystem::path DataFolder()
{
    return STRATOVA_DATA_DIR;
}

// The sentence database built from the shipped SQL, as the installed one is, and read back the way the
// start form reads it.
class ShippedSentences : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        testsupport::TempFolder folder;
        std::vector<std::filesystem::path> scripts{DataFolder() / "database" / "sentences_schema.sql"};
        for (const auto& file : DesignSchemaFiles(DataFolder() / "database" / "sentences"))
            scripts.push_back(file);
        const auto database = folder / "stratova_languages.sqlite";
        BuildDatabaseFromFiles(database, kKey, scripts);

        TLanguagesDBCls reader;
        reader.Open(database, kKey);
        std::vector<TSentenceDB> sentences;
        std::vector<std::string> columns;
        ASSERT_EQ(reader.LoadSentences(0, TLanguagesDBCls::kAllSentences, sentences, columns), 0);
        reader.Close();
        s_rows = sentences;
        s_manager = std::make_unique<TLanguagesMgrCls>(kFrench);
        s_manager->SetSentences(std::move(sentences), std::move(columns));
    }
    static void TearDownTestSuite() { s_manager.reset(); }

    static std::string Text(int n, std::uint8_t language) { return s_manager->GetSentenceIn(n, language); }

    static inline std::vector<TSentenceDB> s_rows;
    static inline std::unique_ptr<TLanguagesMgrCls> s_manager;
};

std::string Describe(const windowtexts::TSentenceSlice& slice, int entry, int sentence)
{
    return std::string(slice.window) + " entry " + std::to_string(entry) + " = sentence " +
           std::to_string(sentence);
}

// Sentences that a slice fills with an entry the window leaves empty (blank captions).
std::set<int> SentencesLeftEmptyByTheirWindows()
{
    std::set<int> empty;
    for (const auto& slice : windowtexts::kSentenceSlices)
        for (int entry = slice.firstEntry; entry <= slice.lastEntry; ++entry)
            if (slice.texts[static_cast<std::size_t>(entry)].empty())
                empty.insert(slice.firstSentence + entry - slice.firstEntry);
    return empty;
}

int Count(const std::string& text, const std::string& token)
{
    int count = 0;
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + token.size()))
        ++count;
    return count;
}

std::string Leading(const std::string& text)
{
    return text.substr(0, text.find_first_not_of(' '));
}

// French sets a blank before "!" and "?", English does not: a French text that starts with one after its
// blanks joins the text before it with one blank fewer in English.
std::string EnglishLeading(const std::string& french)
{
    std::string leading = Leading(french);
    const bool mark =
        leading.size() < french.size() && (french[leading.size()] == '!' || french[leading.size()] == '?');
    if (mark && !leading.empty())
        leading.pop_back();
    return leading;
}

std::string Trailing(const std::string& text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? text : text.substr(last + 1);
}

} // namespace

TEST_F(ShippedSentences, EveryNumberUpToTheHighestHasItsOwnRowWithBothTexts)
{
    ASSERT_EQ(static_cast<int>(s_rows.size()), windowtexts::kHighestSentence)
        << "a missing or extra row shifts every later sentence";
    EXPECT_EQ(s_manager->ColumnNames(), (std::vector<std::string>{"ID", "Francais", "English"}))
        << "the text columns are named after the language folders";
    const std::set<int> leftEmpty = SentencesLeftEmptyByTheirWindows();
    for (int n = 1; n <= windowtexts::kHighestSentence; ++n)
    {
        SCOPED_TRACE("sentence " + std::to_string(n));
        const TSentenceDB& row = s_rows[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(row.ID, n) << "the stored ID is the reading position, so the debug prefix shows it";
        const bool mayBeEmpty = leftEmpty.count(n) != 0;
        EXPECT_EQ(row.Text0.empty(), mayBeEmpty);
        EXPECT_EQ(row.Text1.empty(), mayBeEmpty);
    }
}

TEST_F(ShippedSentences, SentenceOneNamesEachLanguageInItself)
{
    EXPECT_EQ(Text(1, kFrench), "Français");
    EXPECT_EQ(Text(1, kEnglish), "English");
}

TEST_F(ShippedSentences, EverySliceReadsInFrenchAsItsWindowsDefaults)
{
    for (const auto& slice : windowtexts::kSentenceSlices)
    {
        ASSERT_LE(slice.firstEntry, slice.lastEntry) << slice.window;
        ASSERT_LT(static_cast<std::size_t>(slice.lastEntry), slice.texts.size()) << slice.window;
        ASSERT_LE(slice.firstSentence + slice.lastEntry - slice.firstEntry, windowtexts::kHighestSentence)
            << slice.window;
        for (int entry = slice.firstEntry; entry <= slice.lastEntry; ++entry)
        {
            const int sentence = slice.firstSentence + entry - slice.firstEntry;
            SCOPED_TRACE(Describe(slice, entry, sentence));
            EXPECT_EQ(Text(sentence, kFrench), slice.texts[static_cast<std::size_t>(entry)]);
        }
    }
}

TEST_F(ShippedSentences, EnglishKeepsPlaceholdersBlanksAcceleratorsAndLineBreaksButNoBlankBeforeMarks)
{
    const std::vector<std::string> kept = {"%s", "%d", "%.0f", "{0}", "&", "\r", "\n", "\"", "[", "]"};
    for (int n = 1; n <= windowtexts::kHighestSentence; ++n)
    {
        const std::string french = Text(n, kFrench);
        const std::string english = Text(n, kEnglish);
        SCOPED_TRACE("sentence " + std::to_string(n) + ": " + french + " / " + english);
        EXPECT_EQ(Leading(english), EnglishLeading(french)) << "texts are joined to others";
        EXPECT_EQ(Trailing(english), Trailing(french)) << "texts are joined to others";
        EXPECT_EQ(english.find(" !"), std::string::npos) << "no blank before ! in English";
        EXPECT_EQ(english.find(" ?"), std::string::npos) << "no blank before ? in English";
        for (const std::string& token : kept)
            EXPECT_EQ(Count(english, token), Count(french, token)) << "token " << token;
    }
}

// A case keeps its traffic's name with the mark the traffic input put after it in the language of the
// moment (its entry 119): the marks a report recognises in a name are that sentence in each language.
TEST_F(ShippedSentences, TheEditedTrafficMarksAreTheTrafficInputsMarkInEachLanguage)
{
    constexpr int kEditedModelEntry = 119;
    const auto slice = std::find_if(windowtexts::kSentenceSlices.begin(), windowtexts::kSentenceSlices.end(),
                                    [](const auto& s)
                                    {
                                        return s.window == "TfrmTrafic" &&
                                               s.firstEntry <= kEditedModelEntry &&
                                               kEditedModelEntry <= s.lastEntry;
                                    });
    ASSERT_NE(slice, windowtexts::kSentenceSlices.end());
    const int sentence = slice->firstSentence + kEditedModelEntry - slice->firstEntry;
    EXPECT_EQ(Text(sentence, kFrench), kEditedTrafficMarks[kFrench]);
    EXPECT_EQ(Text(sentence, kEnglish), kEditedTrafficMarks[kEnglish]);
}

TEST_F(ShippedSentences, TheNumberWordsReadInFrenchAsTheFieldsDefaults)
{
    const TNumberWords defaults;
    const std::string built[] = {defaults.NotAReal,     defaults.NotAnInteger, defaults.Empty,
                                 defaults.BelowMinimum, defaults.AboveMaximum, defaults.NotAbove,
                                 defaults.NotBelow,     defaults.End};
    static_assert(std::size(built) == TNumberWords::kCount);
    for (std::size_t i = 0; i < TNumberWords::kCount; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(windowtexts::kNumberWordsTexts[i], built[i]);
        EXPECT_EQ(Text(windowtexts::kNumberWordsFirstSentence + static_cast<int>(i), kFrench), built[i]);
    }
}

// The design computations' refusals and warnings read in English as the computation's own defaults, and in
// French in French.
TEST_F(ShippedSentences, TheComputationsTextsReadInEnglishAsItsDefaults)
{
    s_manager->SetLanguage(kEnglish);
    const TComputeTexts english = ComputeTextsIn(*s_manager);
    s_manager->SetLanguage(kFrench);
    const TComputeTexts french = ComputeTextsIn(*s_manager);
    const TComputeTexts defaults;
    const auto texts = [](const TComputeTexts& t) {
        return std::vector<std::string>{t.HistogramSum, t.TrucksNotComputed, t.SeveralCrossings, t.ShortLife};
    };
    const std::vector<std::string> ours = texts(defaults);
    EXPECT_EQ(texts(english), ours);
    for (const std::string& text : texts(french))
        EXPECT_TRUE(std::find(ours.begin(), ours.end(), text) == ours.end()) << text;
    EXPECT_NE(WithNumber(french.ShortLife, "0,25").find("inférieure à un poids lourd (0,25 poids lourds)"),
              std::string::npos);
}

// A refusal the computation raises reads in English as the computation words it, and in French with the
// French words of its layer and season, whatever the layer and the season.
TEST_F(ShippedSentences, TheComputationsRefusalsReadInTheSessionsLanguageWithTheirWords)
{
    s_manager->SetLanguage(kEnglish);
    const TComputeTexts english = ComputeTextsIn(*s_manager);
    s_manager->SetLanguage(kFrench);
    const TComputeTexts french = ComputeTextsIn(*s_manager);
    struct Case
    {
        const char* layer;
        TSeasonCurling curling;
        const char* french;
    };
    const Case cases[] = {
        {"bound base", {.stress = {4, 0, 0}, .share = {1, 0, 0}}, "de la fondation liée en hiver atteint"},
        {"slab", {.stress = {0, 4, 0}, .share = {0, 1, 0}}, "de la dalle au printemps et en automne atteint"},
        {"slab", {.stress = {0, 0, 4}, .share = {0, 0, 1}}, "de la dalle en été atteint"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.french);
        const TConcreteFatigueLaw law{.layer = c.layer, .slope = 30, .strength = 2};
        try
        {
            CycleDamage(law, 1, &c.curling);
            ADD_FAILURE() << "no refusal";
        }
        catch (const TComputeRefusal& refusal)
        {
            EXPECT_EQ(RefusalText(refusal, english), refusal.what());
            EXPECT_EQ(RefusalText(refusal, TComputeTexts{}), refusal.what()) << "no table: the English text";
            const std::string inFrench = RefusalText(refusal, french);
            EXPECT_EQ(inFrench.rfind("La contrainte de tuilage ", 0), 0u) << inFrench;
            EXPECT_NE(inFrench.find(c.french), std::string::npos) << inFrench;
        }
    }
}

// A parameter a design cannot use is named by the Id and designation the parameter editor shows, with its
// value and what is wrong with it, all in the session's language; without the designations, the English
// text of the computation names its Id.
TEST_F(ShippedSentences, AParameterADesignCannotUseIsNamedInTheSessionsLanguage)
{
    s_manager->SetLanguage(kEnglish);
    TComputeTexts english = ComputeTextsIn(*s_manager);
    const TComputeTexts englishWithoutNames = english;
    english.parameterNames = {{15, "Fatigue slope of the slab concrete (log10)"},
                              {87, "Temperature polynomial: coefficient of T^5"},
                              {92, "Temperature polynomial: constant term"}};
    s_manager->SetLanguage(kFrench);
    TComputeTexts french = ComputeTextsIn(*s_manager);
    french.parameterNames = {{15, "Pente de fatigue du béton de la dalle (base 10)"},
                             {87, "Polynôme de température : coefficient de T^5"},
                             {92, "Polynôme de température : terme constant"}};
    struct Case
    {
        double stored;
        const char* french;  // between the parameter and the window
        const char* english; // the same
    };
    const Case cases[] = {
        {1e300, "sa valeur, 1.00E+300, est supérieure au maximum de 50",
         "its value, 1.00E+300, is above the maximum of 50"},
        {0, "sa valeur, 0.00E+000, doit être supérieure à 0", "its value, 0.00E+000, must be greater than 0"},
        {-1, "sa valeur, non défini, doit être supérieure à 0",
         "its value, not defined, must be greater than 0"},
        {std::numeric_limits<double>::infinity(), "sa valeur, INF, n'est pas un nombre fini",
         "its value, INF, is not a finite number"},
    };
    TParametresCls parameters(kHighestParameterNumber + 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.english);
        parameters.SetValue(14, c.stored);
        try
        {
            DesignParameter(parameters, 14);
            ADD_FAILURE() << "no refusal";
        }
        catch (const TComputeRefusal& refusal)
        {
            EXPECT_EQ(
                RefusalText(refusal, french),
                std::string("Le calcul ne peut utiliser le paramètre 15 « Pente de fatigue du béton de la "
                            "dalle (base 10) » : ") +
                    c.french + ". Corrigez-la dans la fenêtre « Base de données - Paramètres ».");
            EXPECT_EQ(RefusalText(refusal, english),
                      std::string("The design cannot use parameter 15 “Fatigue slope of the slab concrete "
                                  "(log10)”: ") +
                          c.english + ". Correct it in the “Database - Parameters” window.");
            EXPECT_EQ(RefusalText(refusal, englishWithoutNames), refusal.what());
            EXPECT_EQ(RefusalText(refusal, TComputeTexts{}), refusal.what());
        }
    }

    // The temperature polynomial of a measured modulus, 1 - T / 10, vanishes at 10 °C.
    const TAsphaltMaterialLaws laws([](int number)
                                    { return number == 91   ? 1.0
                                             : number == 90 ? -0.1
                                                            : 0.0; });
    try
    {
        laws.ShiftModulus(5000, 5, 15);
        ADD_FAILURE() << "no refusal";
    }
    catch (const TComputeRefusal& refusal)
    {
        EXPECT_EQ(
            RefusalText(refusal, french),
            "Le module mesuré de l'enrobé ne peut être ramené de 5.0 °C à 15.0 °C : le polynôme de "
            "température (paramètres 87 « Polynôme de température : coefficient de T^5 » à 92 « Polynôme "
            "de température : terme constant ») s'annule ou change de signe entre ces températures. "
            "Corrigez ses coefficients dans la fenêtre « Base de données - Paramètres ».");
        EXPECT_EQ(RefusalText(refusal, englishWithoutNames), refusal.what());
    }
}

TEST(WindowTexts, TheAboutBoxShowsTheLinesThePasswordsAreComposedOf)
{
    const TAboutTexts& builtIn = BuiltInAboutTexts();
    EXPECT_EQ(windowtexts::kAboutFormTexts[3], builtIn.Administration);
    EXPECT_EQ(windowtexts::kAboutFormTexts[4], builtIn.Maker);
    EXPECT_EQ(windowtexts::kAboutFormTexts[5], builtIn.Federation);
    EXPECT_EQ(windowtexts::kAboutFormTexts[6], builtIn.Years);
}

TEST(WindowTexts, EveryTableStartsWithTheWrongLengthMessage)
{
    for (const auto& slice : windowtexts::kSentenceSlices)
    {
        SCOPED_TRACE(slice.window);
        EXPECT_EQ(slice.texts[0], "The array passed as argument is not correct !");
    }
}
