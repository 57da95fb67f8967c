#pragma once
// The lists of a structure form that show the rows a case keeps by name, on the window's side (the lookup
// lives in StoredMaterial.h, plain C++). A name neither language's design database holds leaves its list
// without a selection and is kept, so that the computation refuses it by that name instead of designing
// on whatever item the list showed; a name found through the other language's rows is told once.
#include "ui/forms/StoredMaterial.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

class QComboBox;

class TStoredSelections
{
public:
    TStoredSelections(TDimensionDB& db, std::function<TDimensionDB*()> otherLanguage);

    // The position in the list of the row standing for the name; none when neither database names it.
    std::optional<int> Find(const TListedRows& rows, const std::string& name);
    // Selects that row; false, leaving the list without a selection and keeping the name, when there is none.
    bool Select(QComboBox* list, const TListedRows& rows, const std::string& name);
    // The same for a list showing rows already read: `rows` reads only the other language's.
    bool Select(QComboBox* list, const std::vector<TListedRow>& shown, const TListedRows& rows,
                const std::string& name);
    // The list's text, or the stored name it could not select.
    std::string Text(const QComboBox* list) const;
    // The engineer chose an item: the stored name is no longer the list's.
    void Forget(const QComboBox* list) { m_unmatched.erase(list); }
    // A case is opened anew.
    void Clear() { m_unmatched.clear(); }
    // True once after a name was found through the other language's rows.
    bool TakeTranslated() { return std::exchange(m_translated, false); }

private:
    TDimensionDB& m_db;
    std::function<TDimensionDB*()> m_otherLanguage;
    std::map<const QComboBox*, std::string> m_unmatched;
    bool m_translated = false;
};
