#pragma once
// Opens the photo manager of the simplified method, modally, on the case's photos; it edits the list in
// place, so every change stays whether the user closes it by OK or by Exit.
#include "foundation/LanguageTypesCls.h"

#include <string>
#include <vector>

class QWidget;
class TPictureWithDataList;

// subjects: the catalogue's three photo subjects (name k names represented-object type k); texts: the
// window's 14 texts in the current language (windowtexts::kImageManagementFrmTexts, or the sentence slice
// of "TImageManagementFrm"). Throws platform::StratovaError with text 13 when there are not three subjects.
void ShowPhotoManager(QWidget* owner, TPictureWithDataList& photos, const std::vector<std::string>& subjects,
                      const TLanguageMessages& texts);
// The same with the built-in French texts.
void ShowPhotoManager(QWidget* owner, TPictureWithDataList& photos, const std::vector<std::string>& subjects);
