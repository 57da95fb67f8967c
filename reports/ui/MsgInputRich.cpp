#include "reports/ui/MsgInputRich.h"

#include "reports/ui/RichEditMgr.h"
#include "windowtexts/MsgInputRichTexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

TMsgInputRichFrm::TMsgInputRichFrm(const std::vector<std::string>* lines, QWidget* owner)
    : TLanguageForm(owner, {windowtexts::kMsgInputRichTexts.begin(), windowtexts::kMsgInputRichTexts.end()})
    , m_fraRichEditMgr(new TRichEditMgrFra(this))
    , m_pnlButtons(new QWidget(this))
    , m_bbtnOk(NewButton("bbtnOk", kOk))
{
    setObjectName(QStringLiteral("MsgInputRichFrm"));
    m_pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    BindCaption(kCaption);
    m_fraRichEditMgr->ToolBar()->hide();
    m_fraRichEditMgr->Editor()->setReadOnly(true);

    // The Ok button centred in its panel, 41 pixels high.
    m_pnlButtons->setFixedHeight(41);
    auto* buttons = new QHBoxLayout(m_pnlButtons);
    buttons->addStretch();
    buttons->addWidget(m_bbtnOk);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_fraRichEditMgr);
    layout->addWidget(m_pnlButtons);
    resize(503, 297);
    setMinimumSize(size());

    m_bbtnOk->setDefault(true);
    connect(m_bbtnOk, &QPushButton::clicked, this, &QDialog::accept);
    m_fraRichEditMgr->LoadNote(lines != nullptr ? *lines : std::vector<std::string>{});
    ApplyMessages();
}

int TMsgInputRichFrm::Run()
{
    return exec() == QDialog::Accepted ? kOkResult : kClosedResult;
}
