#pragma once
// Small helpers of the simplified method's window: the names of its run-time row controls and the choice
// lists it fills from the catalogue and the design database, each item carrying the id behind its text.
#include "casemodel/SimplifiedComputationDBCls.h"

#include <QComboBox>
#include <QString>

#include <string>

namespace simplifiedui
{

inline constexpr int kIdRole = Qt::UserRole;              // the id of a term or product
inline constexpr int kKnownModuliRole = Qt::UserRole + 1; // an asphalt product with known moduli
inline constexpr int kModifiedBinderRole = Qt::UserRole + 2;

// Prefix + 1-based row number.
QString RowName(const char* prefix, int row);
// True when the name is the prefix followed by a row number.
bool IsRowName(const QString& name, const char* prefix);

QComboBox* NewChoice(QWidget* parent, const QString& name, int minimumWidth);
void FillChoice(QComboBox* choice, const TCtrlLinkList& terms);
void FillChoice(QComboBox* choice, const TLayerList& products);
// The numbers first to last as texts.
void FillNumbers(QComboBox* choice, int first, int last);
// Selects the item when the list has it.
void Select(QComboBox* choice, int index);
// The id behind the chosen item; throws nothingChosen (the caller's words, in the user's language) when
// nothing is chosen.
std::int32_t ChosenId(const QComboBox* choice, const std::string& nothingChosen);

} // namespace simplifiedui
