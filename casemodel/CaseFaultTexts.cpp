#include "casemodel/CaseFaultTexts.h"

#include "foundation/NumberFormat.h"
#include "foundation/TextTools.h"
#include "platform/FileIO.h"
#include "windowtexts/MainformSentences.h"
#include "windowtexts/StartupSentences.h"

#include <cerrno>
#include <cmath>

namespace
{

using M = TMainformSentence;
using P = TCaseValueFault::TPlace;

std::string Said(const TSentenceOf& sentence, M which)
{
    return sentence(SentenceNumber(which));
}

std::string Said(const TSentenceOf& sentence, TStartupSentence which)
{
    return sentence(SentenceNumber(which));
}

// Where the value stands in the case.
std::string PlaceText(const TCaseValueFault& fault, const TSentenceOf& s)
{
    const std::string index = std::to_string(fault.Index);
    switch (fault.Place)
    {
        case P::Traffic:
            return Said(s, M::InTrafficSection);
        case P::TrafficClass:
            return FillMarks(Said(s, M::InTrafficClass), {index});
        case P::TrafficCorrection:
            return Said(s, M::InTrafficCorrection);
        case P::Climate:
            return Said(s, M::InClimateSection);
        case P::ClimateMonth:
            return FillMarks(Said(s, M::InClimateMonth), {index});
        case P::Header:
            return Said(s, M::InCaseHeader);
        case P::StructureSection:
            return FillMarks(Said(s, M::InStructureSection), {fault.Section});
        case P::SurfaceLayer:
            return FillMarks(Said(s, M::InSurfaceLayer), {index});
        case P::ThermalGradient:
            if (fault.Index > 0)
                return FillMarks(Said(s, M::InGradientRecord), {index, fault.Section});
            return Said(s, M::InGradientSection);
        case P::Adherence:
            return Said(s, M::InAdherenceSection);
    }
    return {};
}

// The value as the file holds it, or as the case holds it in memory.
std::string ShownValue(const TCaseValueFault& fault, char separator)
{
    if (!fault.Text.empty())
        return fault.Text;
    return std::isfinite(fault.Value) ? FormatGeneral15(fault.Value, separator)
                                      : FormatFixed(fault.Value, 0, separator);
}

// Why the value is refused, worded as the number fields word it.
std::string RefusalText(const TCaseValueFault& fault, const TSentenceOf& s, const TNumberWords& words,
                        char separator)
{
    if (fault.Refusal == TValueRefusal::NoValue)
        return FillMarks(Said(s, M::ElementWithoutValue), {fault.Element});
    const std::string subject =
        FillMarks(Said(s, M::ValueOfElement), {ShownValue(fault, separator), fault.Element});
    switch (fault.Refusal)
    {
        case TValueRefusal::NotANumber:
            return subject + Said(s, M::ValueNotFinite);
        case TValueRefusal::NotWhole:
            return subject + Said(s, M::ValueNotWhole);
        case TValueRefusal::OutsideLimits:
        case TValueRefusal::NoValue:
            break;
    }
    TNumberRule rule;
    rule.Bounds = {fault.Bounds};
    rule.LimitDigits = LimitDigits(fault.Bounds);
    rule.Name = subject;
    std::string refusal = CheckNumberValue(fault.Value, rule, words, separator).Refusal;
    if (refusal.empty()) // a value that is within the limits after all has no refusal of its own
        refusal = subject + Said(s, M::ValueNotFinite);
    return refusal;
}

} // namespace

std::string ValueFaultText(const TCaseValueFault& fault, const TSentenceOf& sentence,
                           const TNumberWords& words, char separator)
{
    return PlaceText(fault, sentence) + "\n" + RefusalText(fault, sentence, words, separator);
}

std::string PartName(TCaseFilePart part, const TSentenceOf& sentence)
{
    switch (part)
    {
        case TCaseFilePart::Climate:
            return Said(sentence, M::RowClimate);
        case TCaseFilePart::Traffic:
            return Said(sentence, M::RowTraffic);
        case TCaseFilePart::RigidStructure:
        case TCaseFilePart::SemiRigidStructure:
        case TCaseFilePart::FlexibleStructure:
            return Said(sentence, M::RowStructure);
        case TCaseFilePart::ThermalGradient:
            return Said(sentence, M::MenuDatabaseGradients);
        case TCaseFilePart::Adherence:
            return Said(sentence, M::MenuDatabaseAdherence);
        case TCaseFilePart::None:
        case TCaseFilePart::Header:
            break;
    }
    return Said(sentence, M::RowStructureType);
}

std::string WriteFaultText(const TCaseWriteFault& fault, const TSentenceOf& sentence,
                           const TNumberWords& words, char separator, bool mixesUnreadable)
{
    const auto refused = [&](const std::string& cause)
    { return FillMarks(Said(sentence, M::SaveFileSystemRefused), {cause}); };
    switch (fault.FileRefusal)
    {
        case TFileRefusal::NotARegularFile:
            return refused(Said(sentence, M::SaveNotRegularFile));
        case TFileRefusal::SystemError:
            return refused(FileErrorCause(fault.ErrorNumber, sentence));
        case TFileRefusal::Unnumbered:
            return refused(fault.FileSystemCause);
        case TFileRefusal::None:
            break;
    }
    if (fault.MixLayer > 0)
        return FillMarks(Said(sentence, mixesUnreadable ? M::SaveMixUnreadable : M::SaveMixMissing),
                         {std::to_string(fault.MixLayer), fault.MixLayerName, std::to_string(fault.MixId)});
    if (fault.Value)
        return ValueFaultText(*fault.Value, sentence, words, separator);
    return FillMarks(Said(sentence, M::SavePartFailed), {PartName(fault.Part, sentence)});
}

std::string FileErrorCause(int errorNumber, const TSentenceOf& sentence)
{
    using S = TStartupSentence;
    switch (errorNumber)
    {
        case 0:
            return Said(sentence, S::CauseNotARegularFile);
        case EACCES:
        case EPERM:
            return Said(sentence, S::CausePermissionDenied);
        case EROFS:
            return Said(sentence, S::CauseReadOnlyFileSystem);
        case EISDIR:
        case ENOTEMPTY:
            return Said(sentence, S::CauseIsAFolder);
        case ENOSPC:
        case EDQUOT:
            return Said(sentence, S::CauseDiskFull);
        case ENOTDIR:
            return Said(sentence, S::CauseNotAFolderInPath);
        case EIO:
            return Said(sentence, S::CauseInputOutput);
        case ENOENT:
            return Said(sentence, S::CauseMissing);
        default:
            return FillMarks(Said(sentence, S::CauseSystemError), {platform::SystemErrorName(errorNumber)});
    }
}
