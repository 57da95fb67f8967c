// The thermal-gradient chooser: it shows the case's model or the first stored one, marks what the user
// types as changed for the case, and writes the case's model only on Accept, reading every field.
#include "tests/editors/GradientRows.h"
#include "tests/editors/qt/EditorWindowSupport.h"

#include "editors/qt/GradientThermique.h"
#include "foundation/NumberFormat.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <filesystem>

using namespace editortest;
using namespace gradienttest;

class GradientChooser : public EditorWindowTest
{
protected:
    std::unique_ptr<TGradientThermiqueForm> Open()
    {
        auto chooser =
            std::make_unique<TGradientThermiqueForm>(m_folder.Path(), nullptr, m_gradient, false, m_db);
        chooser->show();
        return chooser;
    }
    static QString Field(const QWidget& chooser, const char* name)
    {
        return Find<QLineEdit>(chooser, name)->text();
    }
    static bool Modified(const QWidget& chooser) { return Find<QLabel>(chooser, "lblModified")->isVisible(); }
    static QString Shown(const char* text) { return QString(text).replace('.', UserDecimalSeparator()); }

    TGradientThermiqueCls m_gradient;
};

TEST_F(GradientChooser, ACaseWithoutModelGetsTheFirstStoredOne)
{
    Build(kJointTypes + ModelSql(7) + ModelSql(8, "Autre") +
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 2, 7, 1);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (2, 3, 7, 0);");
    const auto chooser = Open();
    EXPECT_EQ(Find<QComboBox>(*chooser, "cbxGTModels")->currentText(), "Dalle");
    EXPECT_FALSE(Modified(*chooser));
    EXPECT_EQ(Field(*chooser, "edtCInt3"), Shown("3.20")) << "asphalt, summer";
    EXPECT_EQ(Field(*chooser, "edtCInfCD"), Shown("0.00001"));
    EXPECT_EQ(Field(*chooser, "edtP2"), Shown("40.00"));
    EXPECT_EQ(Field(*chooser, "edtLChaussee"), "7500");
    EXPECT_EQ(Field(*chooser, "edtCoord"), Shown("1250.50"));
    // The linked types, the default one selected, shown only.
    auto* linked = Find<QListWidget>(*chooser, "lbxLTTAJListLinked");
    ASSERT_EQ(linked->count(), 2);
    EXPECT_EQ(linked->item(0)->text(), "Sans goujons");
    EXPECT_TRUE(linked->item(0)->isSelected());
    EXPECT_FALSE(linked->item(1)->isSelected());
    EXPECT_FALSE(linked->isEnabled());

    Find<QPushButton>(*chooser, "bbtnAccept")->click();
    EXPECT_EQ(chooser->result(), TGradientThermiqueForm::kAccepted);
    EXPECT_TRUE(m_gradient.IsUsed);
    EXPECT_FALSE(m_gradient.IsModified);
    EXPECT_EQ(m_gradient.Name, "Dalle");
    EXPECT_EQ(m_gradient.RoadWidth, 7500);
    EXPECT_EQ(m_gradient.CoordY, 1250.5);
    ASSERT_EQ(m_gradient.DilatationCoefs.size(), 4u);
    ASSERT_EQ(m_gradient.PercentValues.size(), 4u);
    ASSERT_EQ(m_gradient.GradientValues.Rows(), 4u);
    // The stored values to the bit, not the digits the fields show.
    EXPECT_EQ(m_gradient.DilatationCoefs[3], 0.000013);
    EXPECT_EQ(m_gradient.GradientValues.At(3, 2), 3.2);
    EXPECT_EQ(m_gradient.GradientValues.At(0, 2), 0.0);
    EXPECT_EQ(m_gradient.PercentValues[3], 60.0);
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(GradientChooser, WhatTheUserTypesIsMarkedAndAcceptedAsTyped)
{
    Build(ModelSql(7) + ModelSql(8, "Autre"));
    const auto chooser = Open();
    Type(Find<QLineEdit>(*chooser, "edtCSup1"), "-0,05");
    EXPECT_TRUE(Modified(*chooser));
    Type(Find<QLineEdit>(*chooser, "edtLChaussee"), "7500,6");
    Type(Find<QLineEdit>(*chooser, "edtP3"), "60.5");
    Find<QPushButton>(*chooser, "bbtnAccept")->click();
    EXPECT_TRUE(m_gradient.IsModified);
    EXPECT_DOUBLE_EQ(m_gradient.GradientValues.At(1, 1), -0.05);
    EXPECT_EQ(m_gradient.RoadWidth, 7501) << "halves round up";
    EXPECT_DOUBLE_EQ(m_gradient.PercentValues[3], 60.5);
    EXPECT_EQ(m_gradient.GradientValues.At(2, 1), 2.1);
}

TEST_F(GradientChooser, PickingAModelShowsItsStoredValuesUnmarked)
{
    Build(ModelSql(7) + ModelSql(8, "Autre") + "UPDATE GrThValues SET Gradient = -0.125 WHERE Id = 811;");
    const auto chooser = Open();
    Type(Find<QLineEdit>(*chooser, "edtCSup1"), "9");
    auto* list = Find<QComboBox>(*chooser, "cbxGTModels");
    list->setCurrentIndex(1);
    emit list->activated(1);
    EXPECT_FALSE(Modified(*chooser));
    EXPECT_EQ(Field(*chooser, "edtCSup1"), Shown("-0.13"));
    Find<QPushButton>(*chooser, "bbtnAccept")->click();
    EXPECT_EQ(m_gradient.Name, "Autre");
    EXPECT_EQ(m_gradient.GradientValues.At(1, 1), -0.125);
    EXPECT_FALSE(m_gradient.IsModified);
}

TEST_F(GradientChooser, ReturnLeavesTheCaseAsItWas)
{
    Build(ModelSql(7));
    {
        const auto chooser = Open();
        Find<QPushButton>(*chooser, "bbtnAccept")->click();
    }
    m_gradient.IsModified = true;
    const TGradientThermiqueCls before = m_gradient;
    const auto chooser = Open();
    Type(Find<QLineEdit>(*chooser, "edtCSup2"), "4");
    Type(Find<QLineEdit>(*chooser, "edtCoord"), "0");
    Find<QPushButton>(*chooser, "btnSortir")->click();
    EXPECT_EQ(chooser->result(), TGradientThermiqueForm::kReturned);
    EXPECT_TRUE(m_gradient.IsModified);
    EXPECT_EQ(m_gradient.CoordY, before.CoordY);
    EXPECT_EQ(m_gradient.GradientValues.At(2, 1), before.GradientValues.At(2, 1));
    // Shown again, the chooser starts from the case once more.
    chooser->show();
    EXPECT_EQ(Field(*chooser, "edtCSup2"), Shown("2.10"));
    EXPECT_TRUE(Modified(*chooser)) << "the case's model is marked as changed for it";
}

TEST_F(GradientChooser, AModelChangedForTheCaseReopensWithTheCasesValues)
{
    Build(ModelSql(7) + ModelSql(8, "Autre"));
    {
        const auto chooser = Open();
        auto* list = Find<QComboBox>(*chooser, "cbxGTModels");
        list->setCurrentIndex(1);
        emit list->activated(1);
        Type(Find<QLineEdit>(*chooser, "edtCInf2"), "-0,333");
        Find<QPushButton>(*chooser, "bbtnAccept")->click();
    }
    ASSERT_TRUE(m_gradient.IsModified);
    const auto chooser = Open();
    EXPECT_EQ(Find<QComboBox>(*chooser, "cbxGTModels")->currentText(), "Autre");
    EXPECT_TRUE(Modified(*chooser));
    EXPECT_EQ(Field(*chooser, "edtCInf2"), Shown("-0.33"));
    Find<QPushButton>(*chooser, "bbtnAccept")->click();
    EXPECT_TRUE(m_gradient.IsModified);
    EXPECT_EQ(m_gradient.GradientValues.At(2, 3), -0.333) << "the case's own value, to the bit";
}

TEST_F(GradientChooser, WithoutModelsNothingCanBeAccepted)
{
    Build();
    const auto chooser = Open();
    EXPECT_EQ(Find<QComboBox>(*chooser, "cbxGTModels")->count(), 0);
    EXPECT_FALSE(Find<QPushButton>(*chooser, "bbtnAccept")->isEnabled());
    Find<QPushButton>(*chooser, "bbtnAccept")->click();
    EXPECT_FALSE(m_gradient.IsUsed);
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(GradientChooser, ANumberThatDoesNotReadIsRefused)
{
    Build(ModelSql(7));
    const auto chooser = Open();
    Type(Find<QLineEdit>(*chooser, "edtCInt2"), "deux");
    Find<QPushButton>(*chooser, "bbtnAccept")->click();
    EXPECT_EQ(m_ui.Errors().size(), 1);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(m_gradient.IsUsed);
}

TEST_F(GradientChooser, AModelWithAMissingValueIsReportedAndNotShown)
{
    Build(ModelSql(7) + ModelSql(8, "Autre") + "DELETE FROM GrThValues WHERE Id = 812;");
    const auto chooser = Open();
    auto* list = Find<QComboBox>(*chooser, "cbxGTModels");
    list->setCurrentIndex(1);
    emit list->activated(1);
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning),
              QStringList{QString::fromUtf8("Problème de lecture dans la base de données!")});
    EXPECT_EQ(Field(*chooser, "edtCSup1"), Shown("1.10")) << "the fields keep what they showed";
    EXPECT_FALSE(Find<QPushButton>(*chooser, "bbtnAccept")->isEnabled())
        << "Accept would store the picked name with the previous model's numbers";
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_TRUE(Find<QPushButton>(*chooser, "bbtnAccept")->isEnabled())
        << "a model that reads can be accepted";
}

// Beside the cross-section of the roadway, the explanation of Y shows whole in either language: no line of it
// is cut at the top or the bottom, nor at the side.
TEST_F(GradientChooser, TheExplanationOfYShowsWholeBesideTheCrossSection)
{
    Build(ModelSql(7));
    const std::filesystem::path images = m_folder.Path() / "templates" / "images";
    std::filesystem::create_directories(images);
    QPixmap crossSection(400, 160); // the size of the picture the build draws
    crossSection.fill(Qt::gray);
    ASSERT_TRUE(crossSection.save(QString::fromStdString((images / "gradientth.png").string())));
    for (const char* text : {"Distance minimale de l'axe de la roue à l'axe de la chaussée",
                             "Minimum distance from the wheel axis to the pavement axis"})
    {
        SCOPED_TRACE(text);
        const auto chooser = Open();
        TLanguageMessages texts = chooser->Messages();
        texts.at(17) = text;
        chooser->SetMessages(texts);
        chooser->ApplyMessages();
        QApplication::processEvents();
        auto* label = Find<QLabel>(*chooser, "lblDistMinAxe");
        ASSERT_FALSE(Find<QLabel>(*chooser, "imgCChBet")->pixmap().isNull());
        const QRect room = label->contentsRect();
        const QRect needed =
            label->fontMetrics().boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
        EXPECT_LE(needed.height(), room.height()) << "room " << room.width() << " x " << room.height();
        EXPECT_LE(needed.width(), room.width());
    }
}
