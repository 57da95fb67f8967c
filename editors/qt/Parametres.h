#pragma once
// The numbered design parameters of the design database in a grid: shown to every user, changed by an
// administrator, who can also bring back the delivered values. A save writes the parameters changed in
// this window, and only those, as one change of the database, each with the value it holds unless its
// cell was changed, so that nothing is rounded to what the grid shows. When another program changed one
// of them since the window read it, nothing is written and the message names it. After a save the window
// ends with -1 so that its opener reads the parameters again.
#include "editors/ParameterRows.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/RecordTableModel.h"
#include "foundation/untDimDB.h"

class QPushButton;
class QTableView;

class TfrmParametres : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kDefaults = 2,
        kSave = 3,
        kExit = 4,
        kMenu = 5,
        kMenuExit = 6,
        kNumberTitle = 7,
        kDesignationTitle = 8,
        kValueTitle = 9,
        kMissingData = 10,
        kWriteError = 11,
        kNotDefined = 12,
        kNumberWords = 13, // to 20
        kChangedElsewhere = 21,
    };
    static constexpr std::size_t kMessageCount = 22;
    // The result when the table was written; any other result changes nothing.
    static constexpr int kSaved = -1;

    // defaults: the default-values database (none, or not connected: no Default button).
    TfrmParametres(bool administrator, TDimensionDB& db, TDimensionDB* defaults, QWidget* owner);

    void reject() override;

private:
    void FormCreate();
    void btnSauverClick();
    void btnDefaultClick();
    void sgdParametresSelectCell(int row);
    void FitColumns();
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_administrator;
    TDimensionDB* m_defaults;
    bool m_defaultsRestored = false;
    bool m_saved = false;
    TParameterRows m_parameters;
    TRecordTable<TParametre> m_table;
    TRecordTableModel m_model;
    QTableView* m_sgdParametres;
    QPushButton* m_btnDefault = NewButton("btnDefault", kDefaults);
    QPushButton* m_btnSauver = NewButton("btnSauver", kSave);
    QPushButton* m_btnSortir = NewButton("btnSortir", kExit);
};
