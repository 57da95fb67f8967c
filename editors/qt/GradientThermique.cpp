#include "editors/qt/GradientThermique.h"

#include "editors/MessageFormat.h"
#include "editors/qt/EditorTexts.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "platform/StratovaError.h"
#include "windowtexts/GradientThermiqueFormTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

TGradientThermiqueForm::TGradientThermiqueForm(const std::filesystem::path& programFolder, QWidget* owner,
                                               TGradientThermiqueCls& gradient, bool administrator,
                                               TDimensionDB& db)
    : TLanguageForm(owner, BuiltInTexts(windowtexts::kGradientThermiqueFormTexts))
    , m_gradient(gradient)
    , m_programFolder(programFolder)
    , m_administrator(administrator)
    , m_reader(db)
    , m_cbxGTModels(new QComboBox(this))
    , m_imgCChBet(new QLabel(this))
    , m_gbxLTTAJListLinked(new QGroupBox(this))
    , m_lbxLTTAJListLinked(new QListWidget(m_gbxLTTAJListLinked))
{
    setObjectName(QStringLiteral("GradientThermiqueForm"));
    m_cbxGTModels->setObjectName(QStringLiteral("cbxGTModels"));
    m_imgCChBet->setObjectName(QStringLiteral("imgCChBet"));
    m_gbxLTTAJListLinked->setObjectName(QStringLiteral("gbxLTTAJListLinked"));
    m_lbxLTTAJListLinked->setObjectName(QStringLiteral("lbxLTTAJListLinked"));
    m_lbxLTTAJListLinked->setSelectionMode(QAbstractItemView::MultiSelection);
    UseNumberWords(kNumberWords);
    BindCaption(kCaption);
    BindText(m_gbxLTTAJListLinked, kJointTypes);

    // The model list and the mark of values changed for the case.
    QFont title = m_lblMainTitle->font();
    title.setBold(true);
    m_lblMainTitle->setFont(title);
    m_lblModified->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    TFormLayout layout(this);
    layout.Add(m_lblMainTitle);
    layout.Rows().Row(m_lblGTModel, m_cbxGTModels, m_lblModified);

    // The gradients: a unit and a layer name in front of each layer's row.
    const auto rowLabel = [this](const char* unitName, const char* name, std::size_t layer)
    {
        auto* cell = new QWidget(this);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(NewLabel(name, layer));
        row->addStretch(1);
        row->addWidget(NewLabel(unitName, kGradientUnit));
        return cell;
    };
    auto* gradients = new QWidget(this);
    gradients->setLayout(
        m_grid.Layout({rowLabel("lblConcreteUnit", "lblConcrete", kConcrete),
                       rowLabel("lblAsphaltUnit", "lblAsphalt", kAsphalt),
                       rowLabel("lblLeafConcreteUnit", "lblLeafConcrete", kLeanConcrete),
                       NewLabel("lblPercentage", kPercentage)},
                      {NewLabel("lblPeriode1", kWinter), NewLabel("lblPeriode2", kSpringAutumn),
                       NewLabel("lblPeriode3", kSummer), NewLabel("lblDilatationCoef", kDilatation)}));
    layout.Add(gradients);

    // The pavement: L and Y with their explanations beside the cross-section.
    TFormRows road = layout.Group("pnlRoad");
    road.Wide(NewLabel("lblCharConcreteRoad", kConcreteRoad)).Wide(NewLabel("lblComment1", kComment1));
    // On one line, as wide as its text: a wrapped label beside the cross-section was given the height of one
    // line for two and showed cut at the top and the bottom.
    road.Row(m_roadWidth).Wide(NewLabel("lblDistMinAxe", kDistMinAxe));
    road.Wide(NewLabel("lblComment2", kComment2)).Wide(NewLabel("lblComment3", kComment3));
    road.Wide(NewLabel("lblComment4", kComment4)).Row(m_coordY);
    road.Grid()->addWidget(m_imgCChBet, 0, 3, 8, 1, Qt::AlignCenter);

    auto* linked = new QVBoxLayout(m_gbxLTTAJListLinked);
    linked->addWidget(m_lbxLTTAJListLinked);
    FitJointTypes();
    layout.Add(m_gbxLTTAJListLinked);
    layout.Buttons({m_btnSortir, nullptr, m_bbtnAccept});
    m_bbtnAccept->setDefault(true);

    connect(m_cbxGTModels, &QComboBox::activated, this, &TGradientThermiqueForm::cbxGTModelsClick);
    connect(m_bbtnAccept, &QPushButton::clicked, this, &TGradientThermiqueForm::bbtnAcceptClick);
    connect(m_btnSortir, &QPushButton::clicked, this, &TGradientThermiqueForm::btnSortirClick);
    // Only what the user types marks the values as changed for the case, never the window's own filling.
    std::vector<QLineEdit*> fields = m_grid.Fields();
    fields.push_back(m_roadWidth.Field());
    fields.push_back(m_coordY.Field());
    for (QLineEdit* field : fields)
        connect(field, &QLineEdit::textEdited, this, [this] { SetModified(true); });
    ApplyMessages();
    ui::Guarded(this, [this] { FormCreate(); });
}

void TGradientThermiqueForm::FormCreate()
{
    ShowGradientPicture(m_imgCChBet, m_programFolder);
    SetModified(false);
    TGrThModelNames names;
    TGrThId ids;
    if (m_reader.ListModels(names, ids) != 0)
        ui::UiServices().Warning(this, ToQString(Message(kModelsUnreadable)));
    else
    {
        m_cbxGTModels->clear();
        for (std::size_t i = 1; i < names.size(); ++i)
            m_cbxGTModels->addItem(ToQString(names[i]));
        m_modelIds = std::move(ids);
    }
    // The linked joint types are shown, not chosen here.
    m_gbxLTTAJListLinked->setEnabled(false);
}

void TGradientThermiqueForm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    // Each showing by the program, not the desktop's restoring of a minimised window.
    if (!event->spontaneous())
        ui::Guarded(this, [this] { FormActivate(); });
}

void TGradientThermiqueForm::FormActivate()
{
    m_savedModified = m_gradient.IsUsed && m_gradient.IsModified;
    // The case's own values first: they stay when no stored model matches, and a model changed for the
    // case keeps its changes, marked, until the user picks a model.
    ShowCaseValues();
    int index = m_gradient.IsUsed ? m_cbxGTModels->findText(ToQString(m_gradient.Name),
                                                            Qt::MatchExactly | Qt::MatchCaseSensitive)
                                  : 0;
    if (index >= m_cbxGTModels->count())
        index = -1;
    m_cbxGTModels->setCurrentIndex(index);
    m_bbtnAccept->setEnabled(index >= 0);
    if (index < 0)
        return;
    if (m_gradient.IsUsed && m_gradient.IsModified)
        ShowJointTypes(SelectedModelId());
    else
        SelectModel();
}

void TGradientThermiqueForm::ShowCaseValues()
{
    m_lbxLTTAJListLinked->clear();
    if (!m_gradient.IsUsed)
    {
        m_grid.Clear();
        m_roadWidth.Clear();
        m_coordY.Clear();
        SetModified(false);
        return;
    }
    m_grid.Load(m_gradient.DilatationCoefs, m_gradient.GradientValues, m_gradient.PercentValues);
    m_roadWidth.Load(m_gradient.RoadWidth);
    m_coordY.Load(m_gradient.CoordY);
    SetModified(m_gradient.IsModified);
}

std::int32_t TGradientThermiqueForm::SelectedModelId() const
{
    const int index = m_cbxGTModels->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= m_modelIds.size())
        return 0;
    return m_modelIds[static_cast<std::size_t>(index) + 1];
}

void TGradientThermiqueForm::cbxGTModelsClick()
{
    ui::Guarded(this, [this] { SelectModel(); });
}

void TGradientThermiqueForm::SelectModel()
{
    SetModified(false);
    // Accept stays off until the picked model's values are on screen: otherwise it would store the new
    // model's name with the numbers the previous model left in the fields.
    m_bbtnAccept->setEnabled(false);
    const std::int32_t id = SelectedModelId();
    if (id <= 0)
        return;
    std::string name;
    std::int32_t roadWidth = 0;
    double coordY = 0.0;
    if (m_reader.GetModel(id, name, roadWidth, coordY) != 0)
        return ui::UiServices().Warning(this, ToQString(Message(kModelUnreadable)));
    TGrThVector coefficients;
    TGrThMatrix gradients;
    TGrThVector percentages;
    if (m_reader.LoadModelValues(id, coefficients, gradients, percentages) != 0)
        return ui::UiServices().Warning(this, ToQString(Message(kValuesUnreadable)));
    m_roadWidth.Load(roadWidth);
    m_coordY.Load(coordY);
    m_grid.Load(coefficients, gradients, percentages);
    m_bbtnAccept->setEnabled(true);
    ShowJointTypes(id);
}

void TGradientThermiqueForm::ShowJointTypes(std::int32_t modelId)
{
    m_lbxLTTAJListLinked->clear();
    std::vector<TTypeTransfertJoint> types;
    if (m_reader.LoadJointTypesOfModel(modelId, types) != 0)
        return ui::UiServices().Warning(
            this,
            ToQString(FormatMessage(Message(kJointTypesUnreadable),
                                    {ToStdString(m_cbxGTModels->currentText()), std::to_string(modelId)})));
    if (types.empty())
        return;
    std::vector<TLTAJ_ThGrModelCls> links;
    if (m_reader.LoadJointLinksOfModel(modelId, links) != 0)
        throw platform::StratovaError(Message(kLinksUnreadable));
    for (const TTypeTransfertJoint& type : types)
    {
        auto* item = new QListWidgetItem(ToQString(type.Nom), m_lbxLTTAJListLinked);
        const auto link =
            std::find_if(links.begin(), links.end(),
                         [&type](const TLTAJ_ThGrModelCls& l) { return l.JointTypeId == type.Id; });
        item->setSelected(link != links.end() && link->IsDefault);
    }
    FitJointTypes();
}

void TGradientThermiqueForm::FitJointTypes()
{
    // A model serves few joint types: the list shows them all (three fit a small screen), and scrolls
    // beyond that.
    constexpr int kShownTypes = 3;
    QListWidget& list = *m_lbxLTTAJListLinked;
    const int line = list.count() > 0 ? list.sizeHintForRow(0) : list.fontMetrics().lineSpacing() + 2;
    const int lines = std::clamp(list.count(), 2, kShownTypes);
    list.setFixedHeight(lines * line + 2 * list.frameWidth());
}

void TGradientThermiqueForm::SetModified(bool modified)
{
    m_modified = modified;
    m_lblModified->setVisible(modified);
}

void TGradientThermiqueForm::bbtnAcceptClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (SelectedModelId() <= 0)
                        return;
                    TGrThVector coefficients;
                    TGrThMatrix gradients;
                    TGrThVector percentages;
                    std::int32_t roadWidth = 0;
                    double coordY = 0.0;
                    if (!m_grid.Read(coefficients, gradients, percentages) || !m_roadWidth.Read(roadWidth) ||
                        !m_coordY.Read(coordY))
                        return;
                    m_gradient.Name = ToStdString(m_cbxGTModels->currentText());
                    m_gradient.GradientValues = std::move(gradients);
                    m_gradient.DilatationCoefs = std::move(coefficients);
                    m_gradient.PercentValues = std::move(percentages);
                    m_gradient.RoadWidth = roadWidth;
                    m_gradient.CoordY = coordY;
                    m_gradient.IsModified = m_modified;
                    m_gradient.IsUsed = true;
                    done(kAccepted);
                });
}

void TGradientThermiqueForm::btnSortirClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (m_gradient.IsUsed)
                        m_gradient.IsModified = m_savedModified;
                    done(kReturned);
                });
}
