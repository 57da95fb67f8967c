// The words of a case file's refusals in the shipped sentences of both languages: each place a refused value
// stands in, each reason it is refused, each part and each cause of a failed save.
#include "casemodel/CaseFaultTexts.h"

#include "foundation/DatabaseBuilder.h"
#include "foundation/LanguagesDBCls.h"
#include "foundation/LanguagesMgrCls.h"
#include "windowtexts/NumberWordsTexts.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <memory>

namespace
{

constexpr const char* kKey = "sentence-table-key";

class CaseFaultTexts : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const std::filesystem::path data = STRATOVA_DATA_DIR;
        testsupport::TempFolder folder;
        std::vector<std::filesystem::path> scripts{data / "database" / "sentences_schema.sql"};
        for (const auto& file : DesignSchemaFiles(data / "database" / "sentences"))
            scripts.push_back(file);
        const auto database = folder / "stratova_languages.sqlite";
        BuildDatabaseFromFiles(database, kKey, scripts);
        TLanguagesDBCls reader;
        reader.Open(database, kKey);
        std::vector<TSentenceDB> sentences;
        std::vector<std::string> columns;
        ASSERT_EQ(reader.LoadSentences(0, TLanguagesDBCls::kAllSentences, sentences, columns), 0);
        reader.Close();
        s_sentences = std::make_unique<TLanguagesMgrCls>(0);
        s_sentences->SetSentences(std::move(sentences), std::move(columns));
    }
    static void TearDownTestSuite() { s_sentences.reset(); }

    // The sentences and the number words of a language (0 French, 1 English).
    static TSentenceOf In(std::uint8_t language)
    {
        return [language](int n) { return s_sentences->GetSentenceIn(n, language); };
    }
    static TNumberWords WordsIn(std::uint8_t language)
    {
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < TNumberWords::kCount; ++k)
            texts.push_back(s_sentences->GetSentenceIn(
                windowtexts::kNumberWordsFirstSentence + static_cast<int>(k), language));
        return TNumberWords::FromTexts(texts, 0);
    }

    static inline std::unique_ptr<TLanguagesMgrCls> s_sentences;
};

TCaseValueFault Fault(TCaseValueFault::TPlace place, int index, std::string section, std::string element,
                      TValueRefusal refusal, std::string text, double value = 0.0, TNumberBounds bounds = {})
{
    TCaseValueFault fault;
    fault.Place = place;
    fault.Index = index;
    fault.Section = std::move(section);
    fault.Element = std::move(element);
    fault.Refusal = refusal;
    fault.Text = std::move(text);
    fault.Value = value;
    fault.Bounds = std::move(bounds);
    return fault;
}

} // namespace

TEST_F(CaseFaultTexts, NameWhereEachRefusedValueStandsAndWhyInBothLanguages)
{
    using P = TCaseValueFault::TPlace;
    using R = TValueRefusal;
    struct Case
    {
        TCaseValueFault fault;
        const char* french;
        const char* english;
    };
    const Case cases[] = {
        {Fault(P::TrafficClass, 1, "", "axle_weight", R::OutsideLimits, "", 1e308,
               TNumberBounds::Between(0, 4000)),
         "Dans la classe 1 du trafic :\nLa valeur 1E308 de « axle_weight » est supérieure au maximum de 4000 "
         "!",
         "In traffic class 1:\nThe value 1E308 of “axle_weight” is above the maximum of 4000!"},
        {Fault(P::Traffic, 0, "", "life_expectancy", R::NotWhole, "20.5"),
         "Dans la section du trafic :\nLa valeur 20.5 de « life_expectancy » n'est pas un nombre entier !",
         "In the traffic section:\nThe value 20.5 of “life_expectancy” is not a whole number!"},
        {Fault(P::TrafficCorrection, 0, "", "coefficient", R::NotANumber, "NaN"),
         "Dans les données du nombre journalier de poids lourds corrigé :\nLa valeur NaN de « coefficient » "
         "n'est pas un nombre fini !",
         "In the data of the corrected daily truck number:\nThe value NaN of “coefficient” is not a finite "
         "number!"},
        {Fault(P::Climate, 0, "", "frost_index", R::NoValue, ""),
         "Dans la section du climat :\n« frost_index » n'a pas de valeur !",
         "In the climate section:\n“frost_index” has no value!"},
        {Fault(P::ClimateMonth, 7, "", "monthly_temperature", R::OutsideLimits, "", 60,
               TNumberBounds::Between(-89.2, 56.7)),
         "Dans le mois 7 du climat :\nLa valeur 60 de « monthly_temperature » est supérieure au maximum de "
         "56,7 !",
         "In month 7 of the climate:\nThe value 60 of “monthly_temperature” is above the maximum of 56,7!"},
        {Fault(P::Header, 0, "", "struct_type", R::OutsideLimits, "7", 7, TNumberBounds::Between(0, 3)),
         "Dans l'en-tête du cas :\nLa valeur 7 de « struct_type » est supérieure au maximum de 3 !",
         "In the header of the case:\nThe value 7 of “struct_type” is above the maximum of 3!"},
        {Fault(P::Header, 0, "", "reinforce_type", R::OutsideLimits, "2147483648", 2147483648.0,
               TNumberBounds::Between(-2147483648.0, 2147483647.0)),
         "Dans l'en-tête du cas :\nLa valeur 2147483648 de « reinforce_type » est supérieure au maximum de "
         "2147483647 !",
         "In the header of the case:\nThe value 2147483648 of “reinforce_type” is above the maximum of "
         "2147483647!"},
        {Fault(P::StructureSection, 0, "ground_table", "modulus", R::OutsideLimits, "", -50,
               TNumberBounds::Above(0)),
         "Dans la section « ground_table » de la structure :\nLa valeur -50 de « modulus » doit être "
         "supérieure "
         "à 0 !",
         "In the “ground_table” section of the structure:\nThe value -50 of “modulus” must be greater than "
         "0!"},
        {Fault(P::SurfaceLayer, 2, "", "thickness", R::NotANumber, "inf"),
         "Dans la couche de surface 2 de la structure :\nLa valeur inf de « thickness » n'est pas un nombre "
         "fini !",
         "In surface layer 2 of the structure:\nThe value inf of “thickness” is not a finite number!"},
        {Fault(P::ThermalGradient, 0, "", "road_width", R::NotWhole, "7000,5"),
         "Dans la section du gradient thermique :\nLa valeur 7000,5 de « road_width » n'est pas un nombre "
         "entier !",
         "In the thermal gradient section:\nThe value 7000,5 of “road_width” is not a whole number!"},
        {Fault(P::ThermalGradient, 4, "th_grad_value_table", "value", R::NotANumber, "0x1p3"),
         "Dans l'enregistrement 4 de « th_grad_value_table » du gradient thermique :\nLa valeur 0x1p3 de « "
         "value "
         "» n'est pas un nombre fini !",
         "In record 4 of “th_grad_value_table” of the thermal gradient:\nThe value 0x1p3 of “value” is not a "
         "finite number!"},
        {Fault(P::Adherence, 0, "", "times_period", R::OutsideLimits, "9", 9, TNumberBounds::Between(0, 3)),
         "Dans la section de l'adhérence :\nLa valeur 9 de « times_period » est supérieure au maximum de 3 !",
         "In the adherence section:\nThe value 9 of “times_period” is above the maximum of 3!"},
        // A value of a case in memory, which no text shows: the number itself.
        {Fault(P::StructureSection, 0, "extra_param_table", "user_failure_probability", R::OutsideLimits, "",
               150, TNumberBounds::Between(0, 100)),
         "Dans la section « extra_param_table » de la structure :\nLa valeur 150 de « "
         "user_failure_probability » "
         "est supérieure au maximum de 100 !",
         "In the “extra_param_table” section of the structure:\nThe value 150 of “user_failure_probability” "
         "is "
         "above the maximum of 100!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.french);
        EXPECT_EQ(ValueFaultText(c.fault, In(0), WordsIn(0), ','), c.french);
        EXPECT_EQ(ValueFaultText(c.fault, In(1), WordsIn(1), ','), c.english);
    }
}

TEST_F(CaseFaultTexts, SayWhyACaseWasNotWrittenInTheInterfacesLanguage)
{
    struct Case
    {
        const char* what;
        TCaseWriteFault fault;
        const char* french;
        const char* english;
    };
    const auto part = [](TCaseFilePart p)
    {
        TCaseWriteFault fault;
        fault.Part = p;
        return fault;
    };
    const auto refused = [](TFileRefusal refusal, int errorNumber, std::string cause = {})
    {
        TCaseWriteFault fault;
        fault.FileRefusal = refusal;
        fault.ErrorNumber = errorNumber;
        fault.FileSystemCause = std::move(cause);
        return fault;
    };
    TCaseWriteFault mix = part(TCaseFilePart::FlexibleStructure);
    mix.MixLayer = 1;
    mix.MixId = 7;
    mix.MixLayerName = "BBSG 0/10";
    TCaseWriteFault value = part(TCaseFilePart::Traffic);
    value.Value = Fault(TCaseValueFault::TPlace::Traffic, 0, "", "workdays_nr", TValueRefusal::OutsideLimits,
                        "", 400, TNumberBounds::Between(0, 366));
    const Case cases[] = {
        {"a mix the database lacks", mix,
         "La couche 1 (« BBSG 0/10 ») est un enrobé à modules connus (n° 7) que la base de données de "
         "conception "
         "ne contient pas. Choisissez pour cette couche un enrobé de la base dans le formulaire de la "
         "structure.",
         "Layer 1 (“BBSG 0/10”) is a known-moduli asphalt mix (no. 7) that the design database does not "
         "hold. "
         "Choose a mix of the database for this layer in the structure form."},
        {"a value outside its limits", value,
         "Dans la section du trafic :\nLa valeur 400 de « workdays_nr » est supérieure au maximum de 366 !",
         "In the traffic section:\nThe value 400 of “workdays_nr” is above the maximum of 366!"},
        {"the header", part(TCaseFilePart::Header),
         "La partie « Type de structure » du cas ne peut être écrite.",
         "The “Structure type” part of the case cannot be written."},
        {"the climate", part(TCaseFilePart::Climate), "La partie « Climat » du cas ne peut être écrite.",
         "The “Climate” part of the case cannot be written."},
        {"the traffic", part(TCaseFilePart::Traffic), "La partie « Trafic » du cas ne peut être écrite.",
         "The “Traffic” part of the case cannot be written."},
        {"a structure", part(TCaseFilePart::RigidStructure),
         "La partie « Structure » du cas ne peut être écrite.",
         "The “Structure” part of the case cannot be written."},
        {"the gradients", part(TCaseFilePart::ThermalGradient),
         "La partie « Gradients thermiques » du cas ne peut être écrite.",
         "The “Thermal gradients” part of the case cannot be written."},
        {"the adherence", part(TCaseFilePart::Adherence),
         "La partie « Adhérence » du cas ne peut être écrite.",
         "The “Interface bonding” part of the case cannot be written."},
        {"a pipe in the file's place", refused(TFileRefusal::NotARegularFile, 0),
         "Le système de fichiers refuse l'écriture : ce chemin ne désigne pas un fichier ordinaire.",
         "The file system refuses the write: this path does not name a regular file."},
        {"no permission", refused(TFileRefusal::SystemError, EACCES),
         "Le système de fichiers refuse l'écriture : permission refusée",
         "The file system refuses the write: permission denied"},
        {"a folder in the file's place", refused(TFileRefusal::SystemError, EISDIR),
         "Le système de fichiers refuse l'écriture : c'est un dossier",
         "The file system refuses the write: it is a folder"},
        {"a name too long, which no sentence words", refused(TFileRefusal::SystemError, ENAMETOOLONG),
         "Le système de fichiers refuse l'écriture : erreur ENAMETOOLONG du système",
         "The file system refuses the write: system error ENAMETOOLONG"},
        {"a refusal without a number", refused(TFileRefusal::Unnumbered, 0, "std::bad_alloc"),
         "Le système de fichiers refuse l'écriture : std::bad_alloc",
         "The file system refuses the write: std::bad_alloc"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WriteFaultText(c.fault, In(0), WordsIn(0), ','), c.french);
        EXPECT_EQ(WriteFaultText(c.fault, In(1), WordsIn(1), ','), c.english);
    }
}
