#include "editors/AdherenceModels.h"

#include "foundation/NumberFormat.h"
#include "foundation/PhysicalRanges.h"
#include "foundation/TextTools.h"

#include <algorithm>

namespace
{

using R = TDBRequestKind;

bool IsKind(std::int32_t kind)
{
    return kind >= 1 && kind <= kAdherenceKinds;
}

TACoucheADH Entries(const std::array<std::optional<double>, kAdherenceClasses>& row)
{
    TACoucheADH entries{};
    for (int c = 1; c <= kAdherenceClasses; ++c)
    {
        entries[static_cast<std::size_t>(c)].Code = 10.0 * c;
        entries[static_cast<std::size_t>(c)].Coefficient = row[static_cast<std::size_t>(c - 1)].value_or(0.0);
    }
    return entries;
}

// Writes one kind of the model: its stored row when it has one, else a new row with new coefficients.
int WriteKind(TDimensionDB& db, std::int32_t modelId, int kind, const std::vector<TTypeADH>& stored,
              const TAdherenceGrid& grid)
{
    const auto found = std::find_if(stored.begin(), stored.end(),
                                    [&](const TTypeADH& row) { return row.TypeInterface == kind; });
    const R request = found != stored.end() ? R::rkUpdate : R::rkAppend;
    TTypeADH row{0, modelId, kind};
    if (found != stored.end())
        row.Id = found->Id;
    else if (db.NextFreeId("TypeAdherence", row.Id) != 0)
        return -2;
    if (db.SaveTypeAdherence(request, row) != 0)
        return -2;
    return db.SaveAdherenceCouches(row.Id, request, Entries(grid[static_cast<std::size_t>(kind - 1)])) != 0
               ? -2
               : 0;
}

} // namespace

int ListAdherenceModels(TDimensionDB& db, std::vector<std::string>& names, std::vector<std::int32_t>& ids)
{
    names.clear();
    ids.clear();
    std::vector<TModelADH> models;
    if (db.LoadModelAdherence(0, R::rkAll, models) != 0)
        return -1;
    for (const TModelADH& model : models)
    {
        names.push_back(model.Nom);
        ids.push_back(model.Id);
    }
    return 0;
}

int ReadAdherenceGrid(TDimensionDB& db, std::int32_t modelId, TAdherenceGrid& grid)
{
    grid = TAdherenceGrid{};
    std::vector<TTypeADH> kinds;
    if (db.LoadTypeAdherence(modelId, R::rkModelAdherence, kinds) != 0)
        return -1;
    for (const TTypeADH& kind : kinds)
    {
        TACoucheADH entries{};
        if (!IsKind(kind.TypeInterface) || db.LoadAdherenceCouches(kind.Id, entries) != 0)
            continue;
        auto& row = grid[static_cast<std::size_t>(kind.TypeInterface - 1)];
        for (int c = 1; c <= kAdherenceClasses; ++c)
            row[static_cast<std::size_t>(c - 1)] = entries[static_cast<std::size_t>(c)].Coefficient;
    }
    return 0;
}

int WriteAdherenceModel(TDimensionDB& db, const TModelADH& model, bool isNew, const TAdherenceGrid& grid)
{
    if (model.Id <= 0)
        return -1;
    TDimensionDB::TTransaction transaction(db);
    if (!transaction.IsOpen())
        return -2;
    std::vector<TTypeADH> stored;
    if (!isNew && db.LoadTypeAdherence(model.Id, R::rkModelAdherence, stored) != 0)
        return -2;
    if (db.SaveModelAdherence(isNew ? R::rkAppend : R::rkUpdate, model) != 0)
        return -2;
    for (int kind = 1; kind <= kAdherenceKinds; ++kind)
        if (WriteKind(db, model.Id, kind, stored, grid) != 0)
            return -2;
    return transaction.Commit();
}

TAdherenceDeleteFailure DeleteAdherenceModel(TDimensionDB& db, std::int32_t modelId)
{
    using F = TAdherenceDeleteFailure;
    if (modelId <= 0)
        return F::Model;
    TDimensionDB::TTransaction transaction(db);
    if (!transaction.IsOpen())
        return F::Coefficients;
    std::vector<TTypeADH> kinds;
    if (db.LoadTypeAdherence(modelId, R::rkModelAdherence, kinds) != 0)
        return F::Kinds;
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind)
    {
        if (db.DeleteAdherenceCouches(kind->Id, R::rkDelete) != 0)
            return F::Coefficients;
        if (db.DeleteTypeAdherence(kind->Id, R::rkDelete) != 0)
            return F::Kinds;
    }
    if (db.DeleteModelAdherence(modelId, R::rkDelete) != 0 || transaction.Commit() != 0)
        return F::Model;
    return F::None;
}

bool AdherenceNameUsedByAnother(TDimensionDB& db, const std::string& name, std::int32_t modelId)
{
    std::vector<TModelADH> models;
    db.LoadModelAdherence(0, R::rkAll, models);
    return std::any_of(models.begin(), models.end(),
                       [&](const TModelADH& model) { return model.Id != modelId && model.Nom == name; });
}

TAdherenceCellsRead ReadAdherenceCells(const TAdherenceCellTexts& texts, const TNumberWords& words,
                                       char separator, const std::function<std::string(int, int)>& cellName)
{
    using V = TAdherenceCellsRead::TVerdict;
    TAdherenceCellsRead read;
    // Missing cells are reported before unreadable ones, whichever comes first in the grid.
    for (int kind = 1; kind <= kAdherenceKinds && read.Verdict == V::Taken; ++kind)
        for (int c = 1; c <= kAdherenceClasses; ++c)
            if (TrimControl(texts[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(c - 1)])
                    .empty())
            {
                read = {V::Missing, {}, kind, c, {}};
                break;
            }
    if (read.Verdict != V::Taken)
        return read;
    TNumberRule rule;
    rule.Kind = TNumberKind::Real;
    rule.Bounds = {PhysicalBounds(TPhysicalKind::Fraction)};
    rule.LimitDigits = 0;
    for (int kind = 1; kind <= kAdherenceKinds; ++kind)
        for (int c = 1; c <= kAdherenceClasses; ++c)
        {
            rule.Name = cellName(kind, c);
            const TNumberCheck check = CheckNumberText(
                TrimControl(texts[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(c - 1)]), rule,
                words, separator);
            if (!check.Taken())
                return {V::Refused, {}, kind, c, check.Refusal};
            read.Grid[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(c - 1)] = check.Value;
        }
    return read;
}

std::string AdherenceCellText(double coefficient, char separator)
{
    return FormatGeneral15(coefficient, separator);
}
