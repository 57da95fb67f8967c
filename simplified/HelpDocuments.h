#pragma once
// The documents the simplified method opens from its Help menu and its technical-note editor: where each
// lies in the installation and what the engineer reads when it is missing or cannot be opened.
// The documents' names (kClassicHelpDocument, kSurfacingChoiceDocument, kTechnicalNoteDocument) are the
// installation's, in foundation/ApplicationCls.h.
#include "foundation/ApplicationCls.h"

#include <filesystem>
#include <string>
#include <string_view>

// root/help/<language folder>/<document>.
std::filesystem::path HelpDocumentPath(const std::filesystem::path& root, const std::string& languageFolder,
                                       std::string_view document);
// Text 351 + the full path + text 352.
std::string MissingHelpDocumentText(const std::filesystem::path& document);
// Text 353.
std::string HelpDocumentNotOpenedText();
