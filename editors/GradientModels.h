#pragma once
// The thermal-gradient models of the design database as the gradient windows and the structure forms
// use them: the reader of the models, their values and their joint links, and the writer and deleter of
// the model editor, each of which changes a model with its layers, periods, values and links as one change
// of the database, reaching a model's rows through its Id only.
#include "casemodel/untGradientThermique.h"
#include "foundation/untDimDB.h"

#include <cstdint>
#include <string>
#include <vector>

// 1-based, entry 0 left empty.
using TGrThId = std::vector<std::int32_t>;
using TGrThModelNames = std::vector<std::string>;
// [period][layer], both 1-based.
using TGrTh2Id = std::vector<std::vector<std::int32_t>>;

// The row Ids of the model last read by LoadModelValues.
struct TGradientModelRowIds
{
    TGrThId LayerIds;
    TGrThId PeriodIds;
    TGrTh2Id ValueIds;

    void Clear() { *this = TGradientModelRowIds(); }
};

class TGradientModelReader
{
public:
    explicit TGradientModelReader(TDimensionDB& db)
        : m_db(db)
    {
    }

    // Every model in table order: both arrays get n + 1 entries, 1 to n the names and Ids. 0 done; -1
    // when the table cannot be read, the arrays left untouched.
    int ListModels(TGrThModelNames& names, TGrThId& ids) const;
    // The model's name, roadway width L and wheel distance Y. 0 done; -1 when its row cannot be read or
    // there is none, the outputs left untouched.
    int GetModel(std::int32_t id, std::string& name, std::int32_t& roadWidth, double& coordY) const;
    // The model's dilatation coefficients by layer, gradients [period][layer] and percentages by period,
    // 1-based in the order of the layer and period numbers, row and column 0 left 0; the row Ids are kept for
    // RowIds. 0 done; -1 the layers cannot be read or there are none (nothing changed), -2 the periods cannot
    // be read or there are none, -3 a layer and period without a value row or whose value cannot be read (the
    // last failure is returned).
    int LoadModelValues(std::int32_t id, TGrThVector& coefficients, TGrThMatrix& gradients,
                        TGrThVector& percentages);
    // The joint types linked to the model, and the model's link rows; the database's result.
    int LoadJointTypesOfModel(std::int32_t id, std::vector<TTypeTransfertJoint>& types) const;
    int LoadJointLinksOfModel(std::int32_t id, std::vector<TLTAJ_ThGrModelCls>& links) const;

    const TGradientModelRowIds& RowIds() const { return m_rowIds; }
    void ForgetRowIds() { m_rowIds.Clear(); }

private:
    TDimensionDB& m_db;
    TGradientModelRowIds m_rowIds;
};

// A model as the editor's fields give it: three layer kinds (1 concrete, 2 asphalt, 3 lean concrete) and
// three periods (1 winter, 2 spring-autumn, 3 summer), all 1-based.
struct TGradientModelEntry
{
    std::string Name;
    std::int32_t RoadWidth = 0; // mm
    double CoordY = 0.0;        // mm
    TGrThVector Dilatation = TGrThVector(4, 0.0);
    TGrThVector Percentages = TGrThVector(4, 0.0);
    double Gradients[4][4] = {}; // [period][layer], °C/mm
};

// A joint type linked to the model; IsDefault: the model is that type's default.
struct TLinkedJointType
{
    std::int32_t JointTypeId = 0;
    std::string Name;
    bool IsDefault = false;
};

// What went wrong in a save or a delete; the window words it with the text of the same number. Nothing
// was written or deleted.
struct TGradientStoreFailure
{
    enum class TKind : int
    {
        None = 0,
        ModelWrite = 27,
        LayerWrite = 28,
        PeriodWrite = 29,
        ValueWrite = 30,
        ValueDelete = 33,
        PeriodDelete = 34,
        LayerDelete = 35,
        ModelDelete = 36,
        LinkFreeId = 50, // Name: the joint type
        LinkWrite = 51,  // Name: the joint type
        LinksRead = 52,
        LinkDelete = 53, // Id: the link
    };
    TKind Kind = TKind::None;
    std::string Name;
    std::int32_t Id = 0;

    bool Done() const { return Kind == TKind::None; }
};

// Writes the model row (its lock flag false, its state as given), its three layers, three periods, nine
// values and its links, as one change of the database. modelId 0 appends a new model under the next free
// Id (given back in modelId); otherwise the model's own rows, found by its Id, are rewritten in place, a
// missing row appended, and links to joint types no longer linked removed.
TGradientStoreFailure SaveGradientModel(TDimensionDB& db, const TGradientModelEntry& entry,
                                        std::int32_t& modelId, std::int32_t state,
                                        const std::vector<TLinkedJointType>& linked);

// Removes the model with its values, periods, layers and links, as one change of the database.
TGradientStoreFailure DeleteGradientModel(TDimensionDB& db, std::int32_t modelId);

// The check of the default links before a save, on every link row of the database. TakenDefault: the
// first type marked as default whose default is another model; WithoutDefault: the types left unmarked
// that no other model is the default of.
struct TDefaultLinkCheck
{
    std::string TakenDefault;
    std::vector<std::string> WithoutDefault;
};
TDefaultLinkCheck CheckDefaultLinks(const std::vector<TLTAJ_ThGrModelCls>& links, std::int32_t modelId,
                                    const std::vector<TLinkedJointType>& linked);

// The names as one comma-separated text, a name holding a blank, a comma or a double quote enclosed in
// double quotes (its own double quotes doubled).
std::string JoinNamesForQuestion(const std::vector<std::string>& names);
