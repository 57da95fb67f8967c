#pragma once
// The material catalogues of the design database as the materials browser and its record dialog handle
// them: seven families, each with one or two tables, every record seen as a name and up to five numbers
// (the dialog's fields 2 to 6) so that the windows need no code per table.
#include "foundation/PhysicalRanges.h"
#include "foundation/RecordTable.h"
#include "foundation/untDimDB.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The family codes of the table Materials.
enum class TMaterialFamily : int
{
    Asphalt = 1,            // grid 1 CouchesRoulEnrobe, grid 2 SousCouchesEnrobe
    Concrete = 2,           // grid 1 Beton, grid 2 TypeTransfertJoint
    BoundFoundation = 3,    // FondationLiee
    UnboundFoundation = 4,  // FondationNonLiee
    SubFoundation = 5,      // SousFondation
    Soil = 6,               // Sol
    KnownModuliAsphalt = 7, // KnownModuliAsphaltName, wearing courses in grid 1, other layers in grid 2
};

// A family and one of its grids (1 upper, 2 lower): one table of the design database.
struct TMaterialKind
{
    TMaterialFamily Family = TMaterialFamily::Asphalt;
    int SubFamily = 1;

    bool IsJointType() const { return Family == TMaterialFamily::Concrete && SubFamily == 2; }
    bool operator==(const TMaterialKind&) const = default;
};

// Whether the family code is one of the seven; a family of one table only has grid 1.
bool IsMaterialFamily(int code);
bool HasLowerGrid(TMaterialFamily family);

// The table a kind is stored in (the argument of NextFreeId).
const char* MaterialTable(TMaterialKind kind);

// How many of the values (fields 2 to 6) the kind uses.
int MaterialValueCount(TMaterialKind kind);

// One record of any kind. Values holds fields 2 to 6 in the dialog's order:
//   asphalt mixes:        binder %, voids %, penetration, ring-and-ball temperature, epsi6
//   concretes:            characteristic cylinder compressive strength
//   joint types:          transfer coefficient, dynamic factor
//   bound foundations:    modulus, tensile strength, cracked modulus
//   (sub-)foundations:    modulus, Poisson ratio
//   soils:                modulus, Poisson ratio, k
//   mixes, known moduli:  frequency, modulus at 0 °C, at 15 °C, at 30 °C, epsi6
// A known-moduli mix's moduli are those of its values at exactly 0, 15 and 30 °C, whatever their order
// in the table; a temperature the mix has no value for is empty, as is its frequency when it has no
// value at all.
struct TMaterialRecord
{
    std::int32_t Id = 0;
    std::string Name;
    std::array<std::optional<double>, 5> Values{};
    bool NonClassic = false; // asphalt mixes: a non-classic (modified) binder
    bool Locked = false;
    std::int32_t State = 0;
};

// The decimals a value (0 to 4: fields 2 to 6) is shown with, in the browser's grids and the dialog's
// fields alike: enough for the delivered values (a Poisson ratio 0.35, a k of 0.045).
int MaterialValueDigits(TMaterialKind kind, int value);

// What a value (0 to 4: fields 2 to 6) measures, which sets the values no material can have; none for a
// value the user does not type (a known-moduli mix's frequency).
std::optional<TPhysicalKind> MaterialValueKind(TMaterialKind kind, int value);

// Every record of the kind in reading order. 0 done; otherwise the records read before the failure.
int ReadMaterials(TDimensionDB& db, TMaterialKind kind, std::vector<TMaterialRecord>& records);

// The record of that Id, or none when it is missing or cannot be read. Serves the Default button on the
// default-values database: the values come back as stored, to the bit.
std::optional<TMaterialRecord> ReadMaterial(TDimensionDB& db, TMaterialKind kind, std::int32_t id);

// Writes the record under its Id (appended when isNew, else rewritten), with the lock cleared, as one
// change of the database; a value the kind uses but the record leaves empty is written as 0. A new
// known-moduli mix gets three values at the frequency given (numbered parameter 66) and 0, 15 and 30 °C;
// a stored one keeps its frequencies and takes the three moduli at the values of those temperatures, a
// modulus for a temperature it has no value at becoming a new value at the frequency of its others.
// 0 done; otherwise nothing was written.
int WriteMaterial(TDimensionDB& db, TMaterialKind kind, bool isNew, const TMaterialRecord& record,
                  double frequency);

// Removes the record with what hangs on it (a mix's values, a joint type's links to thermal-gradient
// models) as one change. 0 done; otherwise nothing was deleted.
int DeleteMaterial(TDimensionDB& db, TMaterialKind kind, std::int32_t id);

// The dialog's save checks, in their order.
enum class TMaterialEntryCheck : int
{
    Done = 0,
    MissingData = 1, // a required field is blank
    NameUsed = 2,    // another record of the same table (same wearing-course flag) has the name
};

// The fields the kind requires (1 the name, 2 to 6 the values), each trimmed: 1 and 2 always, 3 except
// for a concrete, 4 to 6 for asphalt mixes and mixes with known moduli, 4 for bound foundations and
// soils. The name must differ, exactly, from the names of the other records (by Id) of the table.
TMaterialEntryCheck CheckMaterialEntry(TMaterialKind kind, const std::array<std::string, 6>& fields,
                                       std::int32_t id, const std::vector<TMaterialRecord>& tableRecords);

// A text without its leading and trailing blanks.
std::string TrimmedText(const std::string& text);

// ---- joint types and their thermal-gradient models --------------------------------------------------

// The names of the thermal-gradient models linked to a joint type, in model Id order; none when the links
// cannot be read.
std::optional<std::vector<std::string>> ReadJointTypeModelNames(TDimensionDB& db, std::int32_t jointTypeId);

// The models chosen for a joint type, in the order of the dialog's default-model list, and which of them
// is the default one (an index into ModelIds).
struct TJointTypeLinks
{
    std::vector<std::int32_t> ModelIds;
    std::size_t DefaultIndex = 0;
};

// What stopped the write of a joint type; each has its own text in the record dialog.
enum class TJointTypeFailure : int
{
    None = 0,
    TypeNotWritten = 1,  // the joint type's own row
    LinksUnreadable = 2, // the links it had
    NoFreeLinkId = 3,    // FailedModelId names the model
    LinkNotWritten = 4,  // FailedModelId names the model
    LinkNotDeleted = 5,  // FailedLinkId names the link
};
struct TJointTypeWrite
{
    TJointTypeFailure Failure = TJointTypeFailure::None;
    std::int32_t FailedModelId = 0;
    std::int32_t FailedLinkId = 0;
};

// Writes a joint type and, when links are given, makes its links those models, exactly one of them
// marked the default: a link to a model no longer chosen is deleted, one to a model still chosen keeps its
// Id, a newly chosen model gets a new link. Without links (no model chosen) the links it has stay as they
// are. Everything as one change: on any failure nothing was written.
TJointTypeWrite WriteJointType(TDimensionDB& db, bool isNew, const TMaterialRecord& record,
                               const std::optional<TJointTypeLinks>& links);

// ---- the browser's view of a family -----------------------------------------------------------------

// One grid of the materials browser as a record family: its kind's records read and deleted (the
// dialog writes them). For joint types, the names of each one's linked models are read along.
class TMaterialRecordFamily : public IRecordFamily<TMaterialRecord>
{
public:
    TMaterialRecordFamily(TDimensionDB& db, TMaterialKind kind);

    TMaterialKind Kind() const { return m_kind; }
    // The linked models read with the last Load; none when they could not be read.
    std::optional<std::vector<std::string>> ModelNames(std::int32_t jointTypeId) const;

    int Load(std::vector<TMaterialRecord>& records) override;
    int Append(TMaterialRecord& record) override;
    int Update(const TMaterialRecord& record) override;
    int Delete(const TMaterialRecord& record) override;
    int Together(const std::function<int()>& body) override;

private:
    TDimensionDB& m_db;
    TMaterialKind m_kind;
    std::map<std::int32_t, std::optional<std::vector<std::string>>> m_modelNames;
};
