#pragma once
// Opens one of the simplified method's documents with the desktop's program for it, or says why not.
#include <filesystem>

class QWidget;

// A missing document shows texts 351 + path + 352, a refusal of the desktop text 353, each in an
// information box over the parent; nothing is raised.
void OpenSimplifiedHelpDocument(QWidget* parent, const std::filesystem::path& document);
