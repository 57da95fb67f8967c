#pragma once
// The look of a field the user cannot type into in the traffic windows: read-only and silver; a field the
// user can type into takes the window's colour.
class QLineEdit;

void ShowReadOnly(QLineEdit* field, bool readOnly);
