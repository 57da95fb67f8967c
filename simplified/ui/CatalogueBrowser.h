#pragma once
// Opens the catalogue browser of the simplified method, modally: the catalogue's products and their
// characteristics by category, level, characterisation and visual appearance, read only.
#include "foundation/LanguageTypesCls.h"

class QWidget;
class TSimplifiedComputationDBCls;

// The catalogue shows its term lists in the language it was set to; texts: the window's 38 texts in the
// current language (windowtexts::kSimplifiedComputationDBsFrmTexts, or the sentence slice of
// "TSimplifiedComputationDBsFrm").
void ShowCatalogueBrowser(QWidget* owner, TSimplifiedComputationDBCls& catalogue,
                          const TLanguageMessages& texts);
// The same with the built-in French texts.
void ShowCatalogueBrowser(QWidget* owner, TSimplifiedComputationDBCls& catalogue);
