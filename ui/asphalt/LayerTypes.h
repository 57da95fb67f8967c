#pragma once
// The surface layers of a flexible or semi-rigid structure as the asphalt form keeps them while they are
// entered: how many there are and the material code of each, from the deepest up. The engineer picks them
// as a picture in the surfacing choice, and the picture's file name is their code ("N_4_3": a lower layer
// of code 4 under a wearing course of code 3). Also the rules of the surfacing choice that need no window:
// which picture folder a reinforce kind shows, how the existing-layer buttons change the kind, and which
// pictures are offered without the concrete module.
#include "casemodel/AsphaltStructureCls.h"
#include "casemodel/StructureCls.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TLayerType
{
    int Position = 0; // 1 = the deepest surface layer; the wearing course has the highest
    int Code = 0;     // TSurfaceLayerMaterial code, 1 to 8

    TSurfaceLayerMaterial Material() const { return static_cast<TSurfaceLayerMaterial>(Code); }
};

// A new layer whose material the engineer picks in a list of the design database: an asphalt mix of the
// catalogue or with known moduli, or a new concrete.
bool IsListedMaterial(TSurfaceLayerMaterial material);
// A layer entered by its known moduli: a mix with known moduli, or the existing asphalt measured so.
bool HasKnownModuli(TSurfaceLayerMaterial material);
// An asphalt layer whose row shows the known-moduli box (neither concrete nor the existing asphalt entered
// by its measured modulus).
bool OffersKnownModuliChoice(TSurfaceLayerMaterial material);
// The material a row's known-moduli box gives: the existing asphalt by its modulus or its known moduli, or
// a new mix of the catalogue or with known moduli for the wearing course or a lower layer.
TSurfaceLayerMaterial KnownModuliChoice(bool existingLayer, bool wearingCourse, bool knownModuli);

class TLayerTypes
{
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    // index from 0 (the deepest layer); throws std::out_of_range outside the list.
    const TLayerType& GetItem(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    void SetCode(int index, int code) { m_items.at(static_cast<std::size_t>(index)).Code = code; }
    int Add(TLayerType layer);
    // Empties the list; the code text stays.
    void Clear() { m_items.clear(); }

    // The text the list was last parsed from (the name of the picture chosen); empty at creation.
    const std::string& Code() const { return m_code; }

    // Rebuilds the list from a code text "N_c_c_...": one layer per code character at positions 3, 5, ...
    // (1-based), the deepest first. A trimmed text of two characters or fewer leaves the list empty and
    // the code text as it was; a text with a character that is not a digit where a code stands, or of
    // even length, leaves the list empty (the code text is the trimmed text). True when layers were read.
    bool ParseCode(std::string_view text);

    // Whether a layer of existing or new concrete (codes 1 and 5) is among the layers.
    bool HasConcreteLayer() const;

private:
    std::vector<TLayerType> m_items;
    std::string m_code;
};

// Whether the structure holds a surfacing the engineer chose (read from a case file or entered in the
// form, complete or not): one to four surface layers, each of an entered material. Only a structure that
// holds none opens the surfacing choice as a new one.
bool HoldsSurfacing(const TAsphaltStructureCls& structure);

// The folder of the surfacing pictures of a reinforce kind, relative to the language's images folder:
// "dimension/multilayer" for a new design, "reinforce/existing_concrete" for kinds 2 and 4,
// "reinforce/existing_asphalt" for 3 and 5, "reinforce/no_existing" for 6; none for the other kinds.
std::optional<std::filesystem::path> SurfacingFolder(TReinforceKind kind);

// The existing-layer buttons of the surfacing choice.
enum class TExistingLayerChoice : int
{
    Asphalt = 0,
    Concrete = 1,
    None = 2,
};
// The kind the button makes of the current one: asphalt turns 2 into 3 and 4 and 6 into 5; concrete 3
// into 2 and 5 and 6 into 4; none 4 and 5 into 6; every other kind stays.
TReinforceKind KindAfterExistingLayerChoice(TReinforceKind kind, TExistingLayerChoice choice);

// Whether a picture file (a name matching "N*.bmp") is offered: without the concrete module, a name with
// a layer of existing or new concrete ("_1" or "_5") is not.
bool IsSurfacingPictureOffered(std::string_view fileName, bool concreteModule);

// The surfacing pictures of a row folder that the window offers, sorted by name so that the rows read the
// same on every file system; an empty list when the folder has none.
std::vector<std::string> SurfacingPictures(const std::filesystem::path& rowFolder, bool concreteModule);

// The file name of a picture's selected variant: "Y" in place of its first character.
std::string SelectedVariantName(std::string_view fileName);
