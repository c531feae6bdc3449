// LINE, PLINE, ARC, CIRCLE and TEXT: the drawing commands of the host, with a CAD host's prompts
// and options. Answers are user coordinates; entities are made in world coordinates.
#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbText.h"
#include "db/resbuf.h"
#include "ed/SystemVariables.h"
#include "ed/Transcript.h"
#include "ed/acedUcs.h"
#include "ed/adsTypes.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/builtin/HostCommands.h"
#include "ge/AcGeCircArc3d.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// The comparison is exact, including case, so the keyword must be spelled as in the list given to
// the prompt: PLINE has to test "Close" and "CLose" separately.
bool isKeyword(const CommandAnswer& answer, const wchar_t* keyword)
{
    return answer.status == RTKWORD && answer.text == keyword;
}

// Lies between -pi and pi and ignores z. The difference of two such angles can therefore be almost
// a full turn too large or too small.
double angleOf(const AcGeVector3d& v) { return std::atan2(v.y, v.x); }

// The bulge of the arc from start through middle to end (counter-clockwise positive).
double bulgeThrough(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end)
{
    const AcGeVector3d toMiddle = middle - start;
    const AcGeVector3d toEnd = end - middle;
    // The z part of the cross product: positive when the path turns left at the middle point,
    // negative when it turns right.
    const double turn = toMiddle.x * toEnd.y - toMiddle.y * toEnd.x;
    // Points in one line have no circle through them, so they give a straight segment before an
    // arc is built from them.
    if (std::abs(turn) < 1e-12)
        return 0.0;
    const AcGeCircArc3d arc(start, middle, end);
    const double included = arc.endAng() - arc.startAng();
    // A bulge is the tangent of a quarter of the included angle, and the turn supplies its sign.
    // Start (0,0), middle (1,1), end (2,0) gives a turn of -2 and a half circle: tan(pi/4) = 1, so
    // the bulge is -1, clockwise.
    return std::tan(included / 4.0) * (turn > 0 ? 1.0 : -1.0);
}

// The direction in which a segment of the given bulge leaves its end point.
AcGeVector3d directionAtEnd(const AcGePoint3d& start, const AcGePoint3d& end, double bulge)
{
    const AcGeVector3d chord = end - start;
    // The included angle is 4 atan(bulge), and the tangent at the end differs from the chord by
    // half of that. With a chord along +x and a bulge of 1, the turn is pi/2 and the segment
    // leaves along +y.
    const double turn = 2.0 * std::atan(bulge);
    const double angle = angleOf(chord) + turn;
    return AcGeVector3d(std::cos(angle), std::sin(angle), 0.0);
}

} // namespace

void lineCommand()
{
    CommandAnswer first = askPoint(L"\nSpecify first point: ");
    if (first.status != RTNORM)
        return;
    // Points holds the picks in user coordinates and is always one longer than lines: line i runs
    // from point i to point i + 1. Undo and Close rely on this.
    std::vector<AcGePoint3d> points{first.point};
    std::vector<AcDbObjectId> lines;
    for (;;) {
        // Two lines mean three points, the fewest for which a closing line is not just the first
        // line drawn back.
        const bool canClose = lines.size() >= 2;
        const std::wstring prompt = canClose ? L"\nSpecify next point or [Close/Undo]: " : L"\nSpecify next point or [Undo]: ";
        CommandAnswer next = askPoint(prompt, &points.back(), canClose ? L"Close Undo" : L"Undo");
        if (isKeyword(next, L"Undo")) {
            if (lines.empty()) {
                Transcript::instance().line(L"All segments already undone.");
                continue;
            }
            // The line and its end point go together, so the next segment starts where the erased
            // one did. The first point is never removed, because this is reached only while a line
            // exists.
            eraseEntity(lines.back());
            lines.pop_back();
            points.pop_back();
            continue;
        }
        const bool closing = isKeyword(next, L"Close");
        // Enter and Escape both end here. Each line was put into the drawing as soon as it was
        // picked, so those already drawn stay.
        if (next.status != RTNORM && !closing)
            return;
        const AcGePoint3d to = closing ? points.front() : next.point;
        lines.push_back(appendToCurrentSpace(new AcDbLine(ucsToWorld(points.back()), ucsToWorld(to))));
        points.push_back(to);
        if (closing)
            return;
    }
}

void plineCommand()
{
    CommandAnswer start = askPoint(L"\nSpecify start point: ");
    if (start.status != RTNORM)
        return;
    Transcript::instance().line(L"Current line-width is " + formatNumber(0.0));
    // The bulge belongs to the segment that starts at this vertex. It stays 0 on the last vertex
    // until the next point, or Close, decides the shape of that segment.
    struct Vertex {
        AcGePoint3d point;
        double bulge;
    };
    std::vector<Vertex> vertices{{start.point, 0.0}};
    // The direction in which the polyline arrives at its last vertex. Before there is a segment it
    // is the user X axis, so an arc drawn first leaves along that axis.
    AcGeVector3d direction(1.0, 0.0, 0.0);
    bool arcMode = false;
    bool closed = false;
    for (;;) {
        // A reference into the vector: it must not be used after a vertex is added or removed in
        // the same pass.
        const AcGePoint3d& last = vertices.back().point;
        const bool canClose = vertices.size() >= 3;
        CommandAnswer next =
            arcMode ? askPoint(canClose ? L"\nSpecify endpoint of arc or [CLose/Line/Second pt/Undo]: "
                                        : L"\nSpecify endpoint of arc or [Line/Second pt/Undo]: ",
                               &last, canClose ? L"CLose Line Second Undo" : L"Line Second Undo")
                    : askPoint(canClose ? L"\nSpecify next point or [Arc/Close/Undo]: "
                                        : L"\nSpecify next point or [Arc/Undo]: ",
                               &last, canClose ? L"Arc Close Undo" : L"Arc Undo");
        if (isKeyword(next, L"Arc") || isKeyword(next, L"Line")) {
            arcMode = isKeyword(next, L"Arc");
            continue;
        }
        if (isKeyword(next, L"Undo")) {
            // The first vertex always stays, so back() remains valid. The vertex that is now last
            // loses its bulge, since the segment it described is gone.
            if (vertices.size() > 1)
                vertices.pop_back();
            vertices.back().bulge = 0.0;
            continue;
        }
        if (isKeyword(next, L"Close") || isKeyword(next, L"CLose")) {
            // The closing arc is tangent to the arriving direction, and its bulge goes on the last
            // vertex. Arriving along +x with the first point straight above, the turn is pi/2 and
            // the bulge tan(pi/4) = 1, a half circle. The turn needs no reduction here, because a
            // full turn more shifts the halved angle by pi, where the tangent repeats.
            if (arcMode)
                vertices.back().bulge = std::tan((angleOf(vertices.front().point - last) - angleOf(direction)) / 2.0);
            closed = true;
            break;
        }
        AcGePoint3d end = next.point;
        double bulge = 0.0;
        if (isKeyword(next, L"Second")) {
            CommandAnswer second = askPoint(L"\nSpecify second point on arc: ", &last);
            // Leaving either of these two prompts ends the whole command, but the vertices picked
            // so far are still drawn.
            if (second.status != RTNORM)
                break;
            CommandAnswer arcEnd = askPoint(L"\nSpecify end point of arc: ", &second.point);
            if (arcEnd.status != RTNORM)
                break;
            end = arcEnd.point;
            bulge = bulgeThrough(last, second.point, end);
        } else if (next.status != RTNORM) {
            break;
        } else if (arcMode) {
            // A tangent arc: it leaves the last point in the direction the polyline arrived.
            double turn = angleOf(end - last) - angleOf(direction);
            // Brings the turn back between -pi and pi. Arriving at 170 degrees with a chord at
            // -170 degrees, the raw difference is -340 and becomes 20, so the bulge is tan(10
            // degrees), about 0.18.
            turn = std::remainder(turn, 2.0 * kPi);
            bulge = std::tan(turn / 2.0);
        }
        // The order matters: the bulge goes on the vertex the segment leaves, the direction is
        // computed while last is still valid, and only then is the new vertex added, which may
        // move the vector's storage.
        vertices.back().bulge = bulge;
        direction = directionAtEnd(last, end, bulge);
        vertices.push_back({end, 0.0});
    }
    // A single vertex has no segment, so nothing is added to the drawing.
    if (vertices.size() < 2)
        return;
    auto* polyline = new AcDbPolyline(static_cast<unsigned int>(vertices.size()));
    for (unsigned int i = 0; i < vertices.size(); ++i) {
        const AcGePoint3d world = ucsToWorld(vertices[i].point);
        polyline->addVertexAt(i, AcGePoint2d(world.x, world.y), vertices[i].bulge);
    }
    polyline->setClosed(closed);
    appendToCurrentSpace(polyline);
}

void arcCommand()
{
    CommandAnswer start = askPoint(L"\nSpecify start point of arc: ");
    if (start.status != RTNORM)
        return;
    CommandAnswer second = askPoint(L"\nSpecify second point of arc: ", &start.point);
    if (second.status != RTNORM)
        return;
    CommandAnswer end = askPoint(L"\nSpecify end point of arc: ", &second.point);
    if (end.status != RTNORM)
        return;
    const AcGePoint3d p1 = ucsToWorld(start.point);
    const AcGePoint3d p2 = ucsToWorld(second.point);
    const AcGePoint3d p3 = ucsToWorld(end.point);
    // The same left or right test as in bulgeThrough, here on world points because the arc is
    // built from those.
    const double turn = (p2.x - p1.x) * (p3.y - p2.y) - (p2.y - p1.y) * (p3.x - p2.x);
    if (std::abs(turn) < 1e-12) {
        Transcript::instance().line(L"Points are collinear: no arc.");
        return;
    }
    const AcGeCircArc3d arc(p1, p2, p3);
    const AcGePoint3d center = arc.center();
    // An arc runs counter-clockwise: a clockwise pick order swaps its ends.
    const AcGePoint3d& from = turn > 0 ? p1 : p3;
    const AcGePoint3d& to = turn > 0 ? p3 : p1;
    // Picks (1,0), (0,1), (-1,0) give a turn of 2 and an arc from angle 0 to pi. Picked in reverse
    // the turn is -2, the ends are swapped, and the same arc results.
    appendToCurrentSpace(new AcDbArc(center, arc.radius(), angleOf(from - center), angleOf(to - center)));
}

void circleCommand()
{
    CommandAnswer center = askPoint(L"\nSpecify center point for circle: ");
    if (center.status != RTNORM)
        return;
    CommandAnswer radius =
        askDistance(L"\nSpecify radius of circle or [Diameter]: ", &center.point, L"Diameter", RSG_NOZERO | RSG_NONEG);
    double value = radius.value;
    // With the keyword, the number in the first answer is not a radius, so it is replaced by half
    // the diameter: 10 gives 5. Enter at the radius prompt draws nothing, while the diameter
    // prompt is asked with RSG_NONULL.
    if (isKeyword(radius, L"Diameter")) {
        CommandAnswer diameter =
            askDistance(L"\nSpecify diameter of circle: ", &center.point, {}, RSG_NONULL | RSG_NOZERO | RSG_NONEG);
        if (diameter.status != RTNORM)
            return;
        value = diameter.value / 2.0;
    } else if (radius.status != RTNORM) {
        return;
    }
    appendToCurrentSpace(new AcDbCircle(ucsToWorld(center.point), AcGeVector3d::kZAxis, value));
}

void textCommand()
{
    SystemVariables& variables = SystemVariables::instance();
    const double height = variables.realValue(L"TEXTSIZE");
    Transcript::instance().line(L"Current text style:  \"" + variables.stringValue(L"TEXTSTYLE") +
                                L"\"  Text height:  " + formatNumber(height));
    CommandAnswer start = askPoint(L"\nSpecify start point of text: ");
    if (start.status != RTNORM)
        return;
    CommandAnswer size =
        askDistance(L"\nSpecify height <" + formatNumber(height) + L">: ", &start.point, {}, RSG_NOZERO | RSG_NONEG);
    // Only Escape stops the command. Enter falls through to the height shown in the prompt, and
    // likewise to 0 for the rotation below.
    if (size.status == RTCAN)
        return;
    const double textHeight = size.status == RTNORM ? size.value : height;
    CommandAnswer rotation = askAngle(L"\nSpecify rotation angle of text <0>: ", &start.point);
    if (rotation.status == RTCAN)
        return;
    const double angle = rotation.status == RTNORM ? rotation.value : 0.0;
    // Stored only after the last prompt that can cancel the setup, so an abandoned command leaves
    // TEXTSIZE alone. The value is the default height the next time.
    variables.setValue(L"TEXTSIZE", textHeight);
    AcGePoint3d position = start.point;
    for (;;) {
        CommandAnswer text = askText(L"\nEnter text: ", true);
        // An empty line or Escape ends the command; the texts already entered stay, each being an
        // entity of its own.
        if (text.status != RTNORM || text.text.empty())
            return;
        appendToCurrentSpace(new AcDbText(ucsToWorld(position), text.text.c_str(), AcDbObjectId::kNull, textHeight, angle));
        // The next line starts below this one, as a CAD host spaces single-line texts.
        const double spacing = textHeight * 5.0 / 3.0;
        // The step is at right angles to the text direction, in user coordinates. Height 3 at
        // angle 0 gives a spacing of 5 and moves by (0,-5); at 90 degrees the next line lies 5 to
        // the right.
        position += AcGeVector3d(spacing * std::sin(angle), -spacing * std::cos(angle), 0.0);
    }
}
