#pragma once
// The PDF files of the tests read back by independent readers: qpdf checks the file's structure,
// poppler's pdfinfo, pdftotext and pdftoppm read its pages as any PDF reader would. Words come with
// their boxes in millimetres from the bottom-left corner of their page as a reader shows it.
// pdftoppm draws the pages' texts in a font the test names (ReaderFonts.h), never in whatever the
// machine's font configuration offers; the text readers take the widths from the PDF's standard
// fonts and open no font file.
#include "ReaderFonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace pdf_readers {

struct ToolRun {
    int status = -1;
    std::string output;
};

inline std::string quoted(const std::filesystem::path& path)
{
    std::string text = "'";
    for (char c : path.string())
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// The command's standard output and error, and its exit status.
inline ToolRun run(const std::string& command)
{
    ToolRun result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> buffer{};
    for (size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        result.output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// qpdf finds no error in the file's structure and streams.
inline bool passesQpdfCheck(const std::filesystem::path& file, std::string* report = nullptr)
{
    const ToolRun check = run("qpdf --check " + quoted(file));
    if (report != nullptr)
        *report = check.output;
    return check.status == 0 && check.output.find("No syntax or stream encoding errors") != std::string::npos;
}

struct Info {
    int pages = 0;
    std::string pageSize;
    // Degrees a reader turns the first page clockwise.
    int pageRotation = 0;
    std::string title;
    std::string creator;
};

inline Info info(const std::filesystem::path& file)
{
    const ToolRun read = run("pdfinfo " + quoted(file));
    Info info;
    std::smatch found;
    if (std::regex_search(read.output, found, std::regex("Pages:\\s+(\\d+)")))
        info.pages = std::stoi(found[1]);
    if (std::regex_search(read.output, found, std::regex("Page size:\\s+([^\\n]+)")))
        info.pageSize = found[1];
    if (std::regex_search(read.output, found, std::regex("Page rot:\\s+(\\d+)")))
        info.pageRotation = std::stoi(found[1]);
    if (std::regex_search(read.output, found, std::regex("Title:\\s+([^\\n]+)")))
        info.title = found[1];
    if (std::regex_search(read.output, found, std::regex("Creator:\\s+([^\\n]+)")))
        info.creator = found[1];
    return info;
}

// A page as a reader shows it, turned by its rotation: millimetres.
struct Page {
    double width = 0.0;
    double height = 0.0;
};

inline Page shownPage(const std::filesystem::path& file, int page)
{
    const std::string number = std::to_string(page);
    const ToolRun read = run("pdfinfo -f " + number + " -l " + number + " " + quoted(file));
    std::smatch found;
    Page shown;
    if (!std::regex_search(read.output, found, std::regex("Page +" + number + " size: +([0-9.]+) x ([0-9.]+)")))
        return shown;
    shown = {std::stod(found[1]) * 25.4 / 72.0, std::stod(found[2]) * 25.4 / 72.0};
    if (std::regex_search(read.output, found, std::regex("Page +" + number + " rot: +(\\d+)")) &&
        std::stoi(found[1]) % 180 == 90)
        std::swap(shown.width, shown.height);
    return shown;
}

struct Word {
    std::string text;
    // Millimetres from the bottom-left corner of the page.
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};

inline double millimetres(const std::string& points)
{
    return std::stod(points) * 25.4 / 72.0;
}

// The words of one page (from 1) in reading order.
inline std::vector<Word> words(const std::filesystem::path& file, int page)
{
    const std::string number = std::to_string(page);
    const ToolRun read = run("pdftotext -bbox -f " + number + " -l " + number + " " + quoted(file) + " -");
    std::vector<Word> words;
    // pdftotext places the words on the page as a reader shows it, turned by its rotation, while
    // its page element gives the page as it is stored.
    const double height = shownPage(file, page).height;
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(read.output.begin(), read.output.end(), word); it != std::sregex_iterator();
         ++it) {
        std::string text = (*it)[5];
        for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&amp;", "&"},
                                                {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}})
            for (size_t at = 0; (at = text.find(entity, at)) != std::string::npos;)
                text.replace(at, entity.size(), character);
        words.push_back({text, millimetres((*it)[1]), height - millimetres((*it)[4]), millimetres((*it)[3]),
                         height - millimetres((*it)[2])});
    }
    return words;
}

// The texts of the words on the baseline at y (mm), left to right.
inline std::vector<std::string> line(const std::vector<Word>& words, double baseline)
{
    std::vector<const Word*> on;
    for (const Word& word : words)
        if (word.bottom < baseline && word.bottom > baseline - 1.5 && word.top > baseline)
            on.push_back(&word);
    std::sort(on.begin(), on.end(), [](const Word* a, const Word* b) { return a->left < b->left; });
    std::vector<std::string> texts;
    for (const Word* word : on)
        texts.push_back(word->text);
    return texts;
}

// The text of one page (from 1) as pdftotext lays it out.
inline std::string text(const std::filesystem::path& file, int page)
{
    const std::string number = std::to_string(page);
    return run("pdftotext -layout -f " + number + " -l " + number + " " + quoted(file) + " -").output;
}

// The file with its streams uncompressed, as qpdf writes it for reading: page contents show
// their texts' bytes as they are.
inline std::string uncompressed(const std::filesystem::path& file)
{
    return run("qpdf --qdf --object-streams=disable " + quoted(file) + " -").output;
}

// The curved outlines of a file's pages: each subpath of a page's content that holds a Bézier
// piece (a circle, an arc) counts once, as a reader draws it; straight paths do not count.
inline int curvedSubpaths(const std::filesystem::path& file)
{
    const std::string all = uncompressed(file);
    int curved = 0;
    for (size_t page = all.find("%% Contents for page"); page != std::string::npos;
         page = all.find("%% Contents for page", page + 1)) {
        const size_t begin = all.find("stream\n", page);
        const size_t end = all.find("endstream", begin);
        if (begin == std::string::npos || end == std::string::npos)
            break;
        std::istringstream content(all.substr(begin + 7, end - begin - 7));
        bool counted = true;
        for (std::string token; content >> token;) {
            if (token == "m" || token == "re")
                counted = false;
            else if ((token == "c" || token == "v" || token == "y") && !counted) {
                ++curved;
                counted = true;
            }
        }
    }
    return curved;
}

// A font configuration of the process's own that knows the one font alone, so that a reader
// draws every text in it; empty when its files are missing.
inline std::filesystem::path fontConfiguration(reader_fonts::Font font)
{
    struct Folder {
        std::filesystem::path root;
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        }
    };
    static const Folder folder{std::filesystem::temp_directory_path() / ("reader-fonts-" + std::to_string(::getpid()))};
    if (!reader_fonts::missing(font).empty())
        return {};
    const std::filesystem::path own = folder.root / (font == reader_fonts::Font::LiberationSans ? "liberation" : "nimbus");
    const std::filesystem::path configuration = own / "fonts.conf";
    if (std::filesystem::exists(configuration))
        return configuration;
    std::filesystem::create_directories(own / "fonts");
    const reader_fonts::FontFiles files = reader_fonts::files(font);
    for (const std::filesystem::path& source : {files.regular, files.bold})
        std::filesystem::create_symlink(source, own / "fonts" / source.filename());
    std::ofstream out(own / "fonts.part");
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n  <dir>"
        << (own / "fonts").string() << "</dir>\n  <cachedir>" << (own / "cache").string()
        << "</cachedir>\n</fontconfig>\n";
    out.close();
    std::filesystem::rename(own / "fonts.part", configuration);
    return configuration;
}

// The command run with the font as the only one its reader knows; empty when the font is missing.
inline std::string inFont(reader_fonts::Font font, const std::string& command)
{
    const std::filesystem::path configuration = fontConfiguration(font);
    return configuration.empty() ? std::string() : "FONTCONFIG_FILE=" + quoted(configuration) + " " + command;
}

// Renders every page at a low resolution into the folder, its texts in the font; the number of
// pictures made, -1 when pdftoppm failed.
inline int renderedPages(const std::filesystem::path& file, const std::filesystem::path& folder,
                         reader_fonts::Font font = reader_fonts::Font::LiberationSans)
{
    std::filesystem::create_directories(folder);
    const std::string render = inFont(font, "pdftoppm -r 20 -png " + quoted(file) + " " + quoted(folder / "page"));
    if (render.empty() || run(render).status != 0)
        return -1;
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        pictures += entry.path().extension() == ".png" ? 1 : 0;
    return pictures;
}

// A page region in millimetres from the page's bottom-left corner.
struct Region {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};

// Where the texts of a page region touch a line or one another, seen on a picture of the page with
// its texts in the font: every shown text gets a colour of its own (qpdf opens the page's content,
// fix-qdf closes it again) and pdftoppm draws the page without smoothing, so that each pixel tells
// whose it is. A pixel of a text with a pixel of anything else within `reach` (mm) is a touch. The
// texts whose pixels centre in the region count; each touch is named once, by the texts' contents.
struct TextTouches {
    // The texts looked at, and each touch once.
    int texts = 0;
    std::vector<std::string> touches;
};

inline TextTouches touchingTexts(const std::filesystem::path& file, int page, const Region& region,
                                 double reach = 0.15, reader_fonts::Font font = reader_fonts::Font::LiberationSans)
{
    if (const std::string missing = reader_fonts::missing(font); !missing.empty())
        return {0, {missing}};
    constexpr int kDotsPerInch = 300;
    constexpr double kDotsPerMillimetre = kDotsPerInch / 25.4;
    std::string document = uncompressed(file);
    const std::string marker = "%% Contents for page " + std::to_string(page) + "\n";
    const size_t contents = document.find(marker);
    if (contents == std::string::npos)
        return {0, {"page " + std::to_string(page) + " has no contents"}};
    const size_t start = document.find("stream\n", contents) + 7;
    const size_t end = document.find("endstream", start);
    // Each text shown is painted in colour 16 + k % 200, 16 + k / 200, 77 (of 255).
    const std::regex shown(R"((\((?:[^()\\]|\\.)*\)|<[0-9A-Fa-f]*>)\s*Tj)");
    const std::string content = document.substr(start, end - start);
    std::string coloured;
    std::vector<std::string> texts;
    size_t copied = 0;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), shown); it != std::sregex_iterator(); ++it) {
        const int k = static_cast<int>(texts.size());
        char colour[64];
        std::snprintf(colour, sizeof colour, "%.6f %.6f %.6f rg ", (16 + k % 200) / 255.0, (16 + k / 200) / 255.0,
                      77 / 255.0);
        coloured += content.substr(copied, static_cast<size_t>(it->position()) - copied) + colour + it->str();
        copied = static_cast<size_t>(it->position() + it->length());
        texts.push_back((*it)[1]);
    }
    coloured += content.substr(copied);
    document.replace(start, end - start, coloured);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("touching-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / "coloured.qdf", std::ios::binary);
        out << document;
    }
    if (run("fix-qdf " + quoted(folder / "coloured.qdf") + " > " + quoted(folder / "coloured.pdf")).status != 0)
        return {0, {"fix-qdf failed"}};
    double pageHeight = 0.0;
    std::smatch pageSize;
    const std::string size = info(folder / "coloured.pdf").pageSize;
    if (std::regex_search(size, pageSize, std::regex(R"(x ([0-9.]+) pts)")))
        pageHeight = std::stod(pageSize[1]) * 25.4 / 72.0;
    const int left = static_cast<int>((region.left - 1.0) * kDotsPerMillimetre);
    const int top = static_cast<int>((pageHeight - region.top - 1.0) * kDotsPerMillimetre);
    const int width = static_cast<int>((region.right - region.left + 2.0) * kDotsPerMillimetre);
    const int height = static_cast<int>((region.top - region.bottom + 2.0) * kDotsPerMillimetre);
    const std::string number = std::to_string(page);
    if (run(inFont(font, "pdftoppm -r " + std::to_string(kDotsPerInch) + " -aa no -aaVector no -singlefile -f " +
                             number + " -l " + number + " -x " + std::to_string(left) + " -y " + std::to_string(top) +
                             " -W " + std::to_string(width) + " -H " + std::to_string(height) + " " +
                             quoted(folder / "coloured.pdf") + " " + quoted(folder / "page")))
            .status != 0)
        return {0, {"pdftoppm failed"}};
    std::ifstream picture(folder / "page.ppm", std::ios::binary);
    std::string magic;
    int columns = 0, rows = 0, maximum = 0;
    picture >> magic >> columns >> rows >> maximum;
    picture.get();
    std::vector<unsigned char> pixels(static_cast<size_t>(columns) * rows * 3);
    picture.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    std::filesystem::remove_all(folder);
    if (magic != "P6" || !picture)
        return {0, {"the picture of the page does not read"}};

    // -2: white, -1: a line or anything not a text, else the text's number.
    auto owner = [&](int x, int y) {
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * columns + x) * 3];
        if (p[0] == 255 && p[1] == 255 && p[2] == 255)
            return -2;
        if (p[2] == 77 && p[0] >= 16 && p[0] < 216 && p[1] >= 16)
            return (p[0] - 16) + 200 * (p[1] - 16);
        return -1;
    };
    // The texts whose pixels centre in the region.
    std::vector<double> sumX(texts.size()), sumY(texts.size()), count(texts.size());
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            if (const int k = owner(x, y); k >= 0 && k < static_cast<int>(texts.size())) {
                sumX[k] += x;
                sumY[k] += y;
                count[k] += 1;
            }
    auto counts = [&](int k) {
        if (k < 0 || k >= static_cast<int>(texts.size()) || count[k] == 0)
            return false;
        const double x = region.left - 1.0 + sumX[k] / count[k] / kDotsPerMillimetre;
        const double y = region.top + 1.0 - sumY[k] / count[k] / kDotsPerMillimetre;
        return x >= region.left && x <= region.right && y >= region.bottom && y <= region.top;
    };
    const int near = static_cast<int>(std::ceil(reach * kDotsPerMillimetre));
    TextTouches found;
    for (int k = 0; k < static_cast<int>(texts.size()); ++k)
        found.texts += counts(k) ? 1 : 0;
    auto note = [&](const std::string& touch) {
        if (std::find(found.touches.begin(), found.touches.end(), touch) == found.touches.end())
            found.touches.push_back(touch);
    };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const int k = owner(x, y);
            if (!counts(k))
                continue;
            for (int dy = -near; dy <= near; ++dy)
                for (int dx = -near; dx <= near; ++dx) {
                    const int u = x + dx;
                    const int v = y + dy;
                    if (u < 0 || v < 0 || u >= columns || v >= rows || dx * dx + dy * dy > near * near)
                        continue;
                    const int other = owner(u, v);
                    // A touch of two texts is noted from the first of them.
                    if (other == -2 || other == k || (other >= 0 && other < k && counts(other)))
                        continue;
                    note("text " + texts[k] + (other == -1 ? " touches a line" : " touches text " + texts[other]));
                }
        }
    return found;
}

} // namespace pdf_readers
