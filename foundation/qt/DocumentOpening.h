#pragma once
// Opens a document (a manual, a preparation sheet) with the program the desktop associates with its type,
// or tells the engineer why it did not open, where the file is and how to open it by hand. A computer
// without a desktop has no such program, and the desktop would then start nothing without a word.
#include <QString>
#include <cstdint>
#include <filesystem>

class QWidget;

namespace ui
{

// What the engineer reads when the document does not open: `missing` when the file is not there,
// `notOpened` when it is, followed then by its full path and how to open it by hand.
struct TDocumentRefusals
{
    QString missing;
    QString notOpened;
};

// The lines after a refusal of an existing document: its path and how to open it by hand, in the
// language (0 French, 1 English).
QString HowToOpenDocument(const std::filesystem::path& document, std::uint8_t language);

// True when the desktop accepted the document; otherwise an information box over the parent has said why.
bool OpenDocument(QWidget* parent, const std::filesystem::path& document, const TDocumentRefusals& refusals,
                  std::uint8_t language);

} // namespace ui
