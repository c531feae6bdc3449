#pragma once
#include <string>
#include <vector>

// How an mtext's contents are set: the formatting codes read (paragraphs, height changes, stacked
// fractions; fonts, colours and the like are passed over), then broken into lines at paragraph
// marks and, with a width, between words. Positions are in the text's own frame, x along the
// lines from the left edge, y up from the top edge of the first line's capitals.
class MTextLayout {
public:
    struct Piece {
        std::wstring text; // as drawn by a text call that is not raw (%% and \U+ codes kept)
        double x = 0.0;
        double baseline = 0.0;
        double height = 0.0;
    };
    struct Line {
        std::vector<Piece> pieces;
        double width = 0.0;
    };

    // Baselines lie this many text heights apart.
    static constexpr double kLineSpacing = 5.0 / 3.0;

    // A width of 0 breaks lines only at paragraph marks.
    MTextLayout(const std::wstring& contents, double height, double width);

    const std::vector<Line>& lines() const { return lines_; }
    // The text's box: as wide as its longest line, from the top of the first line's capitals to
    // the baseline of the last.
    double width() const { return width_; }
    double height() const { return height_; }

private:
    struct Run {
        std::wstring text;
        double height;
        double raise;
    };
    void read(const std::wstring& contents, double height);
    void addRun(std::wstring text, double height, double raise);
    void breakParagraph();
    void flowInto(double width);

    std::vector<std::vector<Run>> paragraphs_{1};
    std::vector<Line> lines_;
    double lineHeight_ = 0.0;
    double width_ = 0.0;
    double height_ = 0.0;
};
