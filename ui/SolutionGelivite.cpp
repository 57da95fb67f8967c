#include "ui/SolutionGelivite.h"

#include "ui/QtText.h"
#include "windowtexts/SolutionGeliviteFormTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

TLanguageMessages DefaultTexts()
{
    const auto& table = windowtexts::kSolutionGeliviteFormTexts;
    return TLanguageMessages(table.begin(), table.end());
}

constexpr std::array<const char*, 6> kLabelNames{"lblHauteurStructure", "lblMatNonGelifs", "lblProfondeurGel",
                                                 "lblSolution1",        "lblSolution2",    "lblSolution3"};
constexpr std::array<const char*, 6> kValueNames{"sttHauteurStructure", "sttHauteurMatNonGelifs",
                                                 "sttProfondeurGel",    "sttSolution1",
                                                 "sttSolution2",        "sttSolution3"};

} // namespace

TSolutionGeliviteForm::TSolutionGeliviteForm(QWidget* owner)
    : TLanguageForm(owner, DefaultTexts())
    , m_btnSortie(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("SolutionGeliviteForm"));
    auto* layout = new QVBoxLayout(this);
    std::array<QGroupBox*, 2> panels{new QGroupBox(this), new QGroupBox(this)};
    panels[0]->setObjectName(QStringLiteral("pnlData"));
    panels[1]->setObjectName(QStringLiteral("pnlResults"));
    std::array<QGridLayout*, 2> grids{new QGridLayout(panels[0]), new QGridLayout(panels[1])};
    for (std::size_t i = 0; i < m_labels.size(); ++i)
    {
        m_labels[i] = AddLabel(kLabelNames[i]);
        m_values[i] = AddLabel(kValueNames[i]);
        m_values[i]->setFrameShape(QFrame::Panel);
        m_values[i]->setFrameShadow(QFrame::Sunken);
        m_values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_values[i]->setMinimumWidth(70);
        QGridLayout* grid = grids[i < 3 ? 0 : 1];
        const int row = static_cast<int>(i % 3);
        grid->addWidget(m_labels[i], row, 0);
        grid->addWidget(m_values[i], row, 1);
    }
    layout->addWidget(panels[0]);
    layout->addWidget(panels[1]);
    m_btnSortie->setObjectName(QStringLiteral("btnSortie"));
    m_btnSortie->setDefault(true);
    layout->addWidget(m_btnSortie, 0, Qt::AlignHCenter);
    connect(m_btnSortie, &QPushButton::clicked, this, &TSolutionGeliviteForm::btnSortieClick);
    ApplyMessages();
}

QLabel* TSolutionGeliviteForm::AddLabel(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void TSolutionGeliviteForm::ApplyMessages()
{
    setWindowTitle(ToQString(Message(1)));
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(ToQString(Message(2 + i)));
}

void TSolutionGeliviteForm::ShowSolutions(const TFrostSolutions& solutions)
{
    const std::array<std::string, 6> texts = FrostSolutionTexts(solutions);
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(ToQString(texts[i]));
}

void TSolutionGeliviteForm::btnSortieClick()
{
    accept();
}
