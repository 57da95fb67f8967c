// The design forms that offer the moduli of the case's last back-calculation: the asphalt form among the
// moduli of its layers and soil, the concrete form in the layers of a Westergaard strengthening. Each is
// made on the design window's case with the session's texts, as the computation command makes it; the moduli
// are offered as whole numbers, and those of a run stopped at its iteration limit carry the form's warning in
// the session's language.
#include "tests/ui/DesignWindowFixture.h"

#include "tests/support/TempFolder.h"

#include "casemodel/untCas.h"
#include "compute/ComputeTexts.h"
#include "foundation/LanguagesMgrCls.h"
#include "foundation/untDimDB.h"
#include "ui/Matasp.h"
#include "ui/Matbet.h"
#include "ui/asphalt/MataspText.h"
#include "ui/concrete/MatbetText.h"
#include "ui/startup/SentenceTexts.h"

#include <QComboBox>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

using namespace uitest;

namespace
{

// A three-layer back-calculation as the window leaves it in the case.
void StoreBackCalculation(TBackCalculationCls& layers, bool iterationLimitReached)
{
    layers.Clear();
    const double moduli[] = {6123.4, 412.6, 59.5};
    for (const double modulus : moduli)
    {
        auto layer = std::make_unique<TBCLayerCls>();
        layer->Modulus = 1000.0;
        layer->ComputedModulus = modulus;
        layers.AddLayer(std::move(layer));
    }
    layers.IterationLimitReached = iterationLimitReached;
}

struct TOffer
{
    QStringList moduli;
    QStringList hints;
    int marked = 0; // items shown with a mark
};

TOffer Offered(const QComboBox& list)
{
    TOffer offer;
    for (int i = 0; i < list.count(); ++i)
    {
        offer.moduli << list.itemText(i);
        offer.hints << list.itemData(i, Qt::ToolTipRole).toString();
        offer.marked += list.itemIcon(i).isNull() ? 0 : 1;
    }
    return offer;
}

} // namespace

class BackCalculatedModuliForms : public DesignWindowTest
{
protected:
    // The shipped parameters, materials and models, which the forms read when they fill their lists.
    void SetUp() override
    {
        std::string rows = "DELETE FROM Parametres;";
        for (const char* file :
             {"10_parametres.sql", "20_adherence.sql", "40_materials.sql", "70_thermal_gradients.sql"})
            rows += testsupport::ReadBytes(std::filesystem::path(STRATOVA_DATA_DIR) / "database" / "rows" /
                                           "common" / file);
        m_tree.RunOnDesignDatabase(rows);
        DesignWindowTest::SetUp();
    }

    TStartupSession& Session() { return m_start->Session(); }

    // The asphalt form on the design window's case, with the session's texts (its lists are filled when it
    // is made; showing it would open the surfacing choice first).
    void InAsphaltForm(const std::function<void(TMataspForm&)>& inside)
    {
        TMataspForm form(m_window.get(), *m_window,
                         TMataspServices{.application = *Session().Application(),
                                         .db = *Session().DimensionDB(),
                                         .parameters = *Session().Parametres(),
                                         .computeTexts = ComputeTextsIn(*Session().Sentences())});
        form.SetMessages(SentenceTexts(*Session().Sentences(), "TMataspForm"));
        form.ApplyMessages();
        inside(form);
    }

    // The concrete form on the design window's case, with the session's texts (its lists are filled when it
    // is made).
    void InConcreteForm(const std::function<void(TMatbetForm&)>& inside)
    {
        TMatbetForm form(m_window.get(), *m_window,
                         TMatbetServices{.application = *Session().Application(),
                                         .db = *Session().DimensionDB(),
                                         .parameters = *Session().Parametres(),
                                         .computeTexts = ComputeTextsIn(*Session().Sentences())});
        form.SetMessages(SentenceTexts(*Session().Sentences(), "TMatbetForm"));
        form.ApplyMessages();
        inside(form);
    }

    // The warning the forms' texts give it: one sentence for both.
    QString Warning() const
    {
        return QString::fromStdString(
            SentenceTexts(*m_start->Session().Sentences(), "TMataspForm").at(kUnsettledBackCalculation));
    }
};

TEST_F(BackCalculatedModuliForms, TheAsphaltFormOffersTheModuliWithTheWarningOfAnUnsettledFit)
{
    m_window->mnuFlexPavementClick();
    ASSERT_FALSE(Warning().isEmpty());
    EXPECT_EQ(QString::fromStdString(
                  SentenceTexts(*Session().Sentences(), "TMatbetForm").at(matbet::kUnsettledBackCalculation)),
              Warning());
    for (const bool unsettled : {false, true})
    {
        SCOPED_TRACE(unsettled ? "stopped at the iteration limit" : "converged");
        StoreBackCalculation(m_window->CurrentCase().BackCalculations, unsettled);
        InAsphaltForm(
            [&](TMataspForm& form)
            {
                for (const char* name : {"cbxModuleSol", "cbxModuleEnr"})
                {
                    SCOPED_TRACE(name);
                    auto* list = form.findChild<QComboBox*>(name);
                    ASSERT_NE(list, nullptr);
                    const TOffer offer = Offered(*list);
                    EXPECT_EQ(offer.moduli, (QStringList{"6123", "413", "60"}));
                    const QString hint = unsettled ? Warning() : QString();
                    EXPECT_EQ(offer.hints, (QStringList{hint, hint, hint}));
                    EXPECT_EQ(offer.marked, unsettled ? 3 : 0);
                    // The engineer takes the soil's back-calculated modulus.
                    list->setCurrentIndex(2);
                    EXPECT_EQ(list->currentText(), "60");
                }
            });
    }
}

TEST_F(BackCalculatedModuliForms, TheWestergaardStrengtheningOffersTheModuliWithTheWarningOfAnUnsettledFit)
{
    m_window->mnuRigidPavementClick();
    m_window->CurrentCase().ReinforceType = TReinforceKind::WestergaardStrengthening;
    for (const bool unsettled : {false, true})
    {
        SCOPED_TRACE(unsettled ? "stopped at the iteration limit" : "converged");
        StoreBackCalculation(m_window->CurrentCase().BackCalculations, unsettled);
        InConcreteForm(
            [&](TMatbetForm& form)
            {
                for (const char* name : {"cbxModuleEnrobe", "cbxModuleFondationLiee",
                                         "cbxModuleFondationNonLiee", "cbxModuleSousFondation"})
                {
                    SCOPED_TRACE(name);
                    auto* list = form.findChild<QComboBox*>(name);
                    ASSERT_NE(list, nullptr);
                    const TOffer offer = Offered(*list);
                    EXPECT_EQ(offer.moduli, (QStringList{"6123", "413", "60"}));
                    const QString hint = unsettled ? Warning() : QString();
                    EXPECT_EQ(offer.hints, (QStringList{hint, hint, hint}));
                    EXPECT_EQ(offer.marked, unsettled ? 3 : 0);
                }
            });
    }
}
