/*
 * Turns formatted contents into positioned pieces in two passes, both run by the constructor. The
 * first scans the codes and collects runs of one height and raise, grouped by paragraph; the
 * second measures them word by word, fills the lines, then sets the baselines and the overall box.
 * The paragraph list starts with one empty entry, so even empty contents give one line.
 */
#include "db/MTextLayout.h"

#include "gi/TextControlCodes.h"
#include "gi/TextMetrics.h"

#include <algorithm>
#include <cwchar>

namespace {
// A stacked fraction's parts are set this much smaller, the upper one raised, the lower one dropped.
constexpr double kStackScale = 0.7;
constexpr double kStackRaise = 0.5;
constexpr double kStackDrop = -0.25;

double textAdvance(const std::wstring& text, double height)
{
    return TextMetrics::advanceInCapHeights(expandTextControlCodes(text)) * height;
}

// The argument of a code that runs to the next ';' (or the end), the position moved past it.
std::wstring argument(const std::wstring& contents, size_t& i)
{
    const size_t end = contents.find(L';', i + 1);
    std::wstring value = contents.substr(i + 1, end == std::wstring::npos ? std::wstring::npos : end - i - 1);
    // Stops on the ';' itself, since the caller's loop steps past it; without one, the rest of the
    // contents is the argument and the scan ends.
    i = end == std::wstring::npos ? contents.size() : end;
    return value;
}
} // namespace

MTextLayout::MTextLayout(const std::wstring& contents, double height, double width) : lineHeight_(height)
{
    read(contents, height);
    flowInto(width);
}

void MTextLayout::addRun(std::wstring text, double height, double raise)
{
    // A flush with nothing collected, as between "{" and "\H", adds no run.
    if (!text.empty())
        paragraphs_.back().push_back({std::move(text), height, raise});
}

void MTextLayout::breakParagraph() { paragraphs_.emplace_back(); }

void MTextLayout::read(const std::wstring& contents, double height)
{
    std::vector<double> groupHeights;
    double current = height;
    std::wstring text;
    // The text collected so far belongs to the old height, so a flush must come before a change of
    // height, paragraph or stack.
    auto flush = [&]() {
        addRun(text, current, 0.0);
        text.clear();
    };
    for (size_t i = 0; i < contents.size(); ++i) {
        const wchar_t c = contents[i];
        // A brace pair limits a height change: '{' saves the height and '}' restores it; an
        // unmatched '}' only ends the run.
        if (c == L'{' || c == L'}') {
            flush();
            if (c == L'{')
                groupHeights.push_back(current);
            else if (!groupHeights.empty()) {
                current = groupHeights.back();
                groupHeights.pop_back();
            }
            continue;
        }
        if (c != L'\\' || i + 1 >= contents.size()) {
            text += c;
            continue;
        }
        const wchar_t code = contents[++i];
        switch (code) {
        case L'P':
        case L'X': // the line between a dimension's primary and alternate texts
            flush();
            breakParagraph();
            break;
        case L'~':
            text += L' ';
            break;
        case L'\\':
        case L'{':
        case L'}':
            text += code;
            break;
        case L'U': // \U+XXXX stays for the text call to show
            text += L"\\U";
            break;
        case L'H': {
            flush();
            std::wstring value = argument(contents, i);
            const bool relative = !value.empty() && (value.back() == L'x' || value.back() == L'X');
            const double number = std::wcstod(value.c_str(), nullptr);
            // From a height of 3, \H2x; gives 6 and \H2; gives 2; a zero, negative or unreadable
            // number leaves it unchanged.
            if (number > 0.0)
                current = relative ? current * number : number;
            break;
        }
        case L'S': {
            flush();
            const std::wstring value = argument(contents, i);
            const size_t split = value.find_first_of(L"^/#");
            // At height 2, \S1/2; gives "1" raised by 1 and "2" lowered by 0.5, both 1.4 high;
            // without a separator the whole value is the raised part.
            addRun(value.substr(0, split), current * kStackScale, current * kStackRaise);
            if (split != std::wstring::npos)
                addRun(value.substr(split + 1), current * kStackScale, current * kStackDrop);
            break;
        }
        case L'A':
        case L'f':
        case L'F':
        case L'C':
        case L'c':
        case L'T':
        case L'Q':
        case L'W':
        case L'p':
            argument(contents, i);
            break;
        case L'L':
        case L'l':
        case L'O':
        case L'o':
        case L'K':
        case L'k':
            break;
        default:
            text += L'\\';
            text += code;
            break;
        }
    }
    flush();
}

void MTextLayout::flowInto(double width)
{
    for (const std::vector<Run>& paragraph : paragraphs_) {
        lines_.emplace_back();
        double x = 0.0;
        for (const Run& run : paragraph) {
            // Words with the blanks after them; a word that does not fit starts the next line.
            bool continuesPiece = false;
            size_t at = 0;
            while (at < run.text.size()) {
                // "ab  cd" splits into "ab  ", with both blanks, and "cd".
                size_t wordEnd = run.text.find(L' ', at);
                wordEnd = wordEnd == std::wstring::npos ? run.text.size() : run.text.find_first_not_of(L' ', wordEnd);
                wordEnd = wordEnd == std::wstring::npos ? run.text.size() : wordEnd;
                std::wstring word = run.text.substr(at, wordEnd - at);
                at = wordEnd;
                const size_t inkEnd = word.find_last_not_of(L' ');
                const double inkWidth = inkEnd == std::wstring::npos ? 0.0 : textAdvance(word.substr(0, inkEnd + 1), run.height);
                // Blanks at a word's end may hang past the width, as only the ink is tested.
                // Requiring x > 0 keeps a word wider than the line from leaving an empty line
                // before it.
                if (width > 0.0 && x > 0.0 && x + inkWidth > width) {
                    lines_.emplace_back();
                    x = 0.0;
                    continuesPiece = false;
                }
                Line& line = lines_.back();
                // Words of one run on one line join into a single piece; a new run or line starts
                // another with its own x.
                if (continuesPiece)
                    line.pieces.back().text += word;
                else
                    line.pieces.push_back({word, x, run.raise, run.height});
                continuesPiece = true;
                line.width = std::max(line.width, x + inkWidth);
                x += textAdvance(word, run.height);
            }
        }
    }
    const double spacing = kLineSpacing * lineHeight_;
    for (size_t k = 0; k < lines_.size(); ++k) {
        // Until here the baseline holds only the raise. With a height of 3 the spacing is 5, so
        // the lines lie at -3, -8, -13.
        for (Piece& piece : lines_[k].pieces)
            piece.baseline += -(lineHeight_ + spacing * static_cast<double>(k));
        width_ = std::max(width_, lines_[k].width);
    }
    height_ = lineHeight_ + spacing * static_cast<double>(lines_.size() - 1);
}
