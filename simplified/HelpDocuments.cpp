#include "simplified/HelpDocuments.h"

#include "foundation/ApplicationCls.h"
#include "simplified/SimplifiedTexts.h"

std::filesystem::path HelpDocumentPath(const std::filesystem::path& root, const std::string& languageFolder,
                                       std::string_view document)
{
    return root / kHelpFolder / languageFolder / document;
}

std::string MissingHelpDocumentText(const std::filesystem::path& document)
{
    return SimplifiedText(351) + document.string() + SimplifiedText(352);
}

std::string HelpDocumentNotOpenedText()
{
    return SimplifiedText(353);
}
