#include "editors/qt/GradientGrid.h"

#include "foundation/qt/QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <string>

namespace
{

constexpr const char* kLayerPrefixes[] = {"", "edtCSup", "edtCInt", "edtCInf"};
constexpr int kGradientDigits = 2;
constexpr int kCoefficientDigits = 5;

std::string FieldName(int layer, int column)
{
    return std::string(kLayerPrefixes[layer]) + (column == 4 ? std::string("CD") : std::to_string(column));
}

} // namespace

TGradientGrid::TGradientGrid(TLanguageForm* form)
{
    for (int layer = 1; layer <= 3; ++layer)
        for (int column = 1; column <= 4; ++column)
        {
            const std::string name = FieldName(layer, column);
            m_layers[layer][column] = std::make_unique<TNumberField>(
                form, name.c_str(), RealNumber(column == 4 ? kCoefficientDigits : kGradientDigits));
        }
    for (int period = 1; period <= 3; ++period)
    {
        const std::string name = "edtP" + std::to_string(period);
        m_percentages[period] =
            std::make_unique<TNumberField>(form, name.c_str(), RealNumber(kGradientDigits));
    }
}

QGridLayout* TGradientGrid::Layout(const std::array<QWidget*, 4>& rowLabels,
                                   const std::array<QWidget*, 4>& heads) const
{
    auto* grid = new QGridLayout;
    for (int column = 0; column < 4; ++column)
        if (heads[static_cast<std::size_t>(column)] != nullptr)
            grid->addWidget(heads[static_cast<std::size_t>(column)], 0, column + 1, Qt::AlignCenter);
    for (int row = 0; row < 4; ++row)
        if (rowLabels[static_cast<std::size_t>(row)] != nullptr)
            grid->addWidget(rowLabels[static_cast<std::size_t>(row)], row + 1, 0);
    for (int layer = 1; layer <= 3; ++layer)
        for (int column = 1; column <= 4; ++column)
            grid->addWidget(m_layers[layer][column]->Field(), layer, column);
    for (int period = 1; period <= 3; ++period)
        grid->addWidget(m_percentages[period]->Field(), 4, period);
    grid->setColumnStretch(0, 1);
    return grid;
}

void TGradientGrid::Load(const TGrThVector& coefficients, const TGrThMatrix& gradients,
                         const TGrThVector& percentages)
{
    Clear();
    for (std::size_t layer = 1; layer <= 3; ++layer)
    {
        for (std::size_t period = 1; period <= 3; ++period)
            if (period < gradients.Rows() && layer < gradients.Columns())
                m_layers[layer][period]->Load(gradients.At(period, layer));
        if (layer < coefficients.size())
            m_layers[layer][4]->Load(coefficients[layer]);
    }
    for (std::size_t period = 1; period <= 3; ++period)
        if (period < percentages.size())
            m_percentages[period]->Load(percentages[period]);
}

void TGradientGrid::Clear()
{
    for (int layer = 1; layer <= 3; ++layer)
        for (int column = 1; column <= 4; ++column)
            m_layers[layer][column]->Clear();
    for (int period = 1; period <= 3; ++period)
        m_percentages[period]->Clear();
}

bool TGradientGrid::Read(TGrThVector& coefficients, TGrThMatrix& gradients, TGrThVector& percentages) const
{
    TGrThVector readCoefficients(4, 0.0);
    TGrThVector readPercentages(4, 0.0);
    TGrThMatrix readGradients;
    readGradients.SizeZeroed(4, 4);
    for (std::size_t layer = 1; layer <= 3; ++layer)
    {
        for (std::size_t period = 1; period <= 3; ++period)
            if (!m_layers[layer][period]->Read(readGradients.At(period, layer)))
                return false;
        if (!m_layers[layer][4]->Read(readCoefficients[layer]))
            return false;
    }
    for (std::size_t period = 1; period <= 3; ++period)
        if (!m_percentages[period]->Read(readPercentages[period]))
            return false;
    coefficients = std::move(readCoefficients);
    gradients = std::move(readGradients);
    percentages = std::move(readPercentages);
    return true;
}

std::vector<QLineEdit*> TGradientGrid::Fields() const
{
    std::vector<QLineEdit*> fields;
    for (const TNumberField* field : NumberFields())
        fields.push_back(field->Field());
    return fields;
}

std::vector<const TNumberField*> TGradientGrid::NumberFields() const
{
    std::vector<const TNumberField*> fields;
    for (int layer = 1; layer <= 3; ++layer)
        for (int column = 1; column <= 4; ++column)
            fields.push_back(m_layers[layer][column].get());
    for (int period = 1; period <= 3; ++period)
        fields.push_back(m_percentages[period].get());
    return fields;
}

void ShowGradientPicture(QLabel* label, const std::filesystem::path& programFolder)
{
    QPixmap picture;
    if (picture.load(ToQString((programFolder / "templates" / "images" / "gradientth.png").string())))
        label->setPixmap(picture);
}
