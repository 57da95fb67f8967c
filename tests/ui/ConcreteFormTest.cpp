// The engineer's concrete design through the design window: File > New, the rigid pavement, a traffic
// model accepted, the concrete form filled through its controls, Compute, the results, the detailed report
// shown in the viewer; then the case saved, reopened and computed again to the same results.
#include "tests/ui/DesignWindowFixture.h"

#include "casemodel/untCas.h"
#include "casemodel/untGradientThermique.h"
#include "editors/qt/AdherenceData.h"
#include "editors/qt/GradientThermique.h"
#include "editors/qt/Trafic.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextTools.h"
#include "reports/ui/ShowHTML.h"
#include "tests/support/TempFolder.h"
#include "ui/Matbet.h"
#include "ui/concrete/MatbetText.h"
#include "windowtexts/NumberWordsTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextBrowser>

#include <fstream>
#include <sstream>

using namespace uitest;
using Row = TMainform::TRow;
using State = TMainform::TRowState;

namespace
{

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

class ConcreteForm : public DesignWindowTest
{
protected:
    // The shipped parameters, materials, adherence and thermal-gradient models in both design databases (in
    // English, the common rows renamed by the English folder's).
    void SetUp() override
    {
        const auto rows = [](const char* language)
        {
            std::string sql;
            for (const char* file :
                 {"10_parametres.sql", "20_adherence.sql", "40_materials.sql", "70_thermal_gradients.sql"})
                sql += testsupport::ReadBytes(std::filesystem::path(STRATOVA_DATA_DIR) / "database" / "rows" /
                                              language / file);
            return sql;
        };
        m_tree.RunOnDesignDatabase("DELETE FROM Parametres;" + rows("common"));
        m_tree.RunOnEnglishDesignDatabase("DELETE FROM Parametres;" + rows("common") + rows("English"));
        DesignWindowTest::SetUp();
    }

    // A new rigid case with an accepted traffic and a climate (the traffic model stored the first time).
    void StartRigidCase()
    {
        TDimensionDB& db = *m_start->Session().DimensionDB();
        if (!m_trafficStored)
        {
            ASSERT_EQ(db.SaveTrafics(1, TDBRequestKind::rkAppend,
                                     TTrafic{1, "Autoroute", 1, 0, 1500, 250, 2.0, 30, 4, false, 0, 0, true,
                                             1500, 1500}),
                      0);
            ASSERT_EQ(db.SaveHistogrammesTrafic(1, TDBRequestKind::rkAppend,
                                                {THistoTrafic{0, 1, 60, 40, 0, 0, 0},
                                                 THistoTrafic{0, 1, 100, 35, 0, 0, 0},
                                                 THistoTrafic{0, 1, 130, 25, 0, 0, 0}}),
                      0);
            m_trafficStored = true;
        }
        m_ui.QueueInput("Dalle A");
        m_window->mnuNouveauClick();
        m_window->mnuRigidPavementClick();
        ASSERT_EQ(m_window->CurrentCase().StructType(), TStructureKind::Rigid);
        // The climate window is not part of the program yet: the case gets its climate directly.
        TClimatCls& climate = m_window->CurrentCase().Climat;
        climate.IsSet = true;
        climate.GroundFreezing = 1;
        climate.FrostIndex = 150;
        climate.WaterslickDepth = 3000;
        WhenModal(
            []
            {
                if (auto* traffic = qobject_cast<TfrmTrafic*>(QApplication::activeModalWidget()))
                    traffic->findChild<QPushButton*>("btnAccepter")->click();
            });
        m_window->Action("mnuDetSimpleHisto")->trigger();
        ASSERT_NE(m_window->CurrentCase().Trafic.HistoType, 0);
        ASSERT_TRUE(m_window->Action("mnuComputation")->isEnabled());
    }
    bool m_trafficStored = false;

    // Runs the computation command, doing `inside` in the concrete form it opens.
    void InConcreteForm(const std::function<void(TMatbetForm&)>& inside)
    {
        bool opened = false;
        WhenModal(
            [&]
            {
                auto* form = qobject_cast<TMatbetForm*>(QApplication::activeModalWidget());
                opened = form != nullptr;
                if (form != nullptr)
                {
                    inside(*form);
                    form->close();
                }
                else if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
            });
        m_window->Action("mnuComputation")->trigger();
        EXPECT_TRUE(opened);
    }

    template <class T>
    static T* Control(TMatbetForm& form, const char* name)
    {
        T* control = form.findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static void Choose(TMatbetForm& form, const char* list, const QString& item)
    {
        auto* combo = Control<QComboBox>(form, list);
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    struct TShown
    {
        QString probability, years, vehicles, overWidth, frost;
    };
    static TShown Results(TMatbetForm& form)
    {
        return {Control<QLineEdit>(form, "edtProbRupt")->text(),
                Control<QLineEdit>(form, "edtFinalFailProbYearCount")->text(),
                Control<QLineEdit>(form, "edtFinalFailProbHVCount")->text(),
                Control<QLineEdit>(form, "edtSurlargeur")->text(),
                Control<QLabel>(form, "lblFrostComment")->text()};
    }

    // The thermal-gradient model the case holds and its form shows: its name, the concrete's winter gradient
    // (°C/mm) and whether the engineer adjusted it (the form's mark).
    struct TChosenGradient
    {
        std::string name;
        double winterConcreteGradient;
        bool modified;
    };
    static void ExpectChosenGradient(const TCasCls& cas, TMatbetForm& form, const TChosenGradient& chosen)
    {
        const TGradientThermiqueCls& gradient = cas.GradientThermique;
        EXPECT_TRUE(gradient.IsUsed);
        EXPECT_EQ(gradient.Name, chosen.name);
        ASSERT_GE(gradient.GradientValues.Rows(), 2u);
        ASSERT_GE(gradient.GradientValues.Columns(), 2u);
        EXPECT_DOUBLE_EQ(gradient.GradientValues.At(1, 1), chosen.winterConcreteGradient);
        EXPECT_EQ(gradient.IsModified, chosen.modified);
        EXPECT_EQ(Control<QComboBox>(form, "cbxGTModels")->currentText().toStdString(), chosen.name);
        EXPECT_EQ(!Control<QLabel>(form, "lblGTHModified")->isHidden(), chosen.modified);
    }
};

TEST_F(ConcreteForm, TheEngineersDesignComputesReportsAndComesBackTheSameFromItsFile)
{
    StartRigidCase();
    TShown first;
    std::string report;
    QString viewerText;
    InConcreteForm(
        [&](TMatbetForm& form)
        {
            Control<QRadioButton>(form, "rdnClasseResistanceBeton")->setChecked(true);
            Choose(form, "cbxClResistanceBeton", "Béton C35/45");
            Control<QLineEdit>(form, "edtHauteurBeton")->setText("230");
            Choose(form, "cbxTransfertJoint", "Joint goujonné");
            Control<QCheckBox>(form, "chkEnrobe")->setChecked(false);
            Control<QCheckBox>(form, "chkFondationLiee")->setChecked(true);
            Control<QLineEdit>(form, "edtHauteurFondationLiee")->setText("150");
            Control<QCheckBox>(form, "chkFondationNonLiee")->setChecked(true);
            Control<QLineEdit>(form, "edtHauteurFondation")->setText("200");
            Control<QCheckBox>(form, "chkSousFondation")->setChecked(false);
            Choose(form, "cbxTypeSol", "Sol moyennement portant (CBR 10)");
            ASSERT_TRUE(Control<QCheckBox>(form, "ckxGTHUsed")->isChecked());
            ASSERT_GT(Control<QComboBox>(form, "cbxGTModels")->count(), 0);
            Control<QLineEdit>(form, "edtFailureProbability")->setText("5");
            m_ui.Clear();
            form.btnCalculClick();
            EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
            first = Results(form);
            EXPECT_FALSE(Control<QLineEdit>(form, "edtKWestergaard")->text().isEmpty());
            EXPECT_EQ(m_window->RowState(Row::Structure), State::Complete);
            const TStructureRigideCls& s = *m_window->CurrentCase().Rigide();
            EXPECT_EQ(s.IsComputed, 1);
            EXPECT_EQ(s.BoundLayerCount, 2);
            EXPECT_TRUE(m_window->CurrentCase().GradientThermique.IsUsed);
            EXPECT_TRUE(form.findChild<QMenu*>("mnuRapHTML")->isEnabled());

            // The detailed report, shown in the viewer.
            WhenModal(
                [&]
                {
                    if (auto* viewer = qobject_cast<TfrmWebBrowser*>(QApplication::activeModalWidget()))
                    {
                        viewerText = viewer->findChild<QTextBrowser*>()->toPlainText();
                        viewer->close();
                    }
                });
            form.findChild<QAction*>("mnuRapDetHTML")->trigger();
            report = ReadFile(form.LastReport());

            // An input changed after the computation empties the results and withdraws the report.
            Control<QLineEdit>(form, "edtHauteurBeton")->setText("240");
            EXPECT_TRUE(Control<QLineEdit>(form, "edtProbRupt")->text().isEmpty());
            EXPECT_FALSE(form.findChild<QMenu*>("mnuRapHTML")->isEnabled());
            EXPECT_EQ(m_window->RowState(Row::Structure), State::Incomplete);
            Control<QLineEdit>(form, "edtHauteurBeton")->setText("230");
            form.btnCalculClick();
            EXPECT_EQ(Results(form).probability, first.probability);
        });
    ASSERT_FALSE(first.probability.isEmpty());
    // The structure row the form set reads in the language switched to afterwards.
    EXPECT_EQ(m_window->RowValue(Row::Structure), Phrase(matbet::MatbetSentence(matbet::kRigide)));
    m_window->Action("mnuEnglish")->trigger();
    EXPECT_EQ(m_window->RowValue(Row::Structure),
              QString("Sentence %1").arg(matbet::MatbetSentence(matbet::kRigide)));
    m_window->Action("mnuFrancais")->trigger();
    EXPECT_NE(first.years.toStdString().find_first_of("0123456789"), std::string::npos);
    EXPECT_FALSE(first.frost.isEmpty());
    EXPECT_TRUE(viewerText.contains(first.probability)) << viewerText.toStdString();
    // The report holds the failure probability and the lives the computation gave.
    EXPECT_NE(report.find(first.probability.toStdString()), std::string::npos);
    EXPECT_NE(report.find(first.vehicles.toStdString()), std::string::npos);

    // Saved, reopened, computed again: the same results.
    const std::filesystem::path file = m_tree.CasesFolder() / "Dalle A.dca";
    m_ui.QueueFile(QString::fromStdString(file.string()));
    m_window->mnuEnregistrerSousClick();
    m_ui.QueueInput("Autre");
    m_window->mnuNouveauClick();
    m_ui.QueueFile(QString::fromStdString(file.string()));
    m_ui.QueueAnswer(platform::Answer::Yes);
    m_window->mnuOuvrirClick();
    ASSERT_EQ(m_window->CurrentCase().CaseName(), "Dalle A");
    ASSERT_NE(m_window->CurrentCase().Rigide(), nullptr);
    InConcreteForm(
        [&](TMatbetForm& form)
        {
            EXPECT_EQ(Control<QLineEdit>(form, "edtHauteurBeton")->text(), "230");
            EXPECT_EQ(Control<QComboBox>(form, "cbxClResistanceBeton")->currentText(), "Béton C35/45");
            m_ui.Clear();
            form.btnCalculClick();
            EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
            const TShown again = Results(form);
            EXPECT_EQ(again.probability, first.probability);
            EXPECT_EQ(again.years, first.years);
            EXPECT_EQ(again.vehicles, first.vehicles);
            EXPECT_EQ(again.overWidth, first.overWidth);
        });
}

TEST_F(ConcreteForm, RefusalsLeaveTheFormUsable)
{
    StartRigidCase();
    InConcreteForm(
        [&](TMatbetForm& form)
        {
            // Negative thickness: the read-error text alone.
            Control<QLineEdit>(form, "edtHauteurFondationLiee")->setText("-150");
            m_ui.Clear();
            form.btnCalculClick();
            EXPECT_EQ(m_ui.Errors().size(), 1);
            EXPECT_FALSE(m_window->CurrentCase().Rigide()->IsComputed);
            Control<QLineEdit>(form, "edtHauteurFondationLiee")->setText("150");
            // No adherence model: a message, nothing computed.
            Control<QComboBox>(form, "cbxAdhModel")->setCurrentIndex(-1);
            m_ui.Clear();
            form.btnCalculClick();
            EXPECT_EQ(m_ui.Errors().size(), 1);
            EXPECT_FALSE(m_window->CurrentCase().Rigide()->IsComputed);
            Control<QComboBox>(form, "cbxAdhModel")->setCurrentIndex(0);
            m_ui.Clear();
            form.btnCalculClick();
            EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
            EXPECT_TRUE(m_window->CurrentCase().Rigide()->IsComputed);
        });
}

TEST_F(ConcreteForm, ASlabThatCannotCarryOneTruckIsToldSoInsteadOfAZeroLife)
{
    StartRigidCase();
    // Axles far beyond what a thin slab of weak concrete on soft soil can carry even once.
    for (auto& axleClass : m_window->CurrentCase().Trafic.Classes)
        axleClass.AxleWeight = 400;
    QStringList warnings;
    double medianLife = -1;
    InConcreteForm(
        [&](TMatbetForm& form)
        {
            Choose(form, "cbxClResistanceBeton", "Béton C25/30");
            Control<QLineEdit>(form, "edtHauteurBeton")->setText("150");
            Choose(form, "cbxTransfertJoint", "Joint non goujonné (engrènement des granulats)");
            for (const char* layer :
                 {"chkEnrobe", "chkFondationLiee", "chkFondationNonLiee", "chkSousFondation", "ckxGTHUsed"})
                Control<QCheckBox>(form, layer)->setChecked(false);
            Choose(form, "cbxTypeSol", "Sol très peu portant (CBR 3)");
            m_ui.Clear();
            form.btnCalculClick();
            EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
            warnings = m_ui.Texts(ui::TScriptedUiServices::Kind::Warning);
            medianLife = m_window->CurrentCase().Rigide()->Results().MedianLifeTrucks;
        });
    ASSERT_GE(medianLife, 0.0);
    ASSERT_LT(medianLife, 1.0);
    // In the computation's words from the sentence table, in the session's language.
    EXPECT_EQ(warnings, QStringList{Phrase(static_cast<int>(TComputeSentence::ShortLife))});
}

// A typed number that does not read is refused at once in the form's words, the field named by the
// captions the engineer sees beside it (its layer's title, then its label), and the field shows again the
// last number that read, never a default. An emptied field stays empty, without a word.
TEST_F(ConcreteForm, ATypedNumberThatDoesNotReadIsRefusedByNameAndTheLastReadableOneComesBack)
{
    using namespace matbet;
    struct Case
    {
        const char* language;
        const char* field;
        const char* before;
        const char* typed;
        const char* shown;
        std::vector<std::size_t> captions; // none: no refusal
        std::size_t mustBe;
    };
    const Case cases[] = {
        {"mnuFrancais", "edtHauteurBeton", "120", "12a", "120", {kGbxBeton, kThickness}, kMustBeInteger},
        {"mnuEnglish", "edtHauteurBeton", "120", "12a", "120", {kGbxBeton, kThickness}, kMustBeInteger},
        {"mnuEnglish", "edtHauteurBeton", "120", "120.5", "120", {kGbxBeton, kThickness}, kMustBeInteger},
        {"mnuFrancais",
         "edtHauteurFondation",
         "200",
         "2OO",
         "200",
         {kGbxFondationNonLiee, kThickness},
         kMustBeInteger},
        {"mnuFrancais", "edtFacteurDyn", "1,3", "1,3x", "1,3", {kFacteurDyn}, kMustBeReal},
        {"mnuEnglish", "edtGPasternak", "12.5", "12.5e", "12.5", {kGPasternak}, kMustBeReal},
        {"mnuFrancais", "edtFailureProbability", "5", "5%", "5", {kFailureProbabilityLabel}, kMustBeReal},
        {"mnuFrancais", "edtHauteurBeton", "120", "", "", {}, 0},
        {"mnuEnglish", "edtCoefCalage", "1.1", "", "", {}, 0},
    };
    StartRigidCase();
    for (const char* language : {"mnuFrancais", "mnuEnglish"})
    {
        m_window->Action(language)->trigger();
        const bool english = std::string(language) == "mnuEnglish";
        const auto text = [english](std::size_t entry)
        {
            const int sentence = MatbetSentence(entry);
            return english ? QString("Sentence %1").arg(sentence) : Phrase(sentence);
        };
        InConcreteForm(
            [&](TMatbetForm& form)
            {
                for (const Case& c : cases)
                {
                    if (std::string(c.language) != language)
                        continue;
                    SCOPED_TRACE(std::string(language) + " " + c.field + " typed \"" + c.typed + "\"");
                    QStringList expected;
                    if (!c.captions.empty())
                    {
                        QStringList captions;
                        for (std::size_t caption : c.captions)
                            captions << text(caption);
                        expected << captions.join(" - ") + "\n" + text(kFormatError) + text(c.mustBe);
                    }
                    auto* field = Control<QLineEdit>(form, c.field);
                    field->setText(c.before);
                    m_ui.Clear();
                    field->setText(c.typed);
                    EXPECT_EQ(field->text(), c.shown);
                    EXPECT_EQ(m_ui.Errors(), expected);
                }
            });
    }
}

// The form on the screen it opens on: no larger than the free area, its command buttons outside the
// scrolling inputs and visible, and Compute the one default button, so that Enter in a field computes.
TEST_F(ConcreteForm, TheFormFitsTheScreenWithItsCommandsInViewAndEnterComputes)
{
    StartRigidCase();
    QSize opened;
    QRect room;
    std::vector<std::string> defaults;
    bool commandsOutsideScroll = false, commandsVisible = false;
    int computePresses = 0;
    InConcreteForm(
        [&](TMatbetForm& form)
        {
            QApplication::processEvents();
            opened = form.frameGeometry().size();
            room = form.screen()->availableGeometry();
            auto* inputs = Control<QWidget>(form, "scbInputs");
            commandsOutsideScroll = commandsVisible = true;
            for (const char* name : {"btnCalcul", "bbtnSortir"})
            {
                auto* button = Control<QPushButton>(form, name);
                commandsOutsideScroll = commandsOutsideScroll && !inputs->isAncestorOf(button);
                commandsVisible = commandsVisible && button->isVisible() &&
                                  form.rect().contains(QRect(button->mapTo(&form, QPoint()), button->size()));
            }
            for (QPushButton* button : form.findChildren<QPushButton*>())
                if (button->isDefault())
                    defaults.push_back(button->objectName().toStdString());
            QObject::connect(Control<QPushButton>(form, "btnCalcul"), &QPushButton::clicked,
                             [&computePresses] { ++computePresses; });
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(Control<QLineEdit>(form, "edtHauteurBeton"), &enter);
        });
    EXPECT_LE(opened.height(), room.height());
    EXPECT_LE(opened.width(), room.width());
    EXPECT_TRUE(commandsOutsideScroll);
    EXPECT_TRUE(commandsVisible);
    EXPECT_EQ(defaults, std::vector<std::string>{"btnCalcul"});
    EXPECT_EQ(computePresses, 1);
}

// The computation's own refusals read in the session's language: in English, the sentence table's English
// text (here "Sentence n") rather than the computation's built-in words.
TEST_F(ConcreteForm, AnEnglishSessionReadsWhyTheComputationRefusesTheTrafficInEnglish)
{
    StartRigidCase();
    m_window->Action("mnuEnglish")->trigger();
    // An axle-load histogram whose frequencies sum to 90 %.
    m_window->CurrentCase().Trafic.Classes.front().Frequency -= 10;
    QStringList errors;
    InConcreteForm(
        [&](TMatbetForm& form)
        {
            m_ui.Clear();
            form.btnCalculClick();
            errors = m_ui.Errors();
        });
    EXPECT_EQ(errors,
              QStringList{QString("Sentence %1").arg(static_cast<int>(TComputeSentence::HistogramSum))});
    EXPECT_FALSE(m_window->CurrentCase().Rigide()->IsComputed);
}

// The adherence button opens the model editor in the form's words, its number refusals included; afterwards
// the form lists the models as the editor left them, keeps the chosen one, and withdraws a design made with
// a model changed there.
TEST_F(ConcreteForm, TheAdherenceEditorOpensFromTheFormAndADesignWithAChangedModelIsWithdrawn)
{
    StartRigidCase();
    QString caption, refusal;
    QStringList listedAfterCopy;
    QString chosenAfterCopy, probabilityAfterChange;
    int computedAfterCopy = 0, computedAfterChange = 1;
    bool reportAfterChange = true;
    InConcreteForm(
        [&](TMatbetForm& form)
        {
            auto* models = Control<QComboBox>(form, "cbxAdhModel");
            auto* editor = Control<QPushButton>(form, "btnAdhDefault");
            EXPECT_TRUE(editor->isEnabled());
            models->setCurrentIndex(1);
            form.btnCalculClick();
            EXPECT_EQ(m_window->CurrentCase().Rigide()->IsComputed, 1)
                << m_ui.Errors().join('|').toStdString();

            // A copy of the second model: the list grows, the design stands.
            WhenModal(
                [&]
                {
                    auto* w = qobject_cast<TfrmAdherence*>(QApplication::activeModalWidget());
                    ASSERT_NE(w, nullptr);
                    caption = w->windowTitle();
                    w->findChild<QListWidget*>("lbxModelsADH")->setCurrentRow(1);
                    w->findChild<QPushButton*>("btnCopier")->click();
                    w->findChild<QLineEdit*>("edtAdhModelName")->setText("Mon modèle");
                    w->findChild<QPushButton*>("btnSave")->click();
                    w->findChild<QPushButton*>("btnSortir")->click();
                });
            editor->click();
            for (int i = 0; i < models->count(); ++i)
                listedAfterCopy << models->itemText(i);
            chosenAfterCopy = models->currentText();
            computedAfterCopy = m_window->CurrentCase().Rigide()->IsComputed;

            // A design with the copy, whose coefficients are then changed: a coefficient that is not a
            // number is refused in the form's words, then a number is saved.
            models->setCurrentIndex(3);
            form.btnCalculClick();
            EXPECT_EQ(m_window->CurrentCase().Rigide()->IsComputed, 1)
                << m_ui.Errors().join('|').toStdString();
            WhenModal(
                [&]
                {
                    auto* w = qobject_cast<TfrmAdherence*>(QApplication::activeModalWidget());
                    ASSERT_NE(w, nullptr);
                    w->findChild<QListWidget*>("lbxModelsADH")->setCurrentRow(3);
                    w->findChild<QPushButton*>("btnModifier")->click();
                    auto* grid = w->findChild<QTableWidget*>("sgdADH");
                    grid->item(3, 1)->setText("x");
                    m_ui.Clear();
                    w->findChild<QPushButton*>("btnSave")->click();
                    refusal = m_ui.Errors().join('|');
                    grid->item(3, 1)->setText("0,5");
                    m_ui.QueueAnswer(ui::Answer::Yes);
                    w->findChild<QPushButton*>("btnSave")->click();
                    w->findChild<QPushButton*>("btnSortir")->click();
                });
            editor->click();
            computedAfterChange = m_window->CurrentCase().Rigide()->IsComputed;
            probabilityAfterChange = Control<QLineEdit>(form, "edtProbRupt")->text();
            reportAfterChange = form.findChild<QMenu*>("mnuRapHTML")->isEnabled();
        });
    EXPECT_EQ(caption, Phrase(matbet::MatbetSentence(390)));
    ASSERT_EQ(listedAfterCopy.size(), 4);
    EXPECT_EQ(listedAfterCopy[3], "Mon modèle");
    EXPECT_EQ(chosenAfterCopy, listedAfterCopy[1]);
    EXPECT_EQ(computedAfterCopy, 1) << "the chosen model did not change";
    EXPECT_TRUE(refusal.contains(Phrase(windowtexts::kNumberWordsFirstSentence))) << refusal.toStdString();
    EXPECT_EQ(computedAfterChange, 0);
    EXPECT_TRUE(probabilityAfterChange.isEmpty());
    EXPECT_FALSE(reportAfterChange);
    // Closed, the form leaves the slab as entered, its design withdrawn.
    EXPECT_EQ(m_window->CurrentCase().Rigide()->IsComputed, 0);
    EXPECT_EQ(m_window->RowState(Row::Structure), State::Complete);
}

// A case keeps its materials by their names in the language it was saved in. Opened in the other language,
// each is found by the Id of its row in that language's design database and shown under this language's
// name, the engineer told once; the design computes to the same figures. A material neither database names
// is refused by its stored name.
TEST_F(ConcreteForm, ACaseSavedInOneLanguageReopensInTheOtherWithItsMaterialsUnderTheirNamesThere)
{
    struct Case
    {
        const char* savedIn;
        const char* openedIn;
        const char* concrete; // as the reopened form shows them
        const char* joint;
        const char* soil;
        bool told;
    };
    const Case cases[] = {
        {"mnuFrancais", "mnuEnglish", "Concrete C35/45", "Dowelled joint", "Medium soil (CBR 10)", true},
        {"mnuEnglish", "mnuFrancais", "Béton C35/45", "Joint goujonné", "Sol moyennement portant (CBR 10)",
         true},
        {"mnuFrancais", "mnuFrancais", "Béton C35/45", "Joint goujonné", "Sol moyennement portant (CBR 10)",
         false},
    };
    StartRigidCase();
    const std::filesystem::path file = m_tree.CasesFolder() / "Dalle traduite.dca";
    const auto choose = [](TMatbetForm& form, const char* list, int index)
    {
        auto* combo = Control<QComboBox>(form, list);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.savedIn) + " then " + c.openedIn);
        m_window->Action(c.savedIn)->trigger();
        QString computed;
        InConcreteForm(
            [&](TMatbetForm& form)
            {
                choose(form, "cbxClResistanceBeton", 2);
                choose(form, "cbxTransfertJoint", 0);
                choose(form, "cbxTypeSol", 2);
                form.btnCalculClick();
                computed = Control<QLineEdit>(form, "edtProbRupt")->text();
            });
        ASSERT_FALSE(computed.isEmpty()) << m_ui.Errors().join('|').toStdString();
        m_ui.QueueFile(QString::fromStdString(file.string()));
        m_window->mnuEnregistrerSousClick();

        m_window->Action(c.openedIn)->trigger();
        m_ui.QueueInput("Autre");
        m_window->mnuNouveauClick();
        m_ui.QueueFile(QString::fromStdString(file.string()));
        m_window->mnuOuvrirClick();
        ASSERT_NE(m_window->CurrentCase().Rigide(), nullptr);
        m_ui.Clear();
        InConcreteForm(
            [&](TMatbetForm& form)
            {
                EXPECT_EQ(Control<QComboBox>(form, "cbxClResistanceBeton")->currentText(), c.concrete);
                EXPECT_EQ(Control<QComboBox>(form, "cbxTransfertJoint")->currentText(), c.joint);
                EXPECT_EQ(Control<QComboBox>(form, "cbxTypeSol")->currentText(), c.soil);
                EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Info).size(), c.told ? 1 : 0);
                form.btnCalculClick();
                EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
                EXPECT_EQ(Control<QLineEdit>(form, "edtProbRupt")->text(), computed);
            });
    }

    // A concrete that neither database names: no item is shown, and the refusal names it.
    m_window->CurrentCase().Rigide()->ConcreteName = "Béton C99/115";
    InConcreteForm(
        [&](TMatbetForm& form)
        {
            EXPECT_EQ(Control<QComboBox>(form, "cbxClResistanceBeton")->currentIndex(), -1);
            m_ui.Clear();
            form.btnCalculClick();
            EXPECT_TRUE(m_ui.Errors().join('|').contains("Béton C99/115"))
                << m_ui.Errors().join('|').toStdString();
            EXPECT_FALSE(m_window->CurrentCase().Rigide()->IsComputed);
        });
}

// The thermal-gradient and adherence models the engineer chose stay the case's: a model accepted in the
// chooser with an adjusted value, a model the case held before the form opened (as the regional map leaves
// it), and the models picked in the form's lists. Each is what Compute uses, what the form shows again when
// it reopens on the computed case, and what a second Compute gives the same probability with. Only a change
// of joint type or of the listed model reads a model's stored values again.
TEST_F(ConcreteForm, TheChosenGradientAndAdherenceModelsStayThroughComputeAndReopening)
{
    const std::string standard = "Modèle standard (collage décroissant avec l'âge)";
    const std::string unbonded = "Interfaces liées décollées";
    const std::string twoLanes = "Chaussée bidirectionnelle 2 x 3,50 m";
    const std::string motorway = "Chaussée autoroutière 2 bandes et bande d'arrêt d'urgence";
    struct Case
    {
        const char* what;
        std::function<void(TCasCls&, TDimensionDB&)> beforeOpening;
        std::function<void(TMatbetForm&)> choose;
        std::string gradientModel;
        double winterConcreteGradient; // °C/mm
        bool modified;
        std::string adherenceModel;
    };
    const auto pick = [](TMatbetForm& form, const char* list, int index)
    {
        auto* combo = Control<QComboBox>(form, list);
        ASSERT_GT(combo->count(), index) << list;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    const Case cases[] = {
        {"a model adjusted and accepted in the chooser", nullptr,
         [](TMatbetForm& form)
         {
             WhenModal(
                 []
                 {
                     auto* chooser = qobject_cast<TGradientThermiqueForm*>(QApplication::activeModalWidget());
                     ASSERT_NE(chooser, nullptr);
                     auto* models = Child<QComboBox>(*chooser, "cbxGTModels");
                     models->setCurrentIndex(1);
                     emit models->activated(1);
                     Type(*chooser, "edtCSup1", "0,03");
                     Child<QPushButton>(*chooser, "bbtnAccept")->click();
                 });
             form.btnChooseGTTypeClick();
         },
         motorway, 0.03, true, standard},
        {"a model the case held before the form opened",
         [&motorway](TCasCls& cas, TDimensionDB& db)
         {
             std::optional<TGradientThermiqueCls> model = LoadStoredGradientModel(db, motorway);
             ASSERT_TRUE(model.has_value());
             model->GradientValues.At(1, 1) = 0.03;
             model->IsModified = true;
             cas.GradientThermique = *model;
         },
         nullptr, motorway, 0.03, true, standard},
        {"models picked in the form's lists", nullptr,
         [&pick](TMatbetForm& form)
         {
             pick(form, "cbxGTModels", 1);
             pick(form, "cbxAdhModel", 2);
         },
         motorway, 0.01, false, unbonded},
        {"the form's first models", nullptr, nullptr, twoLanes, 0.01, false, standard},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (&c != cases)
            m_ui.QueueAnswer(platform::Answer::No); // the computed case before is left unsaved
        StartRigidCase();
        TCasCls& cas = m_window->CurrentCase();
        if (c.beforeOpening)
            c.beforeOpening(cas, *m_start->Session().DimensionDB());
        const auto expectChosen = [&](TMatbetForm& form, const char* when, bool adherenceLoaded)
        {
            SCOPED_TRACE(when);
            ExpectChosenGradient(m_window->CurrentCase(), form,
                                 {c.gradientModel, c.winterConcreteGradient, c.modified});
            EXPECT_EQ(Control<QComboBox>(form, "cbxAdhModel")->currentText().toStdString(), c.adherenceModel);
            if (adherenceLoaded)
            {
                EXPECT_EQ(m_window->CurrentCase().Adherence.Name(), c.adherenceModel);
            }
        };
        QString first, again;
        InConcreteForm(
            [&](TMatbetForm& form)
            {
                Choose(form, "cbxClResistanceBeton", "Béton C35/45");
                Control<QLineEdit>(form, "edtHauteurBeton")->setText("230");
                ASSERT_TRUE(Control<QCheckBox>(form, "ckxGTHUsed")->isChecked());
                if (c.choose)
                    c.choose(form);
                expectChosen(form, "once chosen", false);
                m_ui.Clear();
                form.btnCalculClick();
                EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
                first = Control<QLineEdit>(form, "edtProbRupt")->text();
                expectChosen(form, "after Compute", true);
            });
        ASSERT_FALSE(first.isEmpty());
        InConcreteForm(
            [&](TMatbetForm& form)
            {
                expectChosen(form, "reopened", true);
                m_ui.Clear();
                form.btnCalculClick();
                EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
                again = Control<QLineEdit>(form, "edtProbRupt")->text();
                expectChosen(form, "computed again", true);
            });
        EXPECT_EQ(again, first);
    }
}

// Accepting a model in the thermal-gradient chooser keeps the slab the engineer described: while the model
// serves the form's joint type, the joint type, its dynamic factor and the user's failure probability stay,
// the case keeps the accepted values with their mark, and an unchanged model computes the same pavement
// again. The shipped model 1 is the default of every joint type, free edge last: it must not move a dowelled
// joint. Only a model that does not serve the joint type moves the form to one the model serves.
TEST_F(ConcreteForm, AcceptingAGradientModelKeepsTheJointTypeItServes)
{
    const std::string twoLanes = "Chaussée bidirectionnelle 2 x 3,50 m";
    const std::string motorway = "Chaussée autoroutière 2 bandes et bande d'arrêt d'urgence";
    // The factor as the form shows it, with the session's decimal separator.
    const auto DynamicFactor = [](TMatbetForm& form)
    { return Control<QLineEdit>(form, "edtFacteurDyn")->text().replace(',', '.').toDouble(); };
    const QString dowelled = "Joint goujonné";
    const QString undowelled = "Joint non goujonné (engrènement des granulats)";
    const QString freeEdge = "Bord libre, sans transfert de charge";
    struct Case
    {
        const char* what;
        const char* sql;            // run on the design database before the case is made
        QString chosenJoint;        // the engineer's joint type, chosen before the chooser opens
        int model;                  // the chooser's item picked, or -1 for the one it opens on
        const char* winterGradient; // typed over the concrete's winter gradient (°C/mm), or nullptr
        std::string acceptedModel;
        double winter;
        bool modified;
        QString jointType; // shown after Accept
        double dynamicFactor;
        bool samePavement; // computes to the failure probability found before the chooser
    };
    const Case cases[] = {
        {"the model the form shows, accepted unchanged", nullptr, dowelled, -1, nullptr, twoLanes, 0.01,
         false, dowelled, 1.0, true},
        {"the model the form shows, adjusted", nullptr, dowelled, -1, "0,09", twoLanes, 0.09, true, dowelled,
         1.0, false},
        {"a free edge and the model it shows, accepted unchanged", nullptr, freeEdge, -1, nullptr, twoLanes,
         0.01, false, freeEdge, 1.2, true},
        {"another model serving the joint type, adjusted", nullptr, undowelled, 1, "0,03", motorway, 0.03,
         true, undowelled, 1.1, false},
        // Last: the link removed stays removed for the cases after it.
        {"a model that does not serve the joint type",
         "DELETE FROM LoadTransferAtJoints_ThermalGradientModel WHERE id_LoadTransferAtJoints_fk = 1 AND "
         "id_ThermalGradientModel_fk = 2;",
         dowelled, 1, nullptr, motorway, 0.01, false, undowelled, 1.1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (&c != cases)
            m_ui.QueueAnswer(platform::Answer::No); // the computed case before is left unsaved
        if (c.sql != nullptr)
            m_tree.RunOnDesignDatabase(c.sql);
        StartRigidCase();
        const TCasCls& cas = m_window->CurrentCase();
        InConcreteForm(
            [&](TMatbetForm& form)
            {
                Choose(form, "cbxClResistanceBeton", "Béton C35/45");
                Control<QLineEdit>(form, "edtHauteurBeton")->setText("230");
                Control<QLineEdit>(form, "edtFailureProbability")->setText("5");
                auto* joint = Control<QComboBox>(form, "cbxTransfertJoint");
                Choose(form, "cbxTransfertJoint", c.chosenJoint);
                m_ui.Clear();
                form.btnCalculClick();
                ASSERT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
                const QString before = Control<QLineEdit>(form, "edtProbRupt")->text();
                ASSERT_FALSE(before.isEmpty());

                const QString factorBefore = Control<QLineEdit>(form, "edtFacteurDyn")->text();
                m_ui.Clear();
                WhenModal(
                    [&c]
                    {
                        auto* chooser =
                            qobject_cast<TGradientThermiqueForm*>(QApplication::activeModalWidget());
                        ASSERT_NE(chooser, nullptr);
                        if (c.model >= 0)
                        {
                            auto* models = Child<QComboBox>(*chooser, "cbxGTModels");
                            models->setCurrentIndex(c.model);
                            emit models->activated(c.model);
                        }
                        if (c.winterGradient != nullptr)
                            Type(*chooser, "edtCSup1", c.winterGradient);
                        Child<QPushButton>(*chooser, "bbtnAccept")->click();
                    });
                form.btnChooseGTTypeClick();

                EXPECT_EQ(joint->currentText(), c.jointType);
                EXPECT_DOUBLE_EQ(DynamicFactor(form), c.dynamicFactor);
                // A joint type that moves is told in one line, with both factors; one kept is not.
                QStringList told;
                if (c.jointType != c.chosenJoint)
                    told << QString::fromStdString(
                        FillMarks(Phrase(matbet::MatbetSentence(matbet::kJointTypeMoved)).toStdString(),
                                  {c.acceptedModel, c.chosenJoint.toStdString(), factorBefore.toStdString(),
                                   c.jointType.toStdString(),
                                   Control<QLineEdit>(form, "edtFacteurDyn")->text().toStdString()}));
                EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Info), told);
                EXPECT_EQ(Control<QLineEdit>(form, "edtFailureProbability")->text(), "5");
                const TChosenGradient accepted{c.acceptedModel, c.winter, c.modified};
                {
                    SCOPED_TRACE("accepted");
                    ExpectChosenGradient(cas, form, accepted);
                }

                // The next computation designs the slab shown, with the accepted gradients.
                m_ui.Clear();
                form.btnCalculClick();
                EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
                const TStructureRigideCls& s = *cas.Rigide();
                EXPECT_EQ(s.IsComputed, 1);
                EXPECT_EQ(QString::fromStdString(s.JointName), c.jointType);
                EXPECT_DOUBLE_EQ(s.DynamicFactor, c.dynamicFactor);
                {
                    SCOPED_TRACE("computed");
                    ExpectChosenGradient(cas, form, accepted);
                }
                if (c.samePavement)
                {
                    EXPECT_EQ(Control<QLineEdit>(form, "edtProbRupt")->text(), before);
                }
            });
    }
}

// A slab read from a file is never taken for a new one: a Compute refused (the file's concrete is not in the
// database), entries changed and never computed, a save the form refuses: the form closes on the structure
// the file gave, complete, and opens on it again instead of the form's defaults.
TEST_F(ConcreteForm, ASlabReadFromAFileOutlivesARefusedComputeAndReopensInTheForm)
{
    const auto path =
        m_tree.Write("files/cases/rigid.dca",
                     ReadFile(std::filesystem::path(STRATOVA_FIXTURES_DIR) / "casefiles" / "case_rigid.dca"));
    m_ui.QueueFile(QString::fromStdString(path.string()));
    m_ui.QueueAnswer(platform::Answer::Yes); // no companion: opened all the same
    m_window->mnuOuvrirClick(false);
    ASSERT_NE(m_window->CurrentCase().Rigide()->IsComplete, 0) << m_ui.Errors().join('|').toStdString();
    const std::string bytes = ReadFile(path);
    m_ui.Clear();
    QString thickness;
    std::size_t refusals = 0;
    InConcreteForm(
        [&](TMatbetForm& form)
        {
            thickness = Control<QLineEdit>(form, "edtHauteurBeton")->text();
            form.btnCalculClick();
            Control<QLineEdit>(form, "edtHauteurBeton")->setText("300");
            form.mnuSauverStructureClick();
            refusals = m_ui.Errors().size() + m_ui.Texts(ui::TScriptedUiServices::Kind::Warning).size();
        });
    EXPECT_EQ(thickness, "220");
    EXPECT_EQ(refusals, 2u) << m_ui.Errors().join('|').toStdString();
    EXPECT_TRUE(m_ui.Texts(ui::TScriptedUiServices::Kind::Question).isEmpty()) << "no save was asked for";
    const TStructureRigideCls& s = *m_window->CurrentCase().Rigide();
    EXPECT_NE(s.IsComplete, 0);
    EXPECT_DOUBLE_EQ(s.ConcreteThickness, 220);
    EXPECT_EQ(m_window->RowState(Row::Structure), State::Complete);
    EXPECT_EQ(ReadFile(path), bytes);
    thickness.clear();
    InConcreteForm([&](TMatbetForm& form)
                   { thickness = Control<QLineEdit>(form, "edtHauteurBeton")->text(); });
    EXPECT_EQ(thickness, "220");
}

// A refused entry is told once, in a box that says it is refused (a warning or an error, never a notice): a
// reading that says what is wrong in a box of its own is not followed by the command's general text, and one
// that only shows its red picture is told by the general text.
TEST_F(ConcreteForm, ARefusedEntryIsToldInOneBox)
{
    using namespace matbet;
    using Kind = ui::TScriptedUiServices::Kind;
    struct Case
    {
        const char* what;
        std::function<void(TMatbetForm&)> enter;
        Kind kind;
        std::size_t text;
    };
    const Case cases[] = {
        {"a sub-base given by a modulus left empty",
         [](TMatbetForm& form)
         {
             Control<QRadioButton>(form, "rdnModuleSousFondation")->setChecked(true);
             Control<QComboBox>(form, "cbxModuleSousFondation")->setEditText("");
         },
         Kind::Warning, kSubfoundationModulusUnreadable},
        {"a slab given by a modulus left empty",
         [](TMatbetForm& form)
         {
             Control<QRadioButton>(form, "rdnModuleBeton")->setChecked(true);
             Control<QComboBox>(form, "cbxModuleBeton")->setEditText("");
         },
         Kind::Warning, kConcreteModulusUnreadable},
        {"an unbound foundation thicker than its maximum",
         [](TMatbetForm& form)
         {
             Control<QCheckBox>(form, "chkFondationNonLiee")->setChecked(true);
             Control<QLineEdit>(form, "edtHauteurFondation")->setText("5000");
         },
         Kind::Error, kGeometryError},
    };
    StartRigidCase();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<ui::TScriptedUiServices::Shown> boxes;
        InConcreteForm(
            [&](TMatbetForm& form)
            {
                c.enter(form);
                m_ui.Clear();
                form.btnCalculClick();
                boxes = m_ui.Boxes();
            });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front().kind, c.kind);
        EXPECT_EQ(boxes.front().text, Phrase(MatbetSentence(c.text)));
        EXPECT_FALSE(m_window->CurrentCase().Rigide()->IsComputed);
    }
}

// The form in the shipped sentences, where the computation's refusals have their words in both languages.
class ConcreteFormInShippedWords : public ConcreteForm
{
protected:
    void SetUp() override
    {
        m_tree.UseShippedSentences();
        ConcreteForm::SetUp();
    }
};

// A winter gradient raised until the curling of the bound base alone reaches its fatigue strength: the
// computation refuses, and the engineer reads why in the session's language, its layer and season too.
TEST_F(ConcreteFormInShippedWords, ACurlingThatBreaksTheFatigueLawIsRefusedInTheSessionsLanguage)
{
    struct Case
    {
        bool english;
        QString refusal;
    };
    const Case cases[] = {
        {false,
         "La contrainte de tuilage de la fondation liée en hiver atteint à elle seule la résistance en "
         "fatigue : la loi de fatigue n'a plus de sens. Vérifiez le modèle de gradient thermique et la "
         "résistance de la couche."},
        {true, "The curling stress of the bound base in winter reaches the fatigue strength by itself: the "
               "fatigue law has no meaning. Check the thermal-gradient model and the strength of the layer."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.english ? "English" : "French");
        if (&c != cases)
            m_ui.QueueAnswer(platform::Answer::No); // the case before is left unsaved
        StartRigidCase();
        if (c.english)
            m_window->Action("mnuEnglish")->trigger();
        TCasCls& cas = m_window->CurrentCase();
        QStringList errors;
        InConcreteForm(
            [&](TMatbetForm& form)
            {
                ASSERT_TRUE(Control<QCheckBox>(form, "ckxGTHUsed")->isChecked());
                // A cement-bound base under the slab.
                auto* base = Control<QCheckBox>(form, "chkFondationLiee");
                if (!base->isChecked())
                    base->click();
                auto* bases = Control<QComboBox>(form, "cbxTypeBetonMaigre");
                ASSERT_GT(bases->count(), 0);
                bases->setCurrentIndex(0);
                emit bases->activated(0);
                Control<QLineEdit>(form, "edtHauteurFondationLiee")->setText("150");
                WhenModal(
                    [&c]
                    {
                        auto* chooser =
                            qobject_cast<TGradientThermiqueForm*>(QApplication::activeModalWidget());
                        ASSERT_NE(chooser, nullptr);
                        // The motorway's model, its winter gradient of the concrete (°C/mm) raised as the
                        // session writes numbers.
                        auto* models = Child<QComboBox>(*chooser, "cbxGTModels");
                        models->setCurrentIndex(1);
                        emit models->activated(1);
                        Type(*chooser, "edtCSup1", c.english ? "0.09" : "0,09");
                        Child<QPushButton>(*chooser, "bbtnAccept")->click();
                    });
                form.btnChooseGTTypeClick();
                ASSERT_DOUBLE_EQ(cas.GradientThermique.GradientValues.At(1, 1), 0.09);
                m_ui.Clear();
                form.btnCalculClick();
                errors = m_ui.Errors();
            });
        EXPECT_EQ(errors, QStringList{c.refusal});
        EXPECT_FALSE(cas.Rigide()->IsComputed);
    }
}

// A slab fatigue slope and a G / k ratio that another program made 1e300 in the design databases: the
// design and the G command refuse, naming the parameter by the number and the designation the parameter
// editor shows, in the session's language.
TEST_F(ConcreteFormInShippedWords, AParameterTheDesignCannotUseIsNamedInTheSessionsLanguage)
{
    const std::string spoil = "UPDATE Parametres SET Valeur = 1e300 WHERE Id IN (13, 15);";
    m_tree.RunOnDesignDatabase(spoil);
    m_tree.RunOnEnglishDesignDatabase(spoil);
    ASSERT_EQ(m_start->Session().ReloadParametres(), 0);
    const QString value = QString::fromStdString(FormatScientific(1e300, 3, 3, UserDecimalSeparator()));
    struct Case
    {
        bool english;
        QString slope;
        QString shear;
    };
    const Case cases[] = {
        {false,
         "Le calcul ne peut utiliser le paramètre 15 « Pente de fatigue du béton de la dalle (base 10) » : "
         "sa "
         "valeur, " +
             value +
             ", est supérieure au maximum de 50. Corrigez-la dans la fenêtre « Base de données - Paramètres "
             "».",
         "Le calcul ne peut utiliser le paramètre 13 « Rapport G de Pasternak / k du sol (mm²) » : sa "
         "valeur, " +
             value +
             ", est supérieure au maximum de 100000000. Corrigez-la dans la fenêtre « Base de données - "
             "Paramètres »."},
        {true,
         "The design cannot use parameter 15 “Fatigue slope of the slab concrete (log10)”: its value, " +
             value + ", is above the maximum of 50. Correct it in the “Database - Parameters” window.",
         "The design cannot use parameter 13 “Ratio of Pasternak G to soil k (mm²)”: its value, " + value +
             ", is above the maximum of 100000000. Correct it in the “Database - Parameters” window."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.english ? "English" : "French");
        if (&c != cases)
            m_ui.QueueAnswer(platform::Answer::No); // the case before is left unsaved
        StartRigidCase();
        if (c.english)
            m_window->Action("mnuEnglish")->trigger();
        QStringList slope;
        QStringList shear;
        QString shownShear;
        InConcreteForm(
            [&](TMatbetForm& form)
            {
                m_ui.Clear();
                form.btnCalculClick();
                slope = m_ui.Errors();
                auto* field = Control<QLineEdit>(form, "edtGPasternak");
                field->setText("50");
                m_ui.Clear();
                form.btnGPasternakClick();
                shear = m_ui.Errors();
                shownShear = field->text();
            });
        EXPECT_EQ(slope, QStringList{c.slope});
        EXPECT_FALSE(m_window->CurrentCase().Rigide()->IsComputed);
        EXPECT_EQ(shear, QStringList{c.shear});
        EXPECT_EQ(shownShear, "50") << "G stays as it was";
    }
}
