#include "ui/forms/StoredSelections.h"

#include <QComboBox>

TStoredSelections::TStoredSelections(TDimensionDB& db, std::function<TDimensionDB*()> otherLanguage)
    : m_db(db)
    , m_otherLanguage(std::move(otherLanguage))
{
}

std::optional<int> TStoredSelections::Find(const TListedRows& rows, const std::string& name)
{
    return StoredPosition(rows, m_db, m_otherLanguage, name, m_translated);
}

bool TStoredSelections::Select(QComboBox* list, const TListedRows& rows, const std::string& name)
{
    return Select(list, rows(m_db), rows, name);
}

bool TStoredSelections::Select(QComboBox* list, const std::vector<TListedRow>& shown, const TListedRows& rows,
                               const std::string& name)
{
    std::optional<int> position = StoredPosition(shown, rows, m_otherLanguage, name, m_translated);
    if (position && *position >= list->count())
        position.reset();
    list->setCurrentIndex(position.value_or(-1));
    m_unmatched.erase(list);
    if (!position)
        m_unmatched[list] = name;
    return position.has_value();
}

std::string TStoredSelections::Text(const QComboBox* list) const
{
    if (list->currentIndex() < 0)
        if (const auto unmatched = m_unmatched.find(list); unmatched != m_unmatched.end())
            return unmatched->second;
    return list->currentText().toStdString();
}
