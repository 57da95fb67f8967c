#include "ui/GradientChooser.h"

#include "editors/qt/GradientThermique.h"

bool ChooseGradientModel(QWidget* owner, const TGradientChoosing& choosing, TGradientThermiqueCls& gradient,
                         const TLanguageMessages& chooserTexts, std::uint8_t language)
{
    TGradientThermiqueForm chooser(choosing.root, owner, gradient, choosing.administrator, choosing.db);
    chooser.SetMessages(chooserTexts);
    chooser.SetLanguage(language);
    chooser.ApplyMessages();
    return chooser.exec() == TGradientThermiqueForm::kAccepted;
}
