#include "ui/AdherenceModelList.h"

#include "editors/AdherenceModels.h"
#include "editors/qt/AdherenceData.h"

#include <QComboBox>
#include <algorithm>

namespace
{

// What of the chosen model a design depends on.
struct TDesignAdherence
{
    std::int32_t id = 0;
    std::string name;
    TAdherenceGrid grid{};
    bool operator==(const TDesignAdherence&) const = default;
};

TDesignAdherence DesignAdherence(TDimensionDB& db, const std::optional<TChosenAdherenceModel>& chosen)
{
    if (!chosen)
        return {};
    TDesignAdherence adherence{chosen->id, chosen->name, {}};
    ReadAdherenceGrid(db, chosen->id, adherence.grid);
    return adherence;
}

} // namespace

TAdherenceModelList::TAdherenceModelList(QComboBox* list)
    : m_list(list)
{
}

void TAdherenceModelList::Fill(TDimensionDB& db)
{
    const std::optional<TChosenAdherenceModel> before = Chosen();
    m_list->clear();
    if (ListAdherenceModels(db, m_names, m_ids) != 0)
        return;
    for (const std::string& name : m_names)
        m_list->addItem(QString::fromStdString(name));
    const auto kept = before ? std::find(m_ids.begin(), m_ids.end(), before->id) : m_ids.end();
    if (kept != m_ids.end())
        m_list->setCurrentIndex(static_cast<int>(kept - m_ids.begin()));
    else if (m_list->count() > 0)
        m_list->setCurrentIndex(0);
}

std::optional<TChosenAdherenceModel> TAdherenceModelList::Chosen() const
{
    const int index = m_list->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= m_ids.size())
        return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(index);
    return TChosenAdherenceModel{m_ids[i], m_names[i]};
}

bool TAdherenceModelList::Edit(QWidget* owner, const TAdherenceEditing& editing,
                               const TLanguageMessages& editorTexts)
{
    const TDesignAdherence before = DesignAdherence(editing.db, Chosen());
    TfrmAdherence editor(editing.administrator, owner, editing.db, editing.defaultDb);
    editor.SetMessages(editorTexts);
    editor.ApplyMessages();
    editor.exec();
    Fill(editing.db);
    return DesignAdherence(editing.db, Chosen()) != before;
}
