#pragma once
// What a marker does with its label: re-placing a comb or line label after the marker changed,
// reading a label copy's settings.
class AcDbEntity;
class QZTRMark;

enum class LabelPlacement { kComb, kLine };

// The label copy is placed square to its marker.
bool labelOrthoMode(const AcDbEntity* label);
// The label of a marker in a drawing is re-placed on it; a marker in no drawing re-places its label
// copy, making one when it has none, and drops it again when nothing moved unless keepPreview.
void checkCombOrLineLabel(QZTRMark& mark, bool keepPreview, LabelPlacement placement);
