#pragma once
// The frost solutions window: the thickness the structure provides, the thickness of non-frost-susceptible
// material the soil needs, the frost depth, and three ways of making up the difference.
#include "compute/Gel.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/NumberField.h"

class QPushButton;

class TSolutionGeliviteForm : public TLanguageForm
{
    Q_OBJECT
public:
    // Entries of the text table.
    enum Text : std::size_t
    {
        kCaption = 1,
        kStructureThickness = 2,
        kRequiredThickness = 3,
        kFrostDepth = 4,
        kSolution1 = 5,
        kSolution2 = 6,
        kSolution3 = 7,
    };
    static constexpr std::size_t kMessageCount = 8;

    explicit TSolutionGeliviteForm(QWidget* owner);

    // Shows the six values in whole millimetres.
    void LoadFrom(const TFrostSolutions& solutions);

private slots:
    void btnSortieClick();

private:
    // Whole millimetres.
    TNumberDisplay m_structureThickness{this, "sttHauteurStructure",
                                        ShownNumber(0).Caption(kStructureThickness, "lblHauteurStructure")};
    TNumberDisplay m_requiredThickness{this, "sttHauteurMatNonGelifs",
                                       ShownNumber(0).Caption(kRequiredThickness, "lblMatNonGelifs")};
    TNumberDisplay m_frostDepth{this, "sttProfondeurGel",
                                ShownNumber(0).Caption(kFrostDepth, "lblProfondeurGel")};
    TNumberDisplay m_solution1{this, "sttSolution1", ShownNumber(0).Caption(kSolution1, "lblSolution1")};
    TNumberDisplay m_solution2{this, "sttSolution2", ShownNumber(0).Caption(kSolution2, "lblSolution2")};
    TNumberDisplay m_solution3{this, "sttSolution3", ShownNumber(0).Caption(kSolution3, "lblSolution3")};
    QPushButton* m_btnSortie;
};
