#pragma once
// The frost solutions window: the thickness the structure provides, the thickness of non-frost-susceptible
// material the soil needs, the frost depth, and three ways of making up the difference.
#include "compute/Gel.h"
#include "ui/LanguageForm.h"

#include <array>

class QLabel;
class QPushButton;

class TSolutionGeliviteForm : public TLanguageForm
{
    Q_OBJECT
public:
    static constexpr std::size_t kMessageCount = 8;

    explicit TSolutionGeliviteForm(QWidget* owner);

    void ApplyMessages() override;
    // Fills the six value fields.
    void ShowSolutions(const TFrostSolutions& solutions);

private slots:
    void btnSortieClick();

private:
    QLabel* AddLabel(const char* name);

    std::array<QLabel*, 6> m_labels{};
    std::array<QLabel*, 6> m_values{};
    QPushButton* m_btnSortie;
};
