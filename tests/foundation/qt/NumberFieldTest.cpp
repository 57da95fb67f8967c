// A form's number fields: the load and store pair moves a case's numbers through them without losing a
// bit, a refused field shows its text in the window's language and takes the focus with nothing written,
// and the laid-out labels keep their whole text in either language.
#include "tests/support/QtTestSupport.h"

#include "foundation/NumberFormat.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/NumberField.h"

#include <QLabel>
#include <QLineEdit>
#include <cstring>
#include <gtest/gtest.h>

using namespace uitest;

namespace
{

struct TLayer
{
    std::int32_t Thickness = 0; // mm
    double Modulus = 0.0;       // MPa
};

class TLayerForm : public TLanguageForm
{
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kThickness = 2,
        kThicknessName = 3,
        kThicknessError = 4,
        kThicknessNotPositive = 5,
        kModulus = 6,
        kNumberWords = 7, // to 14
    };

    explicit TLayerForm(TLanguageMessages texts)
        : TLanguageForm(nullptr, std::move(texts))
    {
        UseNumberWords(kNumberWords);
        BindCaption(kCaption);
        TFormLayout layout(this);
        layout.Group("pnlLayer").Row(m_thickness).Row(m_modulus);
        ApplyMessages();
    }

    void LoadFrom(const TLayer& layer)
    {
        m_thickness.Load(layer.Thickness);
        m_modulus.Load(layer.Modulus);
    }

    bool StoreInto(TLayer& layer)
    {
        std::int32_t thickness = 0;
        double modulus = 0.0;
        if (!m_thickness.Read(thickness) || !m_modulus.Read(modulus))
            return false;
        layer = {thickness, modulus};
        return true;
    }

private:
    TNumberField m_thickness{this, "edtThickness",
                             WholeNumber()
                                 .Caption(kThickness, "lblThickness")
                                 .Unit(TFormText::Fixed("mm"))
                                 .Name(kThicknessName)
                                 .NotANumber(kThicknessError)
                                 .Within(TNumberBounds::Positive(), kThicknessNotPositive)
                                 .Within(TNumberBounds::FromParameterValues(30, 120))};
    TNumberField m_modulus{
        this, "edtModulus",
        RealNumber(1).Caption(kModulus).Unit(TFormText::Fixed("MPa")).Within(TNumberBounds::Positive())};
};

const TLanguageMessages kFrench = {kWrongMessageTableText,
                                   "Couche",
                                   "Epaisseur :",
                                   "La hauteur de la couche ",
                                   "Erreur dans l'épaisseur de la couche!",
                                   "L'épaisseur de la couche doit être supérieure à zéro!",
                                   "Module :",
                                   "Erreur du format de donnée! Ce champ doit être un réel.",
                                   "Erreur du format de donnée! Ce champ doit être un entier.",
                                   "Ce champ est vide! Veuillez introduire une valeur!",
                                   "est inférieure au minimum de ",
                                   "est supérieure au maximum de ",
                                   "doit être supérieure à ",
                                   "doit être inférieure à ",
                                   " !"};

const TLanguageMessages kEnglish = {kWrongMessageTableText,
                                    "Layer",
                                    "Thickness of the layer laid on the existing pavement:",
                                    "The thickness of the layer ",
                                    "Error in the thickness of the layer!",
                                    "The thickness of the layer must be greater than zero!",
                                    "Modulus:",
                                    "Data format error! This field must be a real number.",
                                    "Data format error! This field must be an integer.",
                                    "This field is empty! Please enter a value!",
                                    "is below the minimum of ",
                                    "is above the maximum of ",
                                    "must be greater than ",
                                    "must be less than ",
                                    " !"};

} // namespace

class NumberField : public ::testing::Test
{
protected:
    ~NumberField() override { SetUserDecimalSeparator('.'); }

    QLineEdit* Field(const char* name) { return m_form.findChild<QLineEdit*>(name); }

    QApplication& m_application = TestApplication();
    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
    TLayerForm m_form{kFrench};
};

TEST_F(NumberField, StoresWhatWasTypedWithEitherSeparatorAndUnchangedValuesToTheBit)
{
    for (const char separator : {',', '.'})
    {
        SCOPED_TRACE(separator);
        SetUserDecimalSeparator(separator);
        const TLayer loaded{50, 1234.56789012345};
        m_form.LoadFrom(loaded);
        EXPECT_EQ(Field("edtModulus")->text(), separator == ',' ? "1234,6" : "1234.6");
        EXPECT_EQ(Field("edtThickness")->text(), "50");

        TLayer stored;
        ASSERT_TRUE(m_form.StoreInto(stored));
        EXPECT_EQ(std::memcmp(&stored.Modulus, &loaded.Modulus, sizeof(double)), 0);

        Field("edtThickness")->setText("60,4");
        Field("edtModulus")->setText("2500.25");
        ASSERT_TRUE(m_form.StoreInto(stored));
        EXPECT_EQ(stored.Thickness, 60);
        EXPECT_EQ(stored.Modulus, 2500.25);
    }
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(NumberField, ARefusedFieldShowsItsTextTakesTheFocusAndNothingIsWritten)
{
    const struct
    {
        const char* thickness;
        const char* modulus;
        const char* focused;
        const char* refusal;
    } cases[] = {
        {"", "3000", "edtThickness", "Erreur dans l'épaisseur de la couche!"},
        {"abc", "3000", "edtThickness", "Erreur dans l'épaisseur de la couche!"},
        {"0", "3000", "edtThickness", "L'épaisseur de la couche doit être supérieure à zéro!"},
        {"20", "3000", "edtThickness", "La hauteur de la couche est inférieure au minimum de 30 !"},
        {"121", "3000", "edtThickness", "La hauteur de la couche est supérieure au maximum de 120 !"},
        // The first refusal only: the modulus is not looked at.
        {"20", "abc", "edtThickness", "La hauteur de la couche est inférieure au minimum de 30 !"},
        {"80", "abc", "edtModulus", "Module\nErreur du format de donnée! Ce champ doit être un réel."},
        {"80", "", "edtModulus", "Module\nCe champ est vide! Veuillez introduire une valeur!"},
        {"80", "0", "edtModulus", "Module doit être supérieure à 0,0 !"},
    };
    SetUserDecimalSeparator(',');
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.thickness) + " / " + c.modulus);
        m_ui.Clear();
        m_form.LoadFrom({50, 3000});
        Field("edtThickness")->setText(QString::fromUtf8(c.thickness));
        Field("edtModulus")->setText(QString::fromUtf8(c.modulus));
        TLayer layer{7, 8};
        EXPECT_FALSE(m_form.StoreInto(layer));
        EXPECT_EQ(layer.Thickness, 7);
        EXPECT_EQ(layer.Modulus, 8);
        EXPECT_EQ(m_ui.Errors(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_EQ(m_form.focusWidget(), Field(c.focused));
    }
}

TEST_F(NumberField, TheWindowsLanguageReachesCaptionsRefusalsAndTheLayout)
{
    m_form.show();
    m_form.SetMessages(kEnglish);
    m_form.ApplyMessages();
    EXPECT_EQ(m_form.windowTitle(), "Layer");
    QLabel* label = m_form.findChild<QLabel*>("lblThickness");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromStdString(kEnglish[TLayerForm::kThickness]));
    EXPECT_EQ(label->buddy(), Field("edtThickness"));

    // The longer English caption widens the window rather than being cut.
    QApplication::processEvents();
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GE(Field("edtThickness")->width(), Field("edtThickness")->minimumWidth());

    m_form.LoadFrom({50, 3000});
    Field("edtThickness")->setText("20");
    TLayer layer;
    EXPECT_FALSE(m_form.StoreInto(layer));
    EXPECT_EQ(m_ui.Errors(), QStringList{"The thickness of the layer is below the minimum of 30 !"});
}
