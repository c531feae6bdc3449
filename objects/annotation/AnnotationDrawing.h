#pragma once
// What the formwork annotations draw alike: single-line texts in a style record at a size of their
// own, two-point lines, a level put into a label text, and the label beside a symbol's corner.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"
#include "gi/AcGiTextStyle.h"
#include "mfc/CString.h"

class AcDbBlockReference;
class AcGiWorldDraw;

// The style record's text style at the size; the default style when the record does not open.
AcGiTextStyle annotationTextStyle(AcDbObjectId styleId, double size);
// The width of the text in the style record at the size, as the host measures it (positive); 0
// when the record cannot be opened.
double annotationTextWidth(AcDbObjectId styleId, const CString& text, double size);
// The text from the left end of its baseline along the direction, normal Z, control codes shown.
void drawAnnotationText(AcGiWorldDraw* worldDraw, const AcGePoint3d& position, const AcGeVector3d& direction,
                        const CString& text, const AcGiTextStyle& style);
void drawAnnotationLine(AcGiWorldDraw* worldDraw, const AcGePoint3d& from, const AcGePoint3d& to);

// "<>" in a label text stands for a level: an empty text shows the level alone, a text with "<>"
// shows it in each place, a text without "<>" shows itself.
CString fillLevelText(const CString& labelText, const CString& level);

// The label of a symbol block (height points, coordinate points) at one of its corners (see
// LabelCorners.h): it starts, or ends for the left corners, at the symbol's diagonal point of the
// corner and hangs below it for the lower corners; it turns with the block. Drawn with the
// symbol's layer, colour and lineweight.
void drawCornerLabel(AcGiWorldDraw* worldDraw, const AcDbBlockReference& symbol, const CString& text,
                     AcDbObjectId styleId, double height, int corner);
