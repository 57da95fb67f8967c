#pragma once
// Opens one of the simplified method's documents with the desktop's program for it, or says why not.
#include <cstdint>
#include <filesystem>

class QWidget;

// A missing document shows texts 351 + path + 352, a document the desktop cannot show text 353 with its
// path and how to open it by hand in the language (0 French, 1 English), each in an information box over
// the parent; nothing is raised.
void OpenSimplifiedHelpDocument(QWidget* parent, const std::filesystem::path& document,
                                std::uint8_t language);
