#pragma once
// The hints of the asphalt structure form's lists: the chosen material with its characteristics as the
// form read them from the design database, one line each (joined by kHintBreak), in the form's language. A
// row that is not found gives an empty hint.
#include "casemodel/untParametres.h"
#include "foundation/LanguageTypesCls.h"
#include "foundation/untDimDB.h"
#include "ui/asphalt/AsphaltFormTables.h"
#include "ui/forms/MaterialHints.h"

#include <cstdint>
#include <string>

// The form's words for the lines the structure forms share.
TMaterialHintWords AsphaltHintWords(const TLanguageMessages& texts);

class TAsphaltListHints
{
public:
    // All must outlive the object. The database gives a mix with known moduli its measured values.
    TAsphaltListHints(const TAsphaltFormTables& tables, TDimensionDB& db, const TParametresCls& parameters,
                      const TLanguageMessages& texts, char decimalSeparator);

    // A surface layer's material by its code and its row's Id: an asphalt mix of the wearing-course or
    // sub-layer table (codes 3 and 4), a concrete (5), a mix with known moduli (6 and 7). Other codes have
    // no list, and no hint.
    std::string SurfaceLayer(int code, std::int32_t id) const;
    // The materials chosen by name.
    std::string BoundFoundation(const std::string& name) const;
    std::string UnboundFoundation(const std::string& name) const;
    std::string Subfoundation(const std::string& name) const;
    std::string Soil(const std::string& name) const;
    std::string JointType(const std::string& name) const;
    // A layer given by its modulus: what the design takes for its other characteristics.
    std::string BoundFoundationByModulus() const;
    std::string UnboundFoundationByModulus() const;
    std::string SubfoundationByModulus() const;

private:
    template <class TRow>
    std::string AsphaltMix(const TRow& row) const;
    std::string KnownModuliMix(std::int32_t id) const;
    std::string Number(double value, int decimals) const;

    const TAsphaltFormTables& m_tables;
    TDimensionDB& m_db;
    const TParametresCls& m_parameters;
    const TLanguageMessages& m_texts;
    char m_separator;
};
