#pragma once
// Reads of the concrete design's result tables and vectors that never go past what the computation
// sized. A cell outside them belongs to a load class or a period that was not computed (the traffic or
// the structure changed after the computation): the report leaves it out instead of reading beyond the
// table.
#include "casemodel/StructureRigideCls.h"

#include <initializer_list>
#include <optional>
#include <vector>

// Table 1 to 33, class row and period column from 0.
std::optional<double> RigidResultCell(const TStructureRigideCls& structure, int table, int row, int column);
// Vector 1 to 5, index from 0.
std::optional<double> RigidResultEntry(const TStructureRigideCls& structure, int vector, int index);
// The cells (row, column) of several tables in the order given; empty when any one of them is missing,
// so a class row is written whole or not at all.
std::optional<std::vector<double>> RigidResultRow(const TStructureRigideCls& structure,
                                                  std::initializer_list<int> tables, int row, int column);
