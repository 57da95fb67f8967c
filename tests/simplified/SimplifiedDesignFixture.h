#pragma once
// A design database built from the shipped schema and rows (with one extra traffic model whose histogram
// sums to 98 %), the shipped catalogue in French, and the parameters of that database: what the
// simplified method's design reads in the installed program.
#include "casemodel/SimplifiedComputationDBCls.h"
#include "casemodel/untCas.h"
#include "casemodel/untParametres.h"
#include "compute/VariableGlobaleSouple.h"
#include "foundation/DatabaseBuilder.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"
#include "simplified/DesignCaseBuilder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace simplifiedtest
{

inline constexpr std::int32_t kBadHistogramModel = 90;
inline constexpr char kKey[] = "0123456789abcdef0123";

// The shipped design database of one language: the common rows, renamed by the language's own rows.
inline std::filesystem::path BuildShippedDesignDatabase(const std::filesystem::path& file,
                                                        const char* language,
                                                        const std::string& extraRows = {})
{
    const std::filesystem::path data = std::filesystem::path(STRATOVA_DATA_DIR) / "database";
    std::vector<std::string> scripts;
    for (const auto& schema : DesignSchemaFiles(data / "schema"))
        scripts.push_back(platform::ReadFileBytes(schema));
    for (const auto& rows : DesignSchemaFiles(data / "rows" / "common"))
        scripts.push_back(platform::ReadFileBytes(rows));
    if (std::string(language) == "English")
        for (const auto& rows : DesignSchemaFiles(data / "rows" / "English"))
            scripts.push_back(platform::ReadFileBytes(rows));
    if (!extraRows.empty())
        scripts.push_back(extraRows);
    BuildDatabase(file, kKey, scripts);
    return file;
}

inline const std::filesystem::path& DesignDatabaseFile()
{
    static const testsupport::TempFolder folder;
    static const std::filesystem::path file = BuildShippedDesignDatabase(
        folder / "dimension.sqlite", "Francais",
        "INSERT INTO Trafics (Id, Nom, TypeHistogramme, NbPLComptes, NbPLJour, NbJoursOuvrables, "
        "TauxAccroissement, DureeService, NbMoyEssieuxPL, Locked, Etat, CTDNParamsId, CTDNManuel, "
        "CTDN_CSR_CS, CTDN_CR) VALUES (90, 'Histogramme à 98 %', 1, 0, 300, 300, 2.0, 20, 4, 0, 10, "
        "NULL, 1, 300, 300);"
        "INSERT INTO HistogrammesTrafic (Id, TraficId, ChargeEssieu, Frequence, NbEssieuxSimples, "
        "NbEssieuxTandem, NbEssieuxTridem) VALUES (9001, 90, 100, 60, 0, 0, 0), "
        "(9002, 90, 130, 38, 0, 0, 0);");
    return file;
}

inline TMaterialLayerCls Layer(TMaterialType type, std::uint8_t origin, std::int32_t productId,
                               std::int32_t thickness, std::uint8_t appearance = 1, std::uint8_t position = 2)
{
    TMaterialLayerCls layer;
    layer.MaterialType = type;
    layer.MaterialTypeName = "type " + std::to_string(static_cast<int>(type));
    layer.Origin = origin;
    layer.ProductId = productId;
    layer.ProductName = "produit " + std::to_string(productId);
    layer.Thickness = thickness;
    layer.VisualAppearanceId = origin == 0 ? appearance : 0;
    layer.Position = position;
    return layer;
}

inline TMaterialLayerCls Asphalt(std::uint8_t origin, std::int32_t productId, std::int32_t thickness,
                                 std::uint8_t position, std::uint8_t knownModuli = 0)
{
    TMaterialLayerCls layer =
        Layer(TMaterialType::matBituminousMixture, origin, productId, thickness, 1, position);
    layer.KnownModuli = knownModuli;
    return layer;
}

class SimplifiedDesign : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_db.Open(DesignDatabaseFile(), kKey), 0);
        ASSERT_EQ(LoadDesignParameters(m_db, m_parameters), 0);
        m_catalogue.LoadFromFile(std::filesystem::path(STRATOVA_DATA_DIR) / "database" /
                                 "simplified_computation.xml");
        m_catalogue.SetLanguage(0);
        m_design.BinderDensityRatio = m_parameters->GetValue(65);
        m_case.BaseAdherenceTermId = 0;
        m_case.CurrentDailyTrucks = 300;
        ClassifyNetworkTraffic(300, m_case.NetworkTraffic);
        m_site.DailyTrucksText = "300";
        m_site.CityId = 1;
        m_site.FrostSusceptibility = 1;
        m_site.SoilByCBR = true;
        m_site.CBRText = "5";
    }

    void SetResultLayers(std::initializer_list<TMaterialLayerCls> layers)
    {
        m_case.ResultLayers.Clear();
        int number = 0;
        for (TMaterialLayerCls layer : layers)
        {
            layer.Number = ++number;
            m_case.ResultLayers.Add(layer);
        }
    }

    TDesignSources Sources() { return {m_catalogue, m_db, *m_parameters, m_mixes}; }

    TDesignCaseBuild Build()
    {
        return BuildDesignCase(m_case, m_site, Sources(), m_design, m_solver,
                               [this](const std::string& text) { m_warnings.push_back(text); });
    }

    std::string RefusalOf(const std::function<void()>& action)
    {
        try
        {
            action();
        }
        catch (const platform::StratovaError& e)
        {
            return e.what();
        }
        return {};
    }

    TDimensionDB m_db;
    std::unique_ptr<TParametresCls> m_parameters;
    TSimplifiedComputationDBCls m_catalogue;
    TSimplifiedKnownModuliSource m_mixes{m_db};
    TSimplifiedComputationCls m_case;
    TSiteInputs m_site;
    TCasCls m_design{"", "", "", 0, false, 1.0};
    TSolverState m_solver;
    std::vector<std::string> m_warnings;
};

} // namespace simplifiedtest
