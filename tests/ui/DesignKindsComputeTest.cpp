// Every kind of asphalt design computes from its form on the shipped reference data (the parameter rows,
// the materials, the adherence and traffic models of the delivered databases): a new flexible or
// semi-rigid pavement, an overlay on asphalt or on concrete, an inlay, with the soil given by its type, its
// modulus (the soil's Poisson ratio then follows its anisotropy, 0.5 at 1 and 0.9 at 3) or its CBR, and
// with the layers under the surface given by their modulus. Each gives a failure probability, and no
// refusal.
#include "tests/ui/DesignWindowFixture.h"

#include "casemodel/untCas.h"
#include "editors/qt/Trafic.h"
#include "platform/FileIO.h"
#include "ui/ChoiceSurfaceCtl.h"
#include "ui/Matasp.h"
#include "ui/asphalt/MataspText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

using namespace uitest;

namespace
{

// The surfacings the choice offers, by folder and number of layers; a picture of each (its look does not
// matter here).
struct TSurfacingFolder
{
    const char* path;
    std::vector<std::vector<const char*>> rows;
};

const TSurfacingFolder kSurfacings[] = {
    {"dimension/multilayer", {{"N_3"}, {"N_4_3"}, {"N_4_4_3"}, {"N_4_4_4_3"}}},
    {"reinforce/existing_asphalt", {{"N_2"}, {"N_2_3"}, {"N_2_4_3"}, {"N_2_4_4_3"}}},
    {"reinforce/existing_concrete", {{"N_1"}, {"N_1_3"}, {"N_1_4_3"}, {"N_1_4_4_3"}}},
    {"reinforce/no_existing", {{"N_3"}, {"N_4_3"}, {"N_4_4_3"}, {"N_4_4_4_3"}}},
};

void WritePictures(const std::filesystem::path& images)
{
    for (const TSurfacingFolder& folder : kSurfacings)
        for (std::size_t r = 0; r < folder.rows.size(); ++r)
            for (const char* code : folder.rows[r])
                WriteSurfacingPicture(images / folder.path / std::to_string(r + 1),
                                      code + 1); // "_2_3" of "N_2_3"
}

void TypeInList(QWidget& window, const char* name, const QString& text)
{
    QComboBox* list = Child<QComboBox>(window, name);
    list->setEditText(text);
}

void Check(QWidget& window, const char* name, bool on)
{
    auto* box = Child<QCheckBox>(window, name);
    if (box->isChecked() != on)
        box->click();
}

void Choose(QWidget& window, const char* radio)
{
    auto* button = Child<QRadioButton>(window, radio);
    ASSERT_FALSE(button->isHidden()) << radio << " is not offered";
    button->click();
}

enum class TDesign
{
    NewFlexible,
    NewSemiRigid,
    OverlayOnAsphalt,
    OverlayOnConcrete,
    Inlay,
};

enum class TSoil
{
    ByType,
    ByModulus,
    ByCbr,
};

const char* Name(TDesign d)
{
    switch (d)
    {
        case TDesign::NewFlexible:
            return "new flexible";
        case TDesign::NewSemiRigid:
            return "new semi-rigid";
        case TDesign::OverlayOnAsphalt:
            return "overlay on asphalt";
        case TDesign::OverlayOnConcrete:
            return "overlay on concrete";
        case TDesign::Inlay:
            return "inlay";
    }
    return "";
}

const char* Name(TSoil s)
{
    switch (s)
    {
        case TSoil::ByType:
            return "soil by type";
        case TSoil::ByModulus:
            return "soil by modulus";
        case TSoil::ByCbr:
            return "soil by CBR";
    }
    return "";
}

// One design as the engineer enters it.
struct TDesignCase
{
    TDesign design;
    TSoil soil;
    const char* anisotropy = "1";
    bool basesByModulus = false; // the foundations under the surface given by their modulus
};

// What the form showed and the structure holds after Compute.
struct TComputed
{
    bool computed = false;
    double probability = 0.0;
    QString shownProbability;
    double foundationPoisson = 0.0;
    double subfoundationPoisson = 0.0;
    double groundPoisson = 0.0;
    int timesPeriod = -1;
    double baseBond = 0.0;          // the interface bond under the surface layers
    double baseAllowedTrucks = 0.0; // of a semi-rigid structure's sound base
    QString shownYears;
    double vehiclesToUserProbability = 0.0;
    double userProbability = 0.0; // %
    double designTraffic = 0.0;
    int serviceLife = 0;
    double yearsToUserProbability = 0.0;
    QString failureComment;
    QStringList notices; // the information boxes of the computation
};

class DesignKindsCompute : public DesignWindowTest
{
protected:
    void SetUp() override
    {
        m_tree.UseShippedDesignData();
        m_tree.RunOnDesignDatabase(ExtraRows());
        m_tree.RunOnEnglishDesignDatabase(ExtraRows());
        for (const char* language : {"Francais", "English"})
            WritePictures(m_tree.Root() / "templates" / "images" / language);
        DesignWindowTest::SetUp();
    }

    virtual std::string ExtraRows() const { return {}; }

    // The design's kind, a climate and a traffic of a stored model: its histogram, or its weigh-in-motion
    // counts.
    void StartCase(TDesign design, bool weighInMotion = false)
    {
        m_window = OpenWindow();
        m_start->Session().Configuration()->SetDisplayConcrete(design == TDesign::OverlayOnConcrete);
        switch (design)
        {
            case TDesign::NewFlexible:
            case TDesign::NewSemiRigid:
                m_window->Action("mnuFlexPavement")->trigger();
                break;
            case TDesign::OverlayOnAsphalt:
            case TDesign::OverlayOnConcrete:
                m_window->Action("mnuOverlay")->trigger();
                break;
            case TDesign::Inlay:
                m_window->Action("mnuInlay")->trigger();
                break;
        }
        SetSampleClimate(m_window->CurrentCase().Climat);
        TModalScript traffic;
        traffic.Then<TfrmTrafic>([](TfrmTrafic& w) { Child<QPushButton>(w, "btnAccepter")->click(); });
        ASSERT_TRUE(traffic.Run(
            [this, weighInMotion]
            { m_window->Action(weighInMotion ? "mnuWIMHisto" : "mnuDetSimpleHisto")->trigger(); }));
        ASSERT_GT(m_window->CurrentCase().Trafic.TruckTotal, 0.0);
        m_ui.Clear();
    }

    static const char* Surfacing(TDesign design)
    {
        switch (design)
        {
            case TDesign::NewFlexible:
                return "N_4_3";
            case TDesign::NewSemiRigid:
                return "N_3";
            case TDesign::OverlayOnConcrete:
                return "N_1_3";
            case TDesign::OverlayOnAsphalt:
            case TDesign::Inlay:
                return "N_2_3";
        }
        return "";
    }

    // The structure of each kind: a new asphalt course over what the kind keeps, and the bases under it.
    static void FillStructure(TMataspForm& w, const TDesignCase& c)
    {
        switch (c.design)
        {
            case TDesign::NewFlexible:
                Check(w, "chkFondationLiee", false);
                Type(w, "edtCoucheUsure", "60");
                Type(w, "edtSousCouche1", "120");
                break;
            case TDesign::NewSemiRigid:
                Check(w, "chkFondationLiee", true);
                Type(w, "edtCoucheUsure", "80");
                Type(w, "edtFondationLiee", "250");
                break;
            case TDesign::OverlayOnAsphalt:
            case TDesign::Inlay:
                Check(w, "chkFondationLiee", false);
                Type(w, "edtCoucheUsure", "60");
                Type(w, "edtSousCouche1", "150");
                TypeInList(w, "cbxModuleEnr", "6000");
                Type(w, "edtTempEnr", "15");
                break;
            case TDesign::OverlayOnConcrete:
                Check(w, "chkFondationLiee", false);
                Type(w, "edtCoucheUsure", "60");
                Type(w, "edtSousCouche1", "220");
                TypeInList(w, "cbxModuleEnr", "30000");
                break;
        }
        Check(w, "chkFondationNonLiee", true);
        Type(w, "edtFondationNonLiee", "250");
        Check(w, "chkSousFondation", true);
        Type(w, "edtSousFondation", "300");
        // A reinforcement presents its bases by modulus, a new design by type.
        const bool reinforcement = c.design != TDesign::NewFlexible && c.design != TDesign::NewSemiRigid;
        if (c.basesByModulus || reinforcement)
        {
            Choose(w, "rdnModuleFondationNonLiee");
            TypeInList(w, "cbxModuleFondationNonLiee", "300");
            Choose(w, "rdnModuleSousFondation");
            TypeInList(w, "cbxModuleSousFondation", "150");
            if (c.design == TDesign::NewSemiRigid)
            {
                Choose(w, "rdnModuleFondationLiee");
                TypeInList(w, "cbxModuleFondationLiee", "20000");
            }
        }
        switch (c.soil)
        {
            case TSoil::ByType:
                Choose(w, "rdnTypeSol");
                break;
            case TSoil::ByModulus:
                Choose(w, "rdnModuleSol");
                TypeInList(w, "cbxModuleSol", "50");
                break;
            case TSoil::ByCbr:
                // The window no longer offers the CBR (its radio stays hidden; a case of the former CBR
                // entry opens by type), but its rules still read a soil so given.
                Child<QRadioButton>(w, "rdnCBRSol")->click();
                Type(w, "edtCBRSol", "5");
                break;
        }
        Type(w, "edtAnisotropie", c.anisotropy);
    }

    // Enters the design in its form, computes it and closes the form.
    TComputed Compute(const TDesignCase& c)
    {
        StartCase(c.design);
        return ComputeInForm(Surfacing(c.design), [&c](TMataspForm& w) { FillStructure(w, c); });
    }

    // The surfacing chosen by its picture, the form filled, Compute, the results read and the form closed.
    TComputed ComputeInForm(const char* surfacing, const std::function<void(TMataspForm&)>& fill)
    {
        TComputed out;
        TModalScript script;
        script.Then<TChoiceSurfaceFrm>(
            [surfacing](TChoiceSurfaceFrm& w)
            {
                auto* picture = w.findChild<TImageSurface*>(QString::fromLatin1(surfacing));
                ASSERT_NE(picture, nullptr) << surfacing;
                picture->Click();
                Child<QPushButton>(w, "btnOk")->click();
            });
        script.Then<TMataspForm>(
            [&](TMataspForm& w)
            {
                fill(w);
                Child<QPushButton>(w, "bbtnCalcul")->click();
                out.shownProbability = Child<QLineEdit>(w, "edtProbRupt")->text().trimmed();
                out.shownYears = Child<QLineEdit>(w, "edtFinalFailProbYearCount")->text().trimmed();
                out.failureComment = Child<QLabel>(w, "lblSGFailureComment")->text();
                out.notices = m_ui.Texts(ui::TScriptedUiServices::Kind::Info);
                w.close();
            });
        EXPECT_TRUE(script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
        const TCasCls& cas = m_window->CurrentCase();
        const TAsphaltStructureCls* s = cas.StructType() == TStructureKind::SemiRigid
                                            ? static_cast<const TAsphaltStructureCls*>(cas.SemiRigide())
                                            : cas.Souple();
        if (s == nullptr)
            return out;
        out.computed = s->IsComputed;
        out.probability = s->Results().FinalFailureProbability;
        out.foundationPoisson = s->FoundationPoisson;
        out.subfoundationPoisson = s->SubfoundationPoisson;
        out.groundPoisson = s->GroundPoisson;
        out.timesPeriod = cas.Adherence.TimesPeriod;
        out.baseBond = s->GetInterfaceBond(s->SurfaceLayerCount);
        if (cas.StructType() == TStructureKind::SemiRigid)
            out.baseAllowedTrucks = cas.SemiRigide()->BaseAllowedTrucks;
        out.vehiclesToUserProbability = s->Results().VehiclesToUserProbability;
        out.userProbability = s->UserFailureProbability;
        out.designTraffic = cas.Trafic.TruckTotal;
        out.serviceLife = cas.Trafic.LifeExpectancy;
        out.yearsToUserProbability = s->Results().YearsToUserProbability;
        return out;
    }

    std::string Boxes() const
    {
        std::string text;
        for (const auto& box : m_ui.Boxes())
            text += box.text.toStdString() + " | ";
        return text;
    }
};

} // namespace

// The three ways of giving the soil, for each kind of design.
class DesignKindsEachSoil : public DesignKindsCompute, public ::testing::WithParamInterface<TDesign>
{
};

TEST_P(DesignKindsEachSoil, ComputesAFailureProbabilityWithEverySoilEntry)
{
    for (const TSoil soil : {TSoil::ByType, TSoil::ByModulus, TSoil::ByCbr})
    {
        SCOPED_TRACE(std::string(Name(GetParam())) + ", " + Name(soil));
        m_ui.Clear();
        const TComputed r = Compute({GetParam(), soil});
        EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
        EXPECT_TRUE(r.computed) << Boxes();
        EXPECT_GT(r.probability, 0.0);
        EXPECT_LE(r.probability, 100.0);
        EXPECT_FALSE(r.shownProbability.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(DesignKinds, DesignKindsEachSoil,
                         ::testing::Values(TDesign::NewFlexible, TDesign::NewSemiRigid,
                                           TDesign::OverlayOnAsphalt, TDesign::OverlayOnConcrete,
                                           TDesign::Inlay),
                         [](const ::testing::TestParamInfo<TDesign>& info)
                         {
                             std::string name = Name(info.param);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A soil by modulus whose anisotropy runs over the parameters' range takes the Poisson ratio
// 1.5 a / (a + 2), above 0.5 beyond a = 1, and computes.
TEST_F(DesignKindsCompute, ASoilByModulusComputesOverTheWholeRangeOfItsAnisotropy)
{
    for (const char* anisotropy : {"1", "3"})
    {
        SCOPED_TRACE(std::string("anisotropy ") + anisotropy);
        m_ui.Clear();
        const TComputed r = Compute({TDesign::OverlayOnAsphalt, TSoil::ByModulus, anisotropy});
        EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
        EXPECT_TRUE(r.computed);
        const double a = std::atof(anisotropy);
        EXPECT_DOUBLE_EQ(r.groundPoisson, 1.5 * a / (a + 2.0));
        EXPECT_GT(r.probability, 0.0);
    }
}

// The same overlay with the existing pavement new and old: the bond of the existing asphalt on its
// cement-bound base falls with the age class (1, 0.8, 0.6, 0.4 in the shipped model). The case keeps the
// class, the structure's interface bonds, which the report shows, follow it, and so does the computation
// of every load class: the old pavement's base carries fewer trucks before it cracks. (The computation
// once gave the interface the new pavement's bond back after the first load class's cracked base.)
TEST_F(DesignKindsCompute, TheAgeClassOfAReinforcementReachesItsComputation)
{
    const auto overlay = [this](int ageClass)
    {
        StartCase(TDesign::OverlayOnAsphalt);
        return ComputeInForm("N_2_3",
                             [ageClass](TMataspForm& w)
                             {
                                 Type(w, "edtCoucheUsure", "60");
                                 Type(w, "edtSousCouche1", "100");
                                 TypeInList(w, "cbxModuleEnr", "6000");
                                 Type(w, "edtTempEnr", "15");
                                 Check(w, "chkFondationLiee", true);
                                 Type(w, "edtFondationLiee", "200");
                                 Choose(w, "rdnTypeFondationLiee");
                                 Check(w, "chkFondationNonLiee", false);
                                 Check(w, "chkSousFondation", false);
                                 Choose(w, "rdnTypeSol");
                                 Child<QComboBox>(w, "cbxTimesPeriod")->setCurrentIndex(ageClass);
                             });
    };
    const TComputed young = overlay(0);
    const TComputed old = overlay(3);
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
    ASSERT_TRUE(young.computed && old.computed);
    EXPECT_EQ(young.timesPeriod, 0);
    EXPECT_EQ(old.timesPeriod, 3);
    EXPECT_DOUBLE_EQ(young.baseBond, 1.0);
    EXPECT_DOUBLE_EQ(old.baseBond, 0.4);
    EXPECT_LT(old.baseAllowedTrucks, 0.9 * young.baseAllowedTrucks)
        << old.baseAllowedTrucks << " trucks on the old pavement, " << young.baseAllowedTrucks
        << " on the new one";
}

// The layers under the surface given by their modulus take the Poisson ratio of their own parameter: 74
// for the unbound foundation, 73 for the sub-foundation, 3 for the bound foundation. The shipped rows give
// the first two the same value; here they differ, so that the two cannot be taken for each other.
class DesignKindsBasesByModulus : public DesignKindsCompute
{
protected:
    std::string ExtraRows() const override
    {
        return "UPDATE Parametres SET Valeur = 0.30 WHERE Id = 74;\n"
               "UPDATE Parametres SET Valeur = 0.40 WHERE Id = 75;\n";
    }
};

TEST_F(DesignKindsBasesByModulus, BasesGivenByTheirModulusComputeWithTheirOwnPoissonRatio)
{
    for (const TDesign design : {TDesign::NewFlexible, TDesign::NewSemiRigid})
    {
        SCOPED_TRACE(Name(design));
        m_ui.Clear();
        const TComputed r = Compute({design, TSoil::ByModulus, "2", true});
        EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
        EXPECT_TRUE(r.computed);
        EXPECT_GT(r.probability, 0.0);
        EXPECT_DOUBLE_EQ(r.foundationPoisson, 0.40);
        EXPECT_DOUBLE_EQ(r.subfoundationPoisson, 0.30);
    }
}

// The residual life of an existing concrete pavement (220 mm, modulus 30 000, on a 200 mm bound base, a
// 300 mm sub-base of modulus 150 and a soil by type, weigh-in-motion traffic, the thermal gradient not
// taken into account): the failure probability at the design traffic, the trucks and the years to the
// engineer's probability must agree. The soil under a concrete layer does not end its life, and the
// probability once counted it all the same: 55.5 % beside "> 30" years and 1.02E+008 trucks to 5 %, three
// times the design traffic of 3.29E+007. Left out, the soil's figure is told with the notice that it is,
// and the failure named is the concrete's cracking. (With the gradient, the concrete's own life is short
// enough that the soil does not matter.)
TEST_F(DesignKindsCompute, AResidualLifeShowsAProbabilityThatAgreesWithItsLife)
{
    StartCase(TDesign::OverlayOnConcrete, true);
    const TComputed r = ComputeInForm("N_1",
                                      [](TMataspForm& w)
                                      {
                                          Type(w, "edtCoucheUsure", "220");
                                          TypeInList(w, "cbxModuleEnr", "30000");
                                          Check(w, "chkFondationLiee", true);
                                          Type(w, "edtFondationLiee", "200");
                                          Choose(w, "rdnTypeFondationLiee");
                                          Check(w, "chkFondationNonLiee", false);
                                          Check(w, "chkSousFondation", true);
                                          Type(w, "edtSousFondation", "300");
                                          TypeInList(w, "cbxModuleSousFondation", "150");
                                          Choose(w, "rdnTypeSol");
                                          Check(w, "ckxGTH", false);
                                      });
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
    ASSERT_TRUE(r.computed);
    EXPECT_NEAR(r.probability, 0.0, 0.05);
    EXPECT_EQ(r.failureComment, Phrase(MataspSentence(kFailureConcrete + 1)));
    const QString notice = Phrase(MataspSentence(kSoilFailureNotice));
    const QString withSoil = Phrase(MataspSentence(kProbabilityWithSoil));
    const QStringList told = r.notices.filter(notice);
    ASSERT_EQ(told.size(), 1) << Boxes();
    ASSERT_TRUE(told.front().startsWith(notice + "\n" + withSoil)) << told.front().toStdString();
    EXPECT_NEAR(told.front().mid(notice.size() + 1 + withSoil.size()).replace(',', '.').toDouble(), 55.5, 0.6)
        << told.front().toStdString();
    EXPECT_NEAR(r.designTraffic, 3.29e7, 0.01e7);
    EXPECT_EQ(r.probability <= r.userProbability, r.vehiclesToUserProbability >= r.designTraffic)
        << r.probability << " % at the design traffic, " << r.vehiclesToUserProbability << " trucks to "
        << r.userProbability << " %";
    EXPECT_EQ(r.shownYears.startsWith(QStringLiteral("> ")), r.yearsToUserProbability > r.serviceLife);
    EXPECT_EQ(r.shownYears.startsWith(QStringLiteral("> ")), r.probability <= r.userProbability);
}
