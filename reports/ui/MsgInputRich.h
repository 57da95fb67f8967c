#pragma once
// The dialog that shows a rich text read-only (the simplified method's result, a filled RTF template): the
// text of a string list, formatted when it is RTF and plain otherwise, with Ok below it. It gives nothing
// back.
#include "foundation/qt/LanguageForm.h"

#include <string>
#include <vector>

class QPushButton;
class QWidget;
class TRichEditMgrFra;

class TMsgInputRichFrm : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kOk = 2,
    };
    static constexpr int kOkResult = 1;
    static constexpr int kClosedResult = 2;

    // Shows the lines (none without a list); the list is only read.
    TMsgInputRichFrm(const std::vector<std::string>* lines, QWidget* owner);

    // 1 when left with Ok, 2 through the close box or Escape.
    int Run();

    TRichEditMgrFra* Frame() const { return m_fraRichEditMgr; }

private:
    TRichEditMgrFra* m_fraRichEditMgr;
    QWidget* m_pnlButtons;
    QPushButton* m_bbtnOk;
};
