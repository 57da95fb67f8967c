#pragma once
// The structure of the case as a structure form found it or last entered it whole, so that what the form
// leaves behind when it closes is a structure the case really held: a Compute or a save refused half-way,
// or entries changed and never computed, leave the structure read from the file or entered before, its
// completeness and its results included, instead of a mixture marked incomplete that a save would write
// without its layers. Plain C++: the form keeps it, the structure classes are copied whole.
#include "casemodel/untCas.h"

#include <optional>

template <class TStructure>
class TKeptStructure
{
public:
    // The structure as it now stands, complete or not.
    void Keep(const TStructure& structure) { m_values = structure; }
    // Nothing is put back any more: the structure now describes another design.
    void Forget() { m_values.reset(); }
    // Puts the kept values back into the structure, its completeness included; its results stand only when
    // no change withdrew them since (a changed entry, model or gradient clears the structure's computed
    // mark). False, changing nothing, when nothing is kept.
    bool PutBack(TStructure& structure) const
    {
        if (!m_values)
            return false;
        const bool computed = structure.IsComputed && m_values->IsComputed;
        structure = *m_values;
        structure.IsComputed = computed;
        return true;
    }

private:
    std::optional<TStructure> m_values;
};

// The structure of the case's own kind, whichever it is. It is kept for one case: the form keeps it anew
// whenever it shows another case. A structure of another kind, which a form switching the case's kind makes
// anew, takes back the values kept for that kind.
class TKeptCaseStructure
{
public:
    void Keep(const TCasCls& cas)
    {
        Forget();
        switch (cas.StructType())
        {
            case TStructureKind::Flexible:
                if (cas.Souple() != nullptr)
                    m_flexible.Keep(*cas.Souple());
                break;
            case TStructureKind::SemiRigid:
                if (cas.SemiRigide() != nullptr)
                    m_semiRigid.Keep(*cas.SemiRigide());
                break;
            case TStructureKind::Rigid:
                if (cas.Rigide() != nullptr)
                    m_rigid.Keep(*cas.Rigide());
                break;
            default:
                break;
        }
    }
    void Forget()
    {
        m_flexible.Forget();
        m_semiRigid.Forget();
        m_rigid.Forget();
    }
    // True when a structure was kept for the case's kind and the case's structure got its values back.
    bool PutBack(TCasCls& cas) const
    {
        switch (cas.StructType())
        {
            case TStructureKind::Flexible:
                return cas.Souple() != nullptr && m_flexible.PutBack(*cas.Souple());
            case TStructureKind::SemiRigid:
                return cas.SemiRigide() != nullptr && m_semiRigid.PutBack(*cas.SemiRigide());
            case TStructureKind::Rigid:
                return cas.Rigide() != nullptr && m_rigid.PutBack(*cas.Rigide());
            default:
                return false;
        }
    }

private:
    TKeptStructure<TStructureSoupleCls> m_flexible;
    TKeptStructure<TStructureSemiRigideCls> m_semiRigid;
    TKeptStructure<TStructureRigideCls> m_rigid;
};
