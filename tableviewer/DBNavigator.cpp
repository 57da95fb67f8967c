#include "tableviewer/DBNavigator.h"

#include "tableviewer/DataSource.h"
#include "tableviewer/ViewerMessages.h"

#include <QAction>

namespace
{

struct TButtonLook
{
    const char* name;
    const char* glyph;
    const char* hint;
};

constexpr std::array<TButtonLook, TDBNavigator::kButtonCount> kLooks = {{
    {"nbFirst", "|◀", "First record"},
    {"nbPrior", "◀", "Prior record"},
    {"nbNext", "▶", "Next record"},
    {"nbLast", "▶|", "Last record"},
    {"nbInsert", "+", "Insert record"},
    {"nbDelete", "−", "Delete record"},
    {"nbEdit", "✎", "Edit record"},
    {"nbPost", "✔", "Post edit"},
    {"nbCancel", "✖", "Cancel edit"},
    {"nbRefresh", "↻", "Refresh data"},
}};

} // namespace

TDBNavigator::TDBNavigator(QWidget* parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int b = 0; b < kButtonCount; ++b)
    {
        const TButtonLook& look = kLooks[static_cast<std::size_t>(b)];
        QAction* action = addAction(QString::fromUtf8(look.glyph));
        action->setObjectName(QString::fromLatin1(look.name));
        action->setToolTip(QString::fromLatin1(look.hint));
        action->setStatusTip(QString::fromLatin1(look.hint));
        connect(action, &QAction::triggered, this, [this, b] { Click(static_cast<TButton>(b)); });
        m_buttons[static_cast<std::size_t>(b)] = action;
    }
    UpdateButtons();
}

void TDBNavigator::SetDataSource(TDataSource* source)
{
    if (m_source != nullptr)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source != nullptr)
    {
        connect(source, &TDataSource::DataSetStateChanged, this, [this] { UpdateButtons(); });
        connect(source, &QAbstractItemModel::rowsInserted, this, [this] { UpdateButtons(); });
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateButtons(); });
        connect(source, &QAbstractItemModel::modelReset, this, [this] { UpdateButtons(); });
    }
    UpdateButtons();
}

void TDBNavigator::Click(TButton button)
{
    TTableDataset* dataset = m_source != nullptr ? m_source->DataSet() : nullptr;
    if (dataset == nullptr)
        return;
    Guarded(
        [&]
        {
            if (m_beforeAction)
                m_beforeAction();
            switch (button)
            {
                case TButton::First:
                    return dataset->First();
                case TButton::Prior:
                    return dataset->Prior();
                case TButton::Next:
                    return dataset->Next();
                case TButton::Last:
                    return dataset->Last();
                case TButton::Insert:
                    return dataset->Insert();
                case TButton::Delete:
                    if (platform::UserMessages().AskYesNo("Delete record?") == platform::Answer::Yes)
                        dataset->Delete();
                    return;
                case TButton::Edit:
                    return dataset->Edit();
                case TButton::Post:
                    return dataset->Post();
                case TButton::Cancel:
                    return dataset->Cancel();
                case TButton::Refresh:
                    return dataset->Refresh();
            }
        });
    UpdateButtons();
}

void TDBNavigator::UpdateButtons()
{
    const TTableDataset* dataset = m_source != nullptr ? m_source->DataSet() : nullptr;
    const bool active = dataset != nullptr && dataset->Active();
    const bool writable = active && !dataset->ReadOnly();
    const bool editing = active && dataset->Editing();
    const bool empty = !active || (dataset->RowCount() == 0);
    const auto enable = [this](TButton button, bool on) { Button(button)->setEnabled(on); };
    enable(TButton::First, active && !dataset->Bof());
    enable(TButton::Prior, active && !dataset->Bof());
    enable(TButton::Next, active && !dataset->Eof());
    enable(TButton::Last, active && !dataset->Eof());
    enable(TButton::Insert, writable);
    enable(TButton::Delete, writable && !empty);
    enable(TButton::Edit, writable && !editing);
    enable(TButton::Post, writable && editing);
    enable(TButton::Cancel, writable && editing);
    enable(TButton::Refresh, active);
}
