#include "foundation/qt/RecordTableModel.h"

#include "foundation/NumberFormat.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"

#include <QTableView>
#include <QTimer>

TRecordTableTexts& TRecordTableTexts::MissingData(TFormText text)
{
    m_missingData = std::move(text);
    return *this;
}

TRecordTableTexts& TRecordTableTexts::ReadFailed(TFormText text)
{
    m_readFailed = std::move(text);
    return *this;
}

TRecordTableTexts& TRecordTableTexts::WriteFailed(TFormText text)
{
    m_writeFailed = std::move(text);
    return *this;
}

TRecordTableTexts& TRecordTableTexts::DeleteFailed(TFormText before, TFormText after)
{
    m_deleteFailed = std::move(before);
    m_deleteFailedAfter = std::move(after);
    return *this;
}

TRecordTableModel::TRecordTableModel(TLanguageForm* window, IRecordTable& table,
                                     std::vector<TFormText> titles, TRecordTableTexts texts)
    : QAbstractTableModel(window)
    , m_window(*window)
    , m_table(table)
    , m_titles(std::move(titles))
    , m_texts(std::move(texts))
{
    m_window.OnApplyMessages(
        [model = QPointer<TRecordTableModel>(this)]
        {
            if (model != nullptr && model->columnCount() > 0)
                emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
        });
}

void TRecordTableModel::Attach(QTableView* view)
{
    m_view = view;
    view->setModel(this);
}

bool TRecordTableModel::Load()
{
    beginResetModel();
    const TTableOutcome outcome = m_table.Load();
    endResetModel();
    return Report(outcome);
}

bool TRecordTableModel::Save()
{
    const TTableOutcome outcome = m_table.Save();
    Refresh();
    return Report(outcome);
}

bool TRecordTableModel::DeleteRow(int row)
{
    // The name is read before the row goes.
    const std::string name = m_table.ColumnCount() > 0 ? m_table.Shown(row, 0, UserDecimalSeparator()) : "";
    beginResetModel();
    const TTableOutcome outcome = m_table.Delete(row);
    endResetModel();
    if (outcome.Verdict == TTableOutcome::TVerdict::DeleteFailed && m_texts.m_deleteFailed.IsSet())
    {
        Focus(row, 0);
        return m_window.Refuse(m_view, m_texts.m_deleteFailed.In(m_window) + name +
                                           m_texts.m_deleteFailedAfter.In(m_window));
    }
    return Report(outcome);
}

void TRecordTableModel::Refresh()
{
    beginResetModel();
    endResetModel();
}

bool TRecordTableModel::Report(const TTableOutcome& outcome)
{
    using TVerdict = TTableOutcome::TVerdict;
    if (outcome.Done())
        return true;
    const TFormText* text = nullptr;
    switch (outcome.Verdict)
    {
        case TVerdict::MissingData:
            text = &m_texts.m_missingData;
            break;
        case TVerdict::ReadFailed:
            text = &m_texts.m_readFailed;
            break;
        case TVerdict::WriteFailed:
            text = &m_texts.m_writeFailed;
            break;
        case TVerdict::DeleteFailed:
            text = &m_texts.m_deleteFailed;
            break;
        case TVerdict::Done:
        case TVerdict::NotAllowed:
            break;
    }
    Focus(outcome.Row, outcome.Column);
    if (text != nullptr && text->IsSet())
        m_window.Refuse(m_view, text->In(m_window));
    return false;
}

void TRecordTableModel::Focus(int row, int column)
{
    if (m_view != nullptr && row >= 0 && row < rowCount())
        m_view->setCurrentIndex(index(row, column >= 0 ? column : 0));
}

std::string TRecordTableModel::Title(int column) const
{
    const auto at = static_cast<std::size_t>(column);
    return at < m_titles.size() ? m_titles[at].In(m_window) : std::string();
}

int TRecordTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.RowCount();
}

int TRecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.ColumnCount();
}

QVariant TRecordTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return ToQString(m_table.Shown(index.row(), index.column(), UserDecimalSeparator()));
}

QVariant TRecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ToQString(Title(section));
}

Qt::ItemFlags TRecordTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && m_table.Editable(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TRecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const TCellEdit edit =
        m_table.Edit(index.row(), index.column(), ToStdString(value.toString()), Title(index.column()),
                     m_window.NumberWords(), UserDecimalSeparator());
    if (!edit.Taken)
    {
        if (!edit.Refusal.empty())
            QTimer::singleShot(0, this,
                               [this, row = index.row(), column = index.column(), refusal = edit.Refusal]
                               {
                                   Focus(row, column);
                                   m_window.Refuse(m_view, refusal);
                               });
        return false;
    }
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    return true;
}
