#pragma once
// The thermal-gradient chooser as the structure forms open it on the case's model.
#include "foundation/LanguageTypesCls.h"

#include <cstdint>
#include <filesystem>

class QWidget;
class TDimensionDB;
class TGradientThermiqueCls;

struct TGradientChoosing
{
    std::filesystem::path root; // the installation root, where the chooser finds its picture
    TDimensionDB& db;
    bool administrator = false;
};

// Opens the chooser in the opener's language with its texts (TGradientThermiqueForm::kMessageCount of them);
// true when the engineer accepted a model, which the chooser then wrote into `gradient`.
bool ChooseGradientModel(QWidget* owner, const TGradientChoosing& choosing, TGradientThermiqueCls& gradient,
                         const TLanguageMessages& chooserTexts, std::uint8_t language);
