#pragma once
// The grid of a thermal-gradient model that the chooser and the model editor share: the gradients of the
// three layer kinds (rows) in the three periods (columns) with each layer's dilatation coefficient, and
// the share of the year of each period. Gradients and percentages show 2 decimals, coefficients 5; a
// value loaded and not retyped comes back to the bit.
#include "casemodel/untGradientThermique.h"
#include "foundation/qt/NumberField.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class TGradientGrid
{
public:
    // The fields are children of the form, named edtCSup1..3 / edtCSupCD (concrete), edtCInt.. (asphalt),
    // edtCInf.. (lean concrete) and edtP1..3.
    explicit TGradientGrid(TLanguageForm* form);

    // The grid with the given row labels (concrete, asphalt, lean concrete, percentage) and column heads
    // (three periods, coefficient); a null label leaves its cell empty.
    QGridLayout* Layout(const std::array<QWidget*, 4>& rowLabels, const std::array<QWidget*, 4>& heads) const;

    // Coefficients by layer, gradients [period][layer] and percentages by period, all 1-based; entries
    // the arrays lack leave their fields empty.
    void Load(const TGrThVector& coefficients, const TGrThMatrix& gradients, const TGrThVector& percentages);
    void Clear();
    // Every field read (a refusal shown, focused, and false at the first that refuses); the arrays are
    // written only when all were taken: 4 entries, 4 x 4 for the gradients.
    bool Read(TGrThVector& coefficients, TGrThMatrix& gradients, TGrThVector& percentages) const;

    // The fifteen fields in reading order: rows concrete, asphalt, lean concrete (three periods and the
    // coefficient each), then the three percentages.
    std::vector<QLineEdit*> Fields() const;
    std::vector<const TNumberField*> NumberFields() const;

private:
    // [layer 1..3][period 1..3, 4 = coefficient]; [0] unused.
    std::array<std::array<std::unique_ptr<TNumberField>, 5>, 4> m_layers;
    std::array<std::unique_ptr<TNumberField>, 4> m_percentages;
};

// Shows the slab picture the grid's rows refer to, from the program's templates; without it the window
// works all the same, so a picture that does not load leaves the label as it was.
void ShowGradientPicture(QLabel* label, const std::filesystem::path& programFolder);
