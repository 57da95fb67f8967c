#pragma once
// The drawings of a simplified case's structures for its windows and reports: one band 27 pixels high
// per layer, 320 pixels wide, each band framed and captioned with its material and thickness.
#include "casemodel/SimplifiedComputationCls.h"

#include <QFont>
#include <QImage>

inline constexpr int kStructureDrawingWidth = 320;
inline constexpr int kStructureBandHeight = 27;

// Each replaces the image by the drawing, written with the given font.
void DrawExistingStructure(const TSimplifiedComputationCls& simplifiedCase, QImage& bitmap,
                           const QFont& font);
void DrawMilledStructure(const TSimplifiedComputationCls& simplifiedCase, std::int32_t removedLayerCount,
                         std::int32_t lastLayerRemoval, std::int32_t remainingThickness, QImage& bitmap,
                         const QFont& font);
void DrawCaseMilledStructure(const TSimplifiedComputationCls& simplifiedCase, QImage& bitmap,
                             const QFont& font);
void DrawResultStructure(const TSimplifiedComputationCls& simplifiedCase, QImage& bitmap, const QFont& font);

// The band's frame: its top edge (y = 1 for the first band, else half the pen width above the band's
// nominal top) and its bottom edge.
int StructureBandTop(int band);
int StructureBandBottom(int band);
