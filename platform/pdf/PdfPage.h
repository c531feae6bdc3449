#pragma once
// What a page of a PDF document holds, in the order it was drawn: painted paths, texts and
// pictures, each with the state it was drawn in and in the caller's units (the page's user unit
// scale turns them into points). The document keeps its pages so until it writes them, and tests
// read them back.
#include <string>
#include <vector>

enum class PdfFontStyle { Regular, Bold };

// The size of one user unit in points, as scaleUnits set it.
struct PdfUnitScale {
    double x = 1.0;
    double y = 1.0;
};

// How a stroke's open ends and corners are drawn: cut square at the ends and mitred at the
// corners (a PDF's default), or round at both, as a pen draws them.
enum class PdfLineEnds { ButtAndMitre, Round };

struct PdfPathElement {
    enum class Kind { MoveTo, LineTo, Arc };
    Kind kind = Kind::MoveTo;
    // The point reached; for an arc its centre.
    double x = 0.0;
    double y = 0.0;
    // Arcs: counter-clockwise from start to end (degrees).
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
};

struct PdfPath {
    std::vector<PdfPathElement> elements;
    double strokeWidth = 0.0;
    // Dash and gap lengths in user units; empty for a solid line.
    std::vector<double> dash;
    // Its last subpath closed back to its start before it is stroked.
    bool closed = false;
    // Filled rather than stroked (paintRectangle), or both.
    bool filled = false;
    bool stroked = true;
    PdfUnitScale scale;
    PdfLineEnds ends = PdfLineEnds::ButtAndMitre;
};

struct PdfFont {
    std::string name;
    PdfFontStyle style = PdfFontStyle::Regular;
    double size = 0.0;
    // 1250 or 1252: the code page the text's bytes are in.
    unsigned codePage = 1250;
};

struct PdfTextShape {
    double widthFactor = 1.0;
    double slant = 0.0;
    double heightFactor = 1.0;
};

struct PdfText {
    // The left end of the baseline.
    double x = 0.0;
    double y = 0.0;
    // Degrees counter-clockwise.
    double angle = 0.0;
    std::string bytes;
    PdfFont font;
    PdfUnitScale scale;
    // The letters' shape before the turn: stretched along the baseline by the width factor
    // (negative: mirrored), slanted by so many units along per unit up, stretched up the letters
    // by the height factor (negative: upside down).
    PdfTextShape shape;
};

struct PdfPicture {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::wstring path;
    PdfUnitScale scale;
};

struct PdfMark {
    // BeginClip: what follows until its EndClip shows only inside the closed path's outline.
    enum class Kind { Path, Text, Picture, BeginClip, EndClip };
    Kind kind = Kind::Path;
    PdfPath path;
    PdfText text;
    PdfPicture picture;
};

struct PdfPage {
    // Points; A4 portrait unless the paper format says otherwise.
    double width = 595.276;
    double height = 841.89;
    // Degrees a reader turns the page clockwise to show it: 0, 90, 180 or 270.
    int rotation = 0;
    std::vector<PdfMark> marks;
};
