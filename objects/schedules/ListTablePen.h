#pragma once
// Draws the table of a list entity in the table's own coordinates: x along the list's direction,
// y across it (the table grows towards negative y). A table unit is a millimetre of the plotted
// sheet; the length of the list's direction vector is its size in drawing units (a list placed at
// 1:50 in centimetres is 5 long); a factor of the list's own stretches positions further (a
// variable-length list gives its texts' heights times that factor).
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"
#include "gi/AcGiTextStyle.h"
#include "mfc/CString.h"

#include <initializer_list>
#include <optional>
#include <unordered_map>

class AcDbEntity;
class AcGiWorldDraw;

enum class TextAlign { Left, Centre, Right };

class ListTablePen {
public:
    // direction: the table's x axis, its length the list's size (positions and texts); factor:
    // stretches positions alone; colour: the colour every primitive takes. Without a world draw
    // the pen only measures: the list's size is known before it was ever drawn.
    ListTablePen(AcGiWorldDraw* worldDraw, const AcDbEntity& entity, const AcGePoint3d& base,
                 const AcGeVector3d& direction, double factor, int colour);

    // Every following primitive on the layer.
    void useLayer(AcDbObjectId layerId);
    // Each style is read once in the pen's life, however often a table goes back to it.
    void useStyle(AcDbObjectId styleId, double height);

    void line(double x1, double y1, double x2, double y2);
    void polyline(std::initializer_list<AcGePoint2d> points);
    // Aligned at x on the baseline y by the width the host measures in the current style.
    void text(const CString& content, double x, double y, TextAlign align);
    // In table units.
    double textWidth(const CString& content) const;

    AcGePoint3d point(double x, double y) const;

private:
    // Minus the width of the text in the style in use, in drawing units (TextWidth.h).
    double measured(const CString& content) const;

    AcGiWorldDraw* draw_;
    const AcDbEntity& entity_;
    AcGePoint3d base_;
    AcGeVector3d along_;
    AcGeVector3d across_;
    // Drawing units per table unit of a text's height, and its unit direction.
    double size_;
    AcGeVector3d textDirection_;
    double factor_;
    int colour_;
    AcGiTextStyle style_;
    // Of the working drawing's style of style_'s name, which measures the texts; none without one.
    std::optional<double> widthFactor_;
    struct ReadStyle {
        AcGiTextStyle style;
        std::optional<double> widthFactor;
    };
    std::unordered_map<AcDbObjectId, ReadStyle> readStyles_;
};
