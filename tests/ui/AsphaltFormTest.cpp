// The asphalt structure form driven as an engineer drives it: File > New, a flexible or semi-rigid design,
// a traffic model, a climate, the structure chosen as a surfacing picture and filled in, Compute, the
// results, the elementary and detailed reports written and opened, the case saved.
#include "tests/support/TempFolder.h"
#include "tests/ui/DesignWindowFixture.h"

#include "casemodel/untCas.h"
#include "editors/qt/AdherenceData.h"
#include "editors/qt/ChangeMaterials.h"
#include "editors/qt/GradientThermique.h"
#include "editors/qt/MaterialsData.h"
#include "editors/qt/Trafic.h"
#include "foundation/NumberFormat.h"
#include "platform/FileIO.h"
#include "reports/ReportNumberFormat.h"
#include "reports/ui/ShowHTML.h"
#include "ui/ChoiceSurfaceCtl.h"
#include "ui/Matasp.h"
#include "ui/RuttingForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>

using namespace uitest;
using Row = TMainform::TRow;
using State = TMainform::TRowState;

class AsphaltForm : public DesignWindowTest
{
protected:
    void SetUp() override
    {
        m_tree.UseShippedDesignData();
        for (const char* language : {"Francais", "English"})
        {
            const auto pictures =
                m_tree.Root() / "templates" / "images" / language / "dimension" / "multilayer";
            WriteSurfacingPicture(pictures / "1", "_3");
            WriteSurfacingPicture(pictures / "2", "_4_3");
            WriteSurfacingPicture(pictures / "2", "_5_3");
            WriteSurfacingPicture(pictures / "3", "_4_4_3");
            WriteSurfacingPicture(pictures / "4", "_4_4_4_3");
        }
        DesignWindowTest::SetUp();
    }

    // A new case of the kind with a stored traffic model accepted in the traffic window and a climate.
    void NewCase(bool semiRigid)
    {
        m_window->mnuFlexPavementClick();
        TCasCls& cas = m_window->CurrentCase();
        if (semiRigid)
            cas.SetStructureType(TStructureKind::SemiRigid);
        // The case gets its climate directly, without walking the climate windows.
        SetSampleClimate(cas.Climat);
        TModalScript traffic;
        traffic.Then<TfrmTrafic>([](TfrmTrafic& w) { Child<QPushButton>(w, "btnAccepter")->click(); });
        ASSERT_TRUE(traffic.Run([this] { m_window->Action("mnuDetSimpleHisto")->trigger(); }));
        ASSERT_GT(cas.Trafic.TruckTotal, 0.0);
        m_ui.Clear();
    }

    // The surfacing choice that opens with a never-entered structure: the picture of the code, then OK.
    static void ChooseSurfacing(TChoiceSurfaceFrm& w, const char* code)
    {
        EXPECT_EQ(Child<QPushButton>(w, "btnBack")->text(), Phrase(MataspSentence(kSurfacingTexts + 7)));
        auto* picture = w.findChild<TImageSurface*>(QString::fromLatin1(code));
        ASSERT_NE(picture, nullptr) << code;
        picture->Click();
        Child<QPushButton>(w, "btnOk")->click();
    }

    // The Compute of a flexible structure on the first surfacing, then back to the design window, whatever
    // language the session reads (the choice is not checked against the shipped words).
    void ScriptFlexibleComputeAndBack()
    {
        m_script.Then<TChoiceSurfaceFrm>(
            [](TChoiceSurfaceFrm& w)
            {
                w.findChild<TImageSurface*>(QStringLiteral("N_4_3"))->Click();
                Child<QPushButton>(w, "btnOk")->click();
            });
        m_script.Then<TMataspForm>(
            [](TMataspForm& w)
            {
                FillFlexible(w);
                Child<QPushButton>(w, "bbtnCalcul")->click();
                Child<QPushButton>(w, "bbtnSortie")->click();
            });
    }

    // A flexible structure: no bound foundation (a new asphalt design starts semi-rigid).
    static void FillFlexible(TMataspForm& w)
    {
        auto* bound = Child<QCheckBox>(w, "chkFondationLiee");
        if (bound->isChecked())
            bound->click();
        Type(w, "edtCoucheUsure", "60");
        Type(w, "edtSousCouche1", "120");
        Child<QCheckBox>(w, "chkFondationNonLiee")->click();
        Type(w, "edtFondationNonLiee", "300");
    }

    // Every box shown, for a failure's message.
    std::string Boxes() const
    {
        std::string text;
        for (const auto& box : m_ui.Boxes())
            text += box.text.toStdString() + " | ";
        return text;
    }

    TModalScript m_script;
};

TEST_F(AsphaltForm, AFlexibleDesignGoesFromNewCaseToItsReports)
{
    NewCase(false);
    TCasCls& cas = m_window->CurrentCase();
    ASSERT_TRUE(m_window->Action("mnuComputation")->isEnabled());
    QString years, probability, comment, frost;
    std::filesystem::path elementary, detailed;
    bool reportMenuBefore = true;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            EXPECT_EQ(w.LayerTypes().Code(), "N_4_3");
            reportMenuBefore = Child<QMenu>(w, "mnuRapHTML")->isEnabled();
            FillFlexible(w);
            Child<QPushButton>(w, "bbtnCalcul")->click();
            years = Child<QLineEdit>(w, "edtFinalFailProbYearCount")->text();
            probability = Child<QLineEdit>(w, "edtProbRupt")->text();
            comment = Child<QLabel>(w, "lblSGFailureComment")->text();
            frost = Child<QLabel>(w, "lblFrostComment")->text();
            Child<QAction>(w, "mnuRapEleHTML")->trigger();
            elementary = w.LastReport();
            Child<QAction>(w, "mnuRapDetHTML")->trigger();
            detailed = w.LastReport();
            Child<QPushButton>(w, "bbtnSortie")->click();
        });
    std::vector<std::filesystem::path> shown;
    for (int report = 0; report < 2; ++report)
        m_script.Then<TfrmWebBrowser>(
            [&shown](TfrmWebBrowser& viewer)
            {
                shown.push_back(viewer.HtmlFile());
                viewer.close();
            });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
    EXPECT_FALSE(reportMenuBefore);

    const TStructureSoupleCls& s = *cas.Souple();
    EXPECT_TRUE(s.IsComplete);
    EXPECT_TRUE(s.IsComputed);
    EXPECT_EQ(s.SurfaceLayerCount, 2);
    EXPECT_DOUBLE_EQ(s.GetLayerThickness(2), 120);
    EXPECT_DOUBLE_EQ(s.FoundationThickness, 300);
    EXPECT_GT(s.Results().FinalFailureProbability, 0.0);
    EXPECT_EQ(m_window->RowState(Row::Structure), State::Complete);

    // The results shown are the computation's.
    const char sep = UserDecimalSeparator();
    EXPECT_EQ(probability.trimmed().toStdString(), FormatFixed(s.Results().FinalFailureProbability, 1, sep));
    EXPECT_FALSE(years.trimmed().isEmpty());
    EXPECT_FALSE(comment.isEmpty());
    EXPECT_TRUE(frost.startsWith(Phrase(MataspSentence(kFrostTheStructure)))) << frost.toStdString();

    // Both reports were written over the same file and opened, holding the failure probability and the
    // trucks to the user's probability that the computation gave.
    EXPECT_EQ(elementary, detailed);
    EXPECT_EQ(elementary.filename(),
              "Phrase " + std::to_string(MataspSentence(kFlexibleReportName)) + ".html");
    EXPECT_EQ(shown, (std::vector<std::filesystem::path>{elementary, detailed}));
    const std::string html = platform::ReadFileBytes(detailed);
    const TReportNumberFormat number(sep);
    EXPECT_NE(html.find(number.Fixed(s.Results().FinalFailureProbability, 1)), std::string::npos);
    EXPECT_NE(html.find(number.Scientific3(s.Results().VehiclesToUserProbability)), std::string::npos);
}

// The thermal-gradient chooser opens from the form in the form's words; the model accepted there, with the
// values the engineer adjusted, becomes the case's, and the form's model list shows it without reading the
// stored values over the adjusted ones.
TEST_F(AsphaltForm, TheGradientChooserGivesTheCaseTheAcceptedModelWithTheEngineersValues)
{
    NewCase(false);
    TCasCls& cas = m_window->CurrentCase();
    QString caption, accepted, listed;
    bool modifiedMark = false;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            EXPECT_TRUE(Child<QPushButton>(w, "btnChooseGTType")->isEnabled());
            w.btnChooseGTTypeClick();
            listed = Child<QComboBox>(w, "cbxGTModels")->currentText();
            modifiedMark = !Child<QLabel>(w, "lblGTHModified")->isHidden();
            Child<QPushButton>(w, "bbtnSortie")->click();
        });
    m_script.Then<TGradientThermiqueForm>(
        [&](TGradientThermiqueForm& w)
        {
            caption = w.windowTitle();
            auto* models = Child<QComboBox>(w, "cbxGTModels");
            ASSERT_GE(models->count(), 2);
            models->setCurrentIndex(1);
            emit models->activated(1);
            accepted = models->currentText();
            Type(w, "edtCSup1", "0,09");
            Child<QPushButton>(w, "bbtnAccept")->click();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
    EXPECT_EQ(caption, Phrase(MataspSentence(173)));
    const TGradientThermiqueCls& gradient = cas.GradientThermique;
    EXPECT_EQ(QString::fromStdString(gradient.Name), accepted);
    EXPECT_TRUE(gradient.IsUsed);
    EXPECT_TRUE(gradient.IsModified);
    const std::optional<TGradientThermiqueCls> stored =
        LoadStoredGradientModel(*m_start->Session().DimensionDB(), gradient.Name);
    ASSERT_TRUE(stored.has_value());
    TGradientThermiqueCls compared = gradient;
    compared.IsModified = false;
    compared.MarkModifiedAgainst(&*stored);
    EXPECT_TRUE(compared.IsModified) << "the adjusted values differ from the stored model's";
    EXPECT_EQ(listed, accepted);
    EXPECT_TRUE(modifiedMark);
}

// A concrete surface layer shows the concrete group, and its thermal-gradient box decides what the design
// computes: checked (as a new concrete layer starts), the curling stresses of the list's model enter the
// concrete's fatigue and the report names the model; unchecked, the same structure has no thermal stress
// and the report says that the gradient is not taken into account.
TEST_F(AsphaltForm, AConcreteSurfaceLayerIsDesignedWithOrWithoutItsThermalGradient)
{
    m_start->Session().Configuration()->SetDisplayConcrete(true);
    NewCase(false);
    TCasCls& cas = m_window->CurrentCase();
    struct Run
    {
        bool groupShown = false;
        bool boxChecked = false;
        std::array<double, 3> stress{};
        double probability = 0;
        std::string report;
    };
    Run with, without;
    const auto compute = [&cas](TMataspForm& w, Run& run)
    {
        run.groupShown = !Child<QGroupBox>(w, "gbxConcrete")->isHidden();
        run.boxChecked = Child<QCheckBox>(w, "ckxGTH")->isChecked();
        Child<QPushButton>(w, "bbtnCalcul")->click();
        for (int season = 1; season <= 3; ++season)
            run.stress.at(static_cast<std::size_t>(season - 1)) =
                cas.GradientThermique.GetThermalStress(season, 1);
        run.probability = cas.Souple()->Results().FinalFailureProbability;
        Child<QAction>(w, "mnuRapEleHTML")->trigger();
        run.report = platform::ReadFileBytes(w.LastReport());
    };
    std::string model;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_5_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            FillFlexible(w); // the concrete is sub-layer 1 under the asphalt wearing course
            Type(w, "edtSousCouche1", "220");
            model = Child<QComboBox>(w, "cbxGTModels")->currentText().toStdString();
            compute(w, with);
            Child<QCheckBox>(w, "ckxGTH")->click();
            compute(w, without);
            w.close();
        });
    for (int report = 0; report < 2; ++report)
        m_script.Then<TfrmWebBrowser>([](TfrmWebBrowser& viewer) { viewer.close(); });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();

    EXPECT_TRUE(with.groupShown);
    EXPECT_TRUE(with.boxChecked);
    EXPECT_FALSE(model.empty());
    EXPECT_TRUE(std::any_of(with.stress.begin(), with.stress.end(), [](double s) { return s != 0.0; }));
    EXPECT_EQ(without.stress, (std::array<double, 3>{}));
    EXPECT_NE(with.probability, without.probability);
    // The report writer's "not taken into account" and "model: ", texts 318 and 319 of the form's table.
    const std::string notUsed = "<p>Phrase " + std::to_string(MataspSentence(318)) + "<";
    // The model's name up to its first accent, which the report writes as an entity.
    const auto accent = std::find_if(model.begin(), model.end(), [](char c) { return (c & 0x80) != 0; });
    const std::string modelLine =
        "<p>Phrase " + std::to_string(MataspSentence(319)) + std::string(model.begin(), accent);
    EXPECT_NE(with.report.find(modelLine), std::string::npos);
    EXPECT_EQ(with.report.find(notUsed), std::string::npos);
    EXPECT_NE(without.report.find(notUsed), std::string::npos);
    EXPECT_EQ(without.report.find(modelLine), std::string::npos);
    EXPECT_TRUE(without.groupShown);
    EXPECT_FALSE(without.boxChecked);
    EXPECT_FALSE(cas.GradientThermique.IsUsed);
}

// The form in the shipped sentences, whose captions carry the program's own separators.
class AsphaltFormInShippedWords : public AsphaltForm
{
protected:
    void SetUp() override
    {
        m_tree.UseShippedSentences();
        AsphaltForm::SetUp();
    }
};

// The overlay and inlay radios of a strengthening: the caption with one separator, the header label with
// the kind alone, and the design window's strengthening items checked as the form's kind, so that the
// menu's other item acts again once the form is closed.
TEST_F(AsphaltFormInShippedWords, TheOverlayAndInlayRadiosSetTheCaptionTheLabelAndTheMenuChecks)
{
    NewCase(false);
    m_window->mnuOverlayClick();
    ASSERT_EQ(m_window->CurrentCase().ReinforceType, TReinforceKind::OverlayOnConcrete);
    struct Step
    {
        const char* radio;
        const char* caption;
        const char* label;
        bool westergaard, overlay, inlay;
    };
    const Step steps[] = {
        {"rdnOverlay", "Renforcement - Overlay sur béton existant", "Overlay sur béton existant", false, true,
         false},
        {"rdnOverlay", "Renforcement - Overlay sur béton existant", "Overlay sur béton existant", false, true,
         false},
        {"rdnInlay", "Renforcement - Inlay Enrobé bitumineux", "Inlay Enrobé bitumineux", false, false, true},
        {"rdnOverlay", "Renforcement - Overlay sur béton existant", "Overlay sur béton existant", false, true,
         false},
    };
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { Child<QPushButton>(w, "btnBack")->click(); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            for (const Step& step : steps)
            {
                SCOPED_TRACE(step.radio);
                Child<QRadioButton>(w, step.radio)->click();
                EXPECT_EQ(w.windowTitle().toStdString(), step.caption);
                EXPECT_EQ(Child<QLabel>(w, "lblTypeStructure")->text().toStdString(), step.label);
                EXPECT_EQ(Checked("mnuWestergaard"), step.westergaard);
                EXPECT_EQ(Checked("mnuOverlay"), step.overlay);
                EXPECT_EQ(Checked("mnuInlay"), step.inlay);
            }
            Child<QRadioButton>(w, "rdnInlay")->click();
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    // The menu's overlay, unchecked by the form's inlay, turns the case back into an overlay.
    m_window->Action("mnuOverlay")->trigger();
    EXPECT_EQ(m_window->CurrentCase().ReinforceType, TReinforceKind::OverlayOnConcrete);
    EXPECT_TRUE(Checked("mnuOverlay"));
}

// The form on the screen it opens on: no larger than the free area, its command buttons outside the
// scrolling layer groups and visible, Enter in a field computing (Compute is the one default button), and
// its width the same once computed, whatever the result texts.
TEST_F(AsphaltForm, TheFormFitsTheScreenWithItsCommandsInViewAndKeepsItsWidthOnceComputed)
{
    NewCase(false);
    QSize opened, computed;
    QRect room;
    std::vector<std::string> defaults;
    bool commandsOutsideScroll = false, commandsVisible = false;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            QApplication::processEvents();
            opened = w.frameGeometry().size();
            room = w.screen()->availableGeometry();
            auto* layers = Child<QWidget>(w, "scbLayers");
            commandsOutsideScroll = commandsVisible = true;
            for (const char* name : {"bbtnCalcul", "bbtnOrnierage", "bbtnSortie"})
            {
                auto* button = Child<QPushButton>(w, name);
                commandsOutsideScroll = commandsOutsideScroll && !layers->isAncestorOf(button);
                commandsVisible = commandsVisible && button->isVisible() &&
                                  w.rect().contains(QRect(button->mapTo(&w, QPoint()), button->size()));
            }
            for (QPushButton* button : w.findChildren<QPushButton*>())
                if (button->isDefault())
                    defaults.push_back(button->objectName().toStdString());
            FillFlexible(w);
            Child<QPushButton>(w, "bbtnCalcul")->click();
            QApplication::processEvents();
            computed = w.frameGeometry().size();
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
    EXPECT_LE(opened.height(), room.height());
    EXPECT_TRUE(commandsOutsideScroll);
    EXPECT_TRUE(commandsVisible);
    EXPECT_EQ(defaults, std::vector<std::string>{"bbtnCalcul"});
    EXPECT_EQ(computed.width(), opened.width());
}

// The computation's own refusals read in the session's language: in English, the sentence table's English
// text (here "Sentence n") rather than the computation's built-in words.
TEST_F(AsphaltForm, AnEnglishSessionReadsWhyTheComputationRefusesTheTrafficInEnglish)
{
    m_window->Action("mnuEnglish")->trigger();
    NewCase(false);
    // A traffic whose cumulative number of trucks was never computed.
    m_window->CurrentCase().Trafic.TruckTotal = 0;
    ScriptFlexibleComputeAndBack();
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    const QString refusal = QString("Sentence %1\nSentence %2")
                                .arg(MataspSentence(kComputationImpossible))
                                .arg(static_cast<int>(TComputeSentence::TrucksNotComputed));
    EXPECT_EQ(m_ui.Errors(), QStringList{refusal}) << Boxes();
    EXPECT_FALSE(m_window->CurrentCase().Souple()->IsComputed);
}

TEST_F(AsphaltForm, ASemiRigidDesignWithWeighInMotionTrafficIsComputedAndReported)
{
    NewCase(true);
    TCasCls& cas = m_window->CurrentCase();
    // Weigh-in-motion counts of a stored model.
    TModalScript traffic;
    traffic.Then<TfrmTrafic>([](TfrmTrafic& w) { Child<QPushButton>(w, "btnAccepter")->click(); });
    ASSERT_TRUE(traffic.Run([this] { m_window->Action("mnuWIMHisto")->trigger(); }));
    ASSERT_EQ(cas.Trafic.TrafficType, 3) << m_ui.Errors().join('|').toStdString();
    m_ui.Clear();
    int maximum = 0;
    std::filesystem::path report;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            EXPECT_TRUE(Child<QCheckBox>(w, "chkFondationLiee")->isChecked());
            Type(w, "edtCoucheUsure", "80");
            Type(w, "edtFondationLiee", "250");
            Child<QPushButton>(w, "bbtnCalcul")->click();
            maximum = w.findChild<QProgressBar*>("pbrProgression")->maximum();
            Child<QAction>(w, "mnuRapDetHTML")->trigger();
            report = w.LastReport();
            w.close();
        });
    m_script.Then<TfrmWebBrowser>([](TfrmWebBrowser& viewer) { viewer.close(); });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
    EXPECT_EQ(maximum, 54);
    const TStructureSemiRigideCls& s = *cas.SemiRigide();
    EXPECT_TRUE(s.IsComputed);
    EXPECT_DOUBLE_EQ(s.LeafConcreteThickness, 250);
    EXPECT_FALSE(s.LeafConcreteName.empty());
    EXPECT_EQ(report.filename(), "Phrase " + std::to_string(MataspSentence(kSemiRigidReportName)) + ".html");
    const std::string html = platform::ReadFileBytes(report);
    EXPECT_NE(
        html.find(TReportNumberFormat(UserDecimalSeparator()).Fixed(s.Results().FinalFailureProbability, 1)),
        std::string::npos);
}

// Each refusal is one box that says it refuses (an error, or a warning for a value the form cannot read;
// never a notice's icon), and the form stays usable.
TEST_F(AsphaltForm, RefusedEntriesShowTheirTextAndLeaveTheFormUsable)
{
    NewCase(false);
    using Kind = ui::TScriptedUiServices::Kind;
    struct Case
    {
        const char* field; // a line edit, or an editable list
        const char* text;
        int phrase; // the sentence of the refusal
        Kind kind;
        const char* radio = nullptr; // checked first
    };
    const Case cases[] = {
        {"edtCoucheUsure", "0", MataspSentence(63), Kind::Error}, // not above 0
        {"edtSousCouche1", "", MataspSentence(64), Kind::Error},  // sub-layer 1 unreadable
        {"edtAnisotropie", "", 0, Kind::Error},                   // texts 118 and 120
        {"edtFailureProbability", "", MataspSentence(kFailureProbabilityError), Kind::Error},
        {"cbxModuleSol", "", MataspSentence(kSoilModulusError), Kind::Warning, "rdnModuleSol"},
    };
    std::vector<std::vector<ui::TScriptedUiServices::Shown>> boxes;
    std::vector<bool> usable;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            for (const Case& c : cases)
            {
                FillFlexible(w);
                Type(w, "edtAnisotropie", "1");
                Type(w, "edtFailureProbability", "5");
                if (c.radio != nullptr)
                    Child<QRadioButton>(w, c.radio)->setChecked(true);
                if (auto* list = w.findChild<QComboBox*>(c.field))
                    list->setEditText(c.text);
                else
                    Child<QLineEdit>(w, c.field)->setText(c.text);
                m_ui.Clear();
                Child<QPushButton>(w, "bbtnCalcul")->click();
                boxes.push_back(m_ui.Boxes());
                usable.push_back(w.isEnabled());
                usable.push_back(!Child<QMenu>(w, "mnuRapHTML")->isEnabled());
                if (c.radio != nullptr)
                    Child<QRadioButton>(w, "rdnTypeSol")->setChecked(true);
            }
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); }));
    ASSERT_EQ(boxes.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k)
    {
        SCOPED_TRACE(cases[k].field);
        ASSERT_EQ(boxes[k].size(), 1u);
        EXPECT_EQ(boxes[k].front().kind, cases[k].kind);
        if (cases[k].phrase != 0)
        {
            EXPECT_EQ(boxes[k].front().text, Phrase(cases[k].phrase));
        }
        EXPECT_TRUE(usable[2 * k]);
        EXPECT_TRUE(usable[2 * k + 1]);
    }
    EXPECT_FALSE(m_window->CurrentCase().Souple()->IsComplete);
    EXPECT_EQ(m_window->RowState(Row::Structure), State::Incomplete);
}

// A typed text that does not read is refused naming the field by the captions the engineer sees beside it
// (a surface layer's place first: two layers may both be captioned "Enr. Bit."), and the field shows the
// number it was last accepted with again: one the form set itself (a case opened) or one the engineer left
// the field with, never a text still being typed ("12,5" on the way to "12,5,3" in an integer thickness).
TEST_F(AsphaltForm, ATypedNumberThatDoesNotReadIsRefusedByNameAndTheLastAcceptedOneComesBack)
{
    NewCase(false);
    struct Case
    {
        const char* field;
        const char* before;
        bool beforeByForm; // set as a case opened would, not typed
        const char* typed; // key by key, without leaving the field, up to the key refused
        const char* shown;
        std::size_t place;                 // the form's text naming the layer; 0 none
        std::vector<const char*> captions; // none: no refusal
        std::size_t mustBe;
    };
    const Case cases[] = {
        {"edtCoucheUsure",
         "60",
         false,
         "6O",
         "60",
         kWearingCourseRow,
         {"lblCoucheUsure", "lblTitreHauteurEnrobe"},
         kMustBeInteger},
        {"edtSousCouche1",
         "120",
         true,
         "12-",
         "120",
         kWearingCourseRow + 1,
         {"lblSousCouche1", "lblTitreHauteurEnrobe"},
         kMustBeInteger},
        {"edtSousCouche1",
         "120",
         false,
         "12,5,",
         "120",
         kWearingCourseRow + 1,
         {"lblSousCouche1", "lblTitreHauteurEnrobe"},
         kMustBeInteger},
        {"edtFondationNonLiee",
         "300",
         false,
         "3x",
         "300",
         0,
         {"gbxFondationNonLiee", "lblHauteurFondationNonLiee"},
         kMustBeInteger},
        {"edtCBRSol", "8", true, "8%", "8", 0, {"gbxSol", "rdnCBRSol"}, kMustBeInteger},
        {"edtAnisotropie", "1,5", false, "1,5x", "1,5", 0, {"gbxSol", "lblAnisotropie"}, kMustBeReal},
        {"edtFailureProbability", "5", false, "5%", "5", 0, {"lblFailureProbability"}, kMustBeReal},
        {"edtCoucheUsure", "60", false, "", "", 0, {}, 0},
    };
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            FillFlexible(w);
            // Both layers of the surfacing carry the same caption.
            EXPECT_EQ(Child<QLabel>(w, "lblCoucheUsure")->text(), Child<QLabel>(w, "lblSousCouche1")->text());
            for (const Case& c : cases)
            {
                SCOPED_TRACE(std::string(c.field) + " typed \"" + c.typed + "\"");
                QStringList expected;
                if (!c.captions.empty())
                {
                    QStringList captions;
                    if (c.place != 0)
                        captions << Phrase(MataspSentence(c.place));
                    for (const char* caption : c.captions)
                    {
                        QWidget* control = Child<QWidget>(w, caption);
                        if (auto* group = qobject_cast<QGroupBox*>(control))
                            captions << group->title();
                        else if (auto* label = qobject_cast<QLabel*>(control))
                            captions << label->text().remove(QRegularExpression("\\s*:\\s*$"));
                        else
                            captions << qobject_cast<QAbstractButton*>(control)->text();
                    }
                    expected << captions.join(" - ") + "\n" + Phrase(MataspSentence(kFormatError)) +
                                    Phrase(MataspSentence(c.mustBe));
                }
                auto* field = Child<QLineEdit>(w, c.field);
                if (c.beforeByForm)
                    field->setText(c.before);
                else
                {
                    TypeKeys(w, c.field, c.before);
                    emit field->editingFinished();
                }
                m_ui.Clear();
                TypeKeys(w, c.field, c.typed);
                EXPECT_EQ(field->text(), c.shown);
                EXPECT_EQ(m_ui.Errors(), expected);
            }
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); }));
}

TEST_F(AsphaltForm, TheBoundFoundationBoxSwitchesTheCaseBetweenFlexibleAndSemiRigid)
{
    NewCase(false);
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            // A new asphalt design starts semi-rigid.
            EXPECT_TRUE(Child<QCheckBox>(w, "chkFondationLiee")->isChecked());
            Child<QCheckBox>(w, "chkFondationLiee")->click();
            EXPECT_EQ(m_window->CurrentCase().StructType(), TStructureKind::Flexible);
            EXPECT_EQ(m_window->RowValue(Row::Structure), Phrase(MataspSentence(kFlexibleName)));
            Child<QCheckBox>(w, "chkFondationLiee")->click();
            EXPECT_EQ(m_window->CurrentCase().StructType(), TStructureKind::SemiRigid);
            EXPECT_EQ(m_window->RowValue(Row::Structure), Phrase(MataspSentence(kSemiRigidName)));
            // Outside administrator mode the bound foundation is chosen by material only.
            EXPECT_FALSE(Child<QWidget>(w, "rdnModuleFondationLiee")->isEnabled());
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); }));
}

TEST_F(AsphaltForm, ASavedStructureReopensInTheFormAndComputesTheSameResults)
{
    NewCase(false);
    const std::filesystem::path file = m_tree.CasesFolder() / "reopened.dca";
    struct TResults
    {
        double probability = 0;
        double years = 0;
        double vehicles = 0;
    };
    const auto results = [this]
    {
        const TBituminousResults& r = m_window->CurrentCase().Souple()->Results();
        return TResults{r.FinalFailureProbability, r.YearsToUserProbability, r.VehiclesToUserProbability};
    };
    TResults first, second;
    QString thickness;
    bool completeAfterOpen = false;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            FillFlexible(w);
            Child<QPushButton>(w, "bbtnCalcul")->click();
            first = results();
            m_ui.QueueFile(QString::fromStdString(file.string()));
            Child<QAction>(w, "mnuSauverStructure")->trigger();
            // Another case in the design window, then the saved one opened from the form.
            m_window->CurrentCase().Souple()->SetLayerThickness(2, 999);
            m_ui.QueueAnswer(platform::Answer::No); // its change discarded
            m_ui.QueueFile(QString::fromStdString(file.string()));
            Child<QAction>(w, "mnuChargerStructure")->trigger();
            completeAfterOpen = m_window->CurrentCase().Souple()->IsComplete;
            thickness = Child<QLineEdit>(w, "edtSousCouche1")->text();
            Child<QPushButton>(w, "bbtnCalcul")->click();
            second = results();
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(completeAfterOpen);
    EXPECT_EQ(thickness, "120");
    EXPECT_DOUBLE_EQ(second.probability, first.probability);
    EXPECT_DOUBLE_EQ(second.years, first.years);
    EXPECT_DOUBLE_EQ(second.vehicles, first.vehicles);
}

// A structure read from a file is never taken for a new one: a Compute refused (the file names an adherence
// model the database lacks), entries changed and never computed, a save the form refuses (its soil is not
// in the database either): the form closes on the structure the file gave, complete, the file untouched,
// and opens on it again instead of the surfacing choice of a new case.
TEST_F(AsphaltForm, AStructureReadFromAFileOutlivesARefusedComputeAndReopensInTheForm)
{
    const auto path = m_tree.Write("files/cases/flexible.dca",
                                   testsupport::ReadBytes(std::filesystem::path(STRATOVA_FIXTURES_DIR) /
                                                          "casefiles" / "case_flexible.dca"));
    const std::string bytes = testsupport::ReadBytes(path);
    m_ui.QueueFile(QString::fromStdString(path.string()));
    m_ui.QueueAnswer(platform::Answer::Yes); // no companion: opened all the same
    m_window->mnuOuvrirClick(false);
    ASSERT_TRUE(m_window->CurrentCase().Souple()->IsComplete) << Boxes();
    m_ui.Clear();

    // The form (and never the surfacing choice) shows the thicknesses of the two layers.
    const auto reopen = [this](const std::function<void(TMataspForm&)>& act)
    {
        QStringList shown;
        bool surfacingChoice = false;
        const auto inForm = [&shown, act](TMataspForm& w)
        {
            shown = {Child<QLineEdit>(w, "edtCoucheUsure")->text(),
                     Child<QLineEdit>(w, "edtSousCouche1")->text()};
            act(w);
            w.close();
        };
        TModalScript script;
        script.Then<TLanguageForm>(
            [&](TLanguageForm& w)
            {
                if (auto* form = qobject_cast<TMataspForm*>(&w))
                    return inForm(*form);
                surfacingChoice = true;
                script.Then<TMataspForm>(inForm);
                w.close();
            });
        EXPECT_TRUE(script.Run([this] { m_window->Action("mnuComputation")->trigger(); }));
        EXPECT_FALSE(surfacingChoice);
        return shown;
    };
    std::size_t computeRefusals = 0;
    std::size_t saveRefusals = 0;
    EXPECT_EQ(reopen(
                  [&](TMataspForm& w)
                  {
                      Child<QPushButton>(w, "bbtnCalcul")->click();
                      computeRefusals = m_ui.Errors().size();
                      Type(w, "edtCoucheUsure", "90");
                      Child<QAction>(w, "mnuSauverStructure")->trigger();
                      saveRefusals = m_ui.Errors().size() - computeRefusals;
                  }),
              (QStringList{"60", "120"}));
    EXPECT_EQ(computeRefusals, 1u) << Boxes();
    EXPECT_EQ(saveRefusals, 1u) << Boxes();
    EXPECT_TRUE(m_ui.Texts(ui::TScriptedUiServices::Kind::Question).isEmpty()) << "no save was asked for";
    const TStructureSoupleCls& s = *m_window->CurrentCase().Souple();
    EXPECT_TRUE(s.IsComplete);
    EXPECT_EQ(s.SurfaceLayerCount, 2);
    EXPECT_DOUBLE_EQ(s.GetLayerThickness(1), 60);
    EXPECT_EQ(m_window->RowState(Row::Structure), State::Complete);
    EXPECT_EQ(testsupport::ReadBytes(path), bytes);

    EXPECT_EQ(reopen([](TMataspForm&) {}), (QStringList{"60", "120"}));
}

// A case whose soil the database does not name (renamed, or saved in the other language) opens with the
// soil list empty, and its computation stops on that instead of designing on the list's first soil.
TEST_F(AsphaltForm, AStoredSoilTheDatabaseDoesNotNameStopsTheComputation)
{
    NewCase(false);
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            FillFlexible(w);
            Child<QPushButton>(w, "bbtnCalcul")->click();
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    ASSERT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
    ASSERT_FALSE(m_window->CurrentCase().Souple()->GroundName.empty());
    m_window->CurrentCase().Souple()->GroundName = "Sol que la base ne connait pas";
    QString soilShown = "not read";
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            soilShown = Child<QComboBox>(w, "cbxTypeSol")->currentText();
            Child<QPushButton>(w, "bbtnCalcul")->click();
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_EQ(soilShown, "");
    EXPECT_FALSE(m_ui.Errors().isEmpty()) << "the computation went on with another soil";
}

// A soil that the administrator adds from the Database menu is offered by the form opened next, without a
// restart of the program.
TEST_F(AsphaltForm, ASoilAddedFromTheDatabaseMenuIsOfferedAtOnce)
{
    m_start->Session().Configuration()->SetAdministratorMode(true);
    m_window->ApplyAdministratorMode(true);
    ASSERT_TRUE(m_window->Action("mnuDBMateriaux")->isEnabled());
    m_script.Then<TMaterialsDataform>(
        [](TMaterialsDataform& w)
        {
            auto* families = Child<QComboBox>(w, "cbxChoix");
            families->setCurrentIndex(static_cast<int>(TMaterialFamily::Soil) - 1);
            emit families->activated(families->currentIndex());
            Child<QPushButton>(w, "btnAjouter")->click();
        });
    m_script.Then<TfrmChangeMaterials>(
        [](TfrmChangeMaterials& w)
        {
            Type(w, "edtCaract1", QString::fromUtf8("Limon du chantier"));
            Type(w, "edtCaract2", "45");
            Type(w, "edtCaract3", "0,35");
            Type(w, "edtCaract4", "0,04");
            Child<QPushButton>(w, "btnSauver")->click();
        });
    m_script.Then<TMaterialsDataform>([](TMaterialsDataform& w)
                                      { Child<QPushButton>(w, "btnQuit")->click(); });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuDBMateriaux")->trigger(); })) << Boxes();
    EXPECT_TRUE(m_ui.Boxes().empty()) << Boxes();

    NewCase(false);
    QStringList soils;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&soils](TMataspForm& w)
        {
            auto* list = Child<QComboBox>(w, "cbxTypeSol");
            for (int item = 0; item < list->count(); ++item)
                soils << list->itemText(item);
            Child<QPushButton>(w, "bbtnSortie")->click();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_TRUE(soils.contains(QString::fromUtf8("Limon du chantier"))) << soils.join(", ").toStdString();
}

TEST_F(AsphaltForm, TheRuttingCommandPredictsAComputedStructureAndShowsItsChartAndReport)
{
    NewCase(false);
    TCasCls& cas = m_window->CurrentCase();
    bool enabledBefore = true, enabledAfter = false, enabledAfterChange = true, shownButton = false;
    int wearingPoints = 0, totalPoints = 0;
    std::filesystem::path report;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            auto* rutting = Child<QPushButton>(w, "bbtnOrnierage");
            shownButton = rutting->isVisible();
            enabledBefore = rutting->isEnabled();
            FillFlexible(w);
            Child<QPushButton>(w, "bbtnCalcul")->click();
            enabledAfter = rutting->isEnabled();
            rutting->click();
            // Any input changed afterwards withdraws the command with the results.
            Type(w, "edtSousCouche1", "130");
            enabledAfterChange = rutting->isEnabled();
            w.close();
        });
    m_script.Then<TRuttingForm>(
        [&](TRuttingForm& chart)
        {
            for (QAbstractSeries* series : chart.ChartView()->chart()->series())
            {
                if (series->objectName() == "flsCoucheUsure")
                    wearingPoints = static_cast<int>(qobject_cast<QLineSeries*>(series)->count());
                if (series->objectName() == "flsResultante")
                    totalPoints = static_cast<int>(qobject_cast<QLineSeries*>(series)->count());
            }
            Child<QAction>(chart, "mnuRapport")->trigger();
            report = chart.LastReport();
            chart.close();
        });
    m_script.Then<TfrmWebBrowser>([](TfrmWebBrowser& viewer) { viewer.close(); });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
    EXPECT_TRUE(shownButton);
    EXPECT_FALSE(enabledBefore);
    EXPECT_TRUE(enabledAfter);
    EXPECT_FALSE(enabledAfterChange);

    // One row a year of the service life, each curve from the origin through every year.
    const TRuttingCls& table = *cas.Rutting();
    ASSERT_EQ(table.RowCount(), cas.Trafic.LifeExpectancy);
    EXPECT_GT(table.GetRutDepth(table.RowCount() - 1, 5), 0.0);
    EXPECT_EQ(wearingPoints, table.RowCount() + 1);
    EXPECT_EQ(totalPoints, table.RowCount() + 1);
    // The report of a flexible structure, with its chart as a JPEG beside it and no bitmap left.
    EXPECT_EQ(report.parent_path(), m_tree.Root() / "reports");
    std::filesystem::path picture = report;
    EXPECT_TRUE(std::filesystem::exists(picture.replace_extension(".jpg")));
    EXPECT_FALSE(std::filesystem::exists(picture.replace_extension(".bmp")));
}

// The adherence button opens the model editor in the form's language; afterwards the form lists the models
// as the editor left them, keeps the chosen one, and drops a design made with a model changed since.
TEST_F(AsphaltForm, TheAdherenceEditorOpensFromTheFormAndTheFormListsWhatItLeft)
{
    NewCase(false);
    TCasCls& cas = m_window->CurrentCase();
    QString caption;
    QStringList listedAfterAdd;
    QString chosenAfterAdd, probabilityAfterChange;
    bool computedAfterAdd = false, computedAfterChange = true;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            FillFlexible(w);
            auto* models = Child<QComboBox>(w, "cbxFrictionModels");
            // An assertion here would leave the form open: the checks go on and the form closes.
            EXPECT_EQ(models->count(), 3);
            models->setCurrentIndex(1);
            Child<QPushButton>(w, "bbtnCalcul")->click();
            EXPECT_TRUE(cas.Souple()->IsComputed);
            auto* editor = Child<QPushButton>(w, "btnFrictionModels");
            EXPECT_TRUE(editor->isEnabled());
            editor->click(); // adds a copy of the chosen model
            for (int i = 0; i < models->count(); ++i)
                listedAfterAdd << models->itemText(i);
            chosenAfterAdd = models->currentText();
            computedAfterAdd = cas.Souple()->IsComputed;
            // A design with the new model, whose coefficients are then changed.
            models->setCurrentIndex(3);
            Child<QPushButton>(w, "bbtnCalcul")->click();
            EXPECT_TRUE(cas.Souple()->IsComputed) << Boxes();
            m_ui.QueueAnswer(ui::Answer::Yes);
            editor->click();
            computedAfterChange = cas.Souple()->IsComputed;
            probabilityAfterChange = Child<QLineEdit>(w, "edtProbRupt")->text();
            Child<QPushButton>(w, "bbtnSortie")->click();
        });
    m_script.Then<TfrmAdherence>(
        [&caption](TfrmAdherence& w)
        {
            caption = w.windowTitle();
            Child<QListWidget>(w, "lbxModelsADH")->setCurrentRow(1);
            Child<QPushButton>(w, "btnCopier")->click();
            Child<QLineEdit>(w, "edtAdhModelName")->setText("Mon modèle");
            Child<QPushButton>(w, "btnSave")->click();
            Child<QPushButton>(w, "btnSortir")->click();
        });
    m_script.Then<TfrmAdherence>(
        [](TfrmAdherence& w)
        {
            Child<QListWidget>(w, "lbxModelsADH")->setCurrentRow(3);
            Child<QPushButton>(w, "btnModifier")->click();
            Child<QTableWidget>(w, "sgdADH")->item(3, 1)->setText("0,5");
            Child<QPushButton>(w, "btnSave")->click();
            Child<QPushButton>(w, "btnSortir")->click();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
    EXPECT_EQ(caption, Phrase(MataspSentence(kAdherenceEditorCaption)));
    ASSERT_EQ(listedAfterAdd.size(), 4);
    EXPECT_EQ(listedAfterAdd[3], "Mon modèle");
    EXPECT_EQ(chosenAfterAdd, listedAfterAdd[1]);
    EXPECT_TRUE(computedAfterAdd) << "the chosen model did not change";
    EXPECT_FALSE(computedAfterChange);
    EXPECT_TRUE(probabilityAfterChange.isEmpty());
}

// A case keeps its materials, its joint type and its adherence and thermal-gradient models by their names
// in the language it was saved in. Reopened in the other language, each is found by the Id of its row in
// that language's design database and shown under this language's name, the engineer told once, and the
// design computes to the same figures. A material neither database names leaves its list without a
// selection, and the computation refuses it by its stored name.
TEST_F(AsphaltForm, ACaseSavedInOneLanguageReopensInTheOtherWithItsMaterialsUnderTheirNamesThere)
{
    m_start->Session().Configuration()->SetDisplayConcrete(true);
    // The lists the case's names select, and the item chosen in each before the case is saved.
    const std::pair<const char*, int> lists[] = {
        {"cbxCoucheUsure", 2},   {"cbxSousCouche1", 2},      {"cbxJointTransfer", 1},
        {"cbxFondationLiee", 1}, {"cbxFondationNonLiee", 3}, {"cbxSousFondation", 2},
        {"cbxTypeSol", 3},       {"cbxFrictionModels", 1},   {"cbxGTModels", 1},
    };
    const QStringList french = {"Béton bitumineux AC 14 surf 35/50",
                                "Béton C35/45",
                                "Joint non goujonné (engrènement des granulats)",
                                "Béton maigre",
                                "Empierrement concassé 0/31,5 sur support de 150 MPa ou plus",
                                "Grave de sous-fondation 0/63 sur sol CBR 10",
                                "Sol portant (CBR 20)",
                                "Collage parfait",
                                "Chaussée autoroutière 2 bandes et bande d'arrêt d'urgence"};
    const QStringList english = {"Asphalt concrete AC 14 surf 35/50",
                                 "Concrete C35/45",
                                 "Undowelled joint (aggregate interlock)",
                                 "Lean concrete",
                                 "Crushed rock 0/31.5 on a support of 150 MPa or more",
                                 "Sub-base gravel 0/63 on CBR 10 soil",
                                 "Strong soil (CBR 20)",
                                 "Full bond",
                                 "Motorway carriageway, 2 lanes and hard shoulder"};
    struct Case
    {
        const char* savedIn;
        const char* openedIn;
        const QStringList& shown; // the lists' texts in the reopened form
        bool told;
    };
    const Case cases[] = {
        {"mnuFrancais", "mnuEnglish", english, true},
        {"mnuEnglish", "mnuFrancais", french, true},
        {"mnuFrancais", "mnuFrancais", french, false},
    };
    const std::filesystem::path file = m_tree.CasesFolder() / "traduit.dca";
    const auto shownTexts = [&lists](TMataspForm& w)
    {
        QStringList texts;
        for (const auto& [name, item] : lists)
            texts << Child<QComboBox>(w, name)->currentText();
        return texts;
    };
    NewCase(true);
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_5_3"); });
    bool entered = false; // the structure's layers, entered once in the first case
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.savedIn) + " then " + c.openedIn);
        m_window->Action(c.savedIn)->trigger();
        QString computed, recomputed;
        QStringList reopened;
        int toldBoxes = -1;
        m_script.Then<TMataspForm>(
            [&](TMataspForm& w)
            {
                if (!std::exchange(entered, true))
                {
                    Type(w, "edtCoucheUsure", "60");
                    Type(w, "edtSousCouche1", "220");
                    Child<QCheckBox>(w, "chkFondationNonLiee")->click();
                    Type(w, "edtFondationNonLiee", "200");
                }
                for (const auto& [name, item] : lists)
                {
                    auto* list = Child<QComboBox>(w, name);
                    list->setCurrentIndex(item);
                    emit list->activated(item);
                }
                Child<QPushButton>(w, "bbtnCalcul")->click();
                computed = Child<QLineEdit>(w, "edtProbRupt")->text() + " | " +
                           Child<QLineEdit>(w, "edtFinalFailProbHVCount")->text();
                m_ui.QueueFile(QString::fromStdString(file.string()));
                Child<QAction>(w, "mnuSauverStructure")->trigger();
                w.close();
            });
        ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
        ASSERT_FALSE(computed.isEmpty()) << Boxes();

        m_window->Action(c.openedIn)->trigger();
        m_ui.QueueInput("Autre");
        m_window->mnuNouveauClick();
        m_ui.QueueFile(QString::fromStdString(file.string()));
        m_window->mnuOuvrirClick();
        ASSERT_NE(m_window->CurrentCase().SemiRigide(), nullptr);
        m_ui.Clear();
        m_script.Then<TMataspForm>(
            [&](TMataspForm& w)
            {
                reopened = shownTexts(w);
                toldBoxes = static_cast<int>(m_ui.Texts(ui::TScriptedUiServices::Kind::Info).size());
                Child<QPushButton>(w, "bbtnCalcul")->click();
                recomputed = Child<QLineEdit>(w, "edtProbRupt")->text() + " | " +
                             Child<QLineEdit>(w, "edtFinalFailProbHVCount")->text();
                w.close();
            });
        ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
        EXPECT_EQ(reopened, c.shown);
        EXPECT_EQ(toldBoxes, c.told ? 1 : 0) << Boxes();
        EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
        EXPECT_EQ(recomputed, computed);
    }

    // A name neither database holds: its list shows no item, and the computation stops naming it.
    struct Unknown
    {
        const char* list;
        std::string& (*name)(TStructureSemiRigideCls&);
    };
    const Unknown unknowns[] = {
        {"cbxCoucheUsure", [](TStructureSemiRigideCls& s) -> std::string& { return s.Layer(1).Name; }},
        {"cbxSousCouche1", [](TStructureSemiRigideCls& s) -> std::string& { return s.Layer(2).Name; }},
        {"cbxJointTransfer",
         [](TStructureSemiRigideCls& s) -> std::string& { return s.Layer(2).JointTransferName; }},
        {"cbxFondationLiee", [](TStructureSemiRigideCls& s) -> std::string& { return s.LeafConcreteName; }},
        {"cbxFondationNonLiee", [](TStructureSemiRigideCls& s) -> std::string& { return s.FoundationName; }},
        {"cbxSousFondation", [](TStructureSemiRigideCls& s) -> std::string& { return s.SubfoundationName; }},
        {"cbxTypeSol", [](TStructureSemiRigideCls& s) -> std::string& { return s.GroundName; }},
    };
    TStructureSemiRigideCls* s = m_window->CurrentCase().SemiRigide();
    ASSERT_NE(s, nullptr);
    for (const Unknown& u : unknowns)
    {
        SCOPED_TRACE(u.list);
        const std::string kept = std::exchange(u.name(*s), "Matériau du chantier");
        s->IsComplete = true;
        m_ui.Clear();
        int index = 0;
        m_script.Then<TMataspForm>(
            [&](TMataspForm& w)
            {
                index = Child<QComboBox>(w, u.list)->currentIndex();
                Child<QPushButton>(w, "bbtnCalcul")->click();
                w.close();
            });
        ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
        EXPECT_EQ(index, -1);
        EXPECT_TRUE(m_ui.Errors().join('|').contains(QString::fromUtf8("Matériau du chantier"))) << Boxes();
        EXPECT_FALSE(s->IsComputed);
        u.name(*s) = kept;
    }

    // The same for the adherence model: no model of the list stands in for it.
    TAdherenceCls& adherence = m_window->CurrentCase().Adherence;
    const std::string keptModel = adherence.Name();
    adherence.SetName("Modèle du chantier");
    s->IsComplete = true;
    m_ui.Clear();
    int modelIndex = 0;
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            modelIndex = Child<QComboBox>(w, "cbxFrictionModels")->currentIndex();
            Child<QPushButton>(w, "bbtnCalcul")->click();
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_EQ(modelIndex, -1);
    EXPECT_TRUE(m_ui.Errors().join('|').contains(QString::fromUtf8("Modèle du chantier"))) << Boxes();
    EXPECT_FALSE(s->IsComputed);
    adherence.SetName(keptModel);
}

// A design database without thermal-gradient models: the form says so once in its own words (text 150)
// and opens all the same.
TEST_F(AsphaltForm, WithoutThermalGradientModelsTheFormWarnsOnceAndOpens)
{
    m_tree.RunOnDesignDatabase(
        "DELETE FROM GrThValues; DELETE FROM GrThPeriodes; DELETE FROM GrThLayers; "
        "DELETE FROM LoadTransferAtJoints_ThermalGradientModel; DELETE FROM GrThModels;");
    NewCase(false);
    bool opened = false;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            opened = Child<QComboBox>(w, "cbxGTModels")->count() == 0;
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_TRUE(opened);
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning),
              QStringList{Phrase(MataspSentence(kNoGradientModels))});
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << Boxes();
}

// Why the rutting command is off: lblRheoComment1, hidden when the form opens, tells it (text 122) while the
// pointer is over the rutting button and a layer list shows a mix of modified binder, and goes when the
// pointer leaves the button or no such mix is shown.
TEST_F(AsphaltForm, TheRuttingHintShowsOverTheButtonWhileAModifiedBinderIsShown)
{
    NewCase(false);
    struct Seen
    {
        bool shown = false;
        QString text;
    };
    Seen atOpening, overButton, beside, overWithoutBinder;
    m_script.Then<TChoiceSurfaceFrm>([](TChoiceSurfaceFrm& w) { ChooseSurfacing(w, "N_4_3"); });
    m_script.Then<TMataspForm>(
        [&](TMataspForm& w)
        {
            auto* hint = Child<QLabel>(w, "lblRheoComment1");
            auto* button = Child<QPushButton>(w, "bbtnOrnierage");
            auto* panel = Child<QWidget>(w, "pnlButtons");
            const auto seen = [hint] { return Seen{!hint->isHidden(), hint->text()}; };
            // The pointer's move as the panel receives it over a disabled button.
            const auto moveTo = [panel](QPoint at)
            {
                QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(panel->mapToGlobal(at)),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(panel, &move);
            };
            const auto wearingCourse = [&w](const QString& name)
            {
                auto* list = Child<QComboBox>(w, "cbxCoucheUsure");
                const int index = list->findText(name);
                ASSERT_GE(index, 0) << name.toStdString();
                list->setCurrentIndex(index);
                emit list->activated(index);
            };
            atOpening = seen();
            ASSERT_FALSE(button->isEnabled());
            const QPoint onButton = button->mapTo(panel, button->rect().center());
            wearingCourse("(*)Enrobé SMA 11 surf PmB 45/80-55");
            moveTo(onButton);
            overButton = seen();
            moveTo(QPoint(1, 1));
            beside = seen();
            wearingCourse("Béton bitumineux AC 10 surf 50/70");
            moveTo(onButton);
            overWithoutBinder = seen();
            w.close();
        });
    ASSERT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
    EXPECT_FALSE(atOpening.shown);
    EXPECT_TRUE(overButton.shown);
    EXPECT_EQ(overButton.text, Phrase(MataspSentence(kRuttingDisabledHint)));
    EXPECT_FALSE(beside.shown);
    EXPECT_FALSE(overWithoutBinder.shown);
}

// A scatter of the bound layer that another program made 1e300 in the design databases: the design refuses,
// naming the parameter by the number and the designation the parameter editor shows, in the session's
// language, under the form's own "computation impossible".
class AsphaltFormWithAnUnusableScatter : public AsphaltFormInShippedWords
{
protected:
    void SetUp() override
    {
        AsphaltFormInShippedWords::SetUp();
        const std::string spoil = "UPDATE Parametres SET Valeur = 1e300 WHERE Id = 111;";
        m_tree.RunOnDesignDatabase(spoil);
        m_tree.RunOnEnglishDesignDatabase(spoil);
        ASSERT_EQ(m_start->Session().ReloadParametres(), 0);
    }

    // The refusal the computation shows, in the language of the menu item.
    QString Refusal(const char* language)
    {
        m_window->Action(language)->trigger();
        NewCase(false);
        ScriptFlexibleComputeAndBack();
        EXPECT_TRUE(m_script.Run([this] { m_window->Action("mnuComputation")->trigger(); })) << Boxes();
        EXPECT_FALSE(m_window->CurrentCase().Souple()->IsComputed);
        EXPECT_EQ(m_ui.Errors().size(), 1) << Boxes();
        return m_ui.Errors().value(0);
    }

    const QString m_value = QString::fromStdString(FormatScientific(1e300, 3, 3, UserDecimalSeparator()));
};

TEST_F(AsphaltFormWithAnUnusableScatter, TheFrenchSessionReadsItInFrench)
{
    const QString refusal = Refusal("mnuFrancais");
    EXPECT_TRUE(
        refusal.endsWith("\nLe calcul ne peut utiliser le paramètre 111 « Ecart type de log10 N : couche "
                         "liée (enrobé ou béton) » : sa valeur, " +
                         m_value +
                         ", est supérieure au maximum de 2. Corrigez-la dans la fenêtre « Base de "
                         "données - Paramètres »."))
        << refusal.toStdString();
}

TEST_F(AsphaltFormWithAnUnusableScatter, TheEnglishSessionReadsItInEnglish)
{
    const QString refusal = Refusal("mnuEnglish");
    EXPECT_TRUE(refusal.endsWith(
        "\nThe design cannot use parameter 111 “Standard deviation of log10 N: bound layer "
        "(asphalt or concrete)”: its value, " +
        m_value + ", is above the maximum of 2. Correct it in the “Database - Parameters” window."))
        << refusal.toStdString();
}
