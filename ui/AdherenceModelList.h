#pragma once
// The adherence model list of a structure form: the models of the design database in a pick list, the
// chosen one's Id and name, and the adherence model editor opened from the form. Both structure forms keep
// their list through it, so that a model changed in the editor withdraws a design in either form alike.
#include "foundation/LanguageTypesCls.h"
#include "ui/forms/MissingRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QWidget;
class TDimensionDB;

// The chosen model as the computation loads it.
struct TChosenAdherenceModel
{
    std::int32_t id = 0;
    std::string name;
};

// What the editor needs of the program.
struct TAdherenceEditing
{
    TDimensionDB& db;
    TDimensionDB* defaultDb = nullptr; // the default-values database, for the editor's Default button
    bool administrator = false;
};

class TAdherenceModelList
{
public:
    explicit TAdherenceModelList(QComboBox* list);

    // Lists the models of the database in its order: the model chosen before stays chosen while it exists,
    // else the first is chosen. A table that cannot be read leaves the list empty.
    void Fill(TDimensionDB& db);
    // The chosen model; none when nothing is chosen.
    std::optional<TChosenAdherenceModel> Chosen() const;

    // Opens the editor with its texts (TfrmAdherence::kMessageCount of them), then lists the models as the
    // editor left them. True when the chosen model's name or coefficients changed, or it was deleted: a
    // design made with it no longer stands.
    bool Edit(QWidget* owner, const TAdherenceEditing& editing, const TLanguageMessages& editorTexts);

private:
    QComboBox* m_list;
    std::vector<std::string> m_names;
    std::vector<std::int32_t> m_ids;
};
