#pragma once
// A reference-data editor's grid: a Qt table model over a record table (foundation/RecordTable.h), with
// its column titles and failure texts taken from the window's text table. The view knows nothing of the
// database: it shows texts, hands typed texts back, and asks for loading, saving and deleting.
#include "foundation/RecordTable.h"
#include "foundation/qt/LanguageForm.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

class QTableView;

// The texts shown when an operation fails; unset texts show nothing (a reader whose failure the
// window leaves unreported).
class TRecordTableTexts
{
public:
    TRecordTableTexts& MissingData(TFormText text);
    TRecordTableTexts& ReadFailed(TFormText text);
    TRecordTableTexts& WriteFailed(TFormText text);
    // before + the text of the row's first cell + after.
    TRecordTableTexts& DeleteFailed(TFormText before, TFormText after = {});

private:
    friend class TRecordTableModel;
    TFormText m_missingData;
    TFormText m_readFailed;
    TFormText m_writeFailed;
    TFormText m_deleteFailed;
    TFormText m_deleteFailedAfter;
};

class TRecordTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // titles: one per column of the table. The model is a child of the window.
    TRecordTableModel(TLanguageForm* window, IRecordTable& table, std::vector<TFormText> titles,
                      TRecordTableTexts texts);

    // Shows the table in the view, which gets the focus on the cell of a failure.
    void Attach(QTableView* view);

    // Each shows the failure's text over the window and returns false; the rows stay as they were (a
    // failed save keeps every edit for the next try).
    bool Load();
    bool Save();
    bool DeleteRow(int row);
    // After the window changed the table itself (a row added, a state number set).
    void Refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A refused text shows its refusal once the editor has closed, and the cell gets the focus again.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    bool Report(const TTableOutcome& outcome);
    std::string Title(int column) const;
    void Focus(int row, int column);

    TLanguageForm& m_window;
    IRecordTable& m_table;
    std::vector<TFormText> m_titles;
    TRecordTableTexts m_texts;
    QPointer<QTableView> m_view;
};
