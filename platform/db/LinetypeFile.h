#pragma once
// A linetype definition file: "*NAME,description" header lines, each followed by its pattern line
// "A,d1,d2,..." (dash > 0, gap < 0, dot 0). Lines starting with ';' are comments.
#include "rx/Acad.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct LinetypeDefinition {
    std::wstring name;
    std::wstring description;
    std::vector<double> dashes;

    // The length of one repetition: dashes and gaps counted by their size.
    double patternLength() const;
};

class LinetypeFile {
public:
    // eFileNotFound when there is no such file, eFileAccessErr when it cannot be read.
    Acad::ErrorStatus load(const std::filesystem::path& path);
    // Takes the text of a file. A damaged entry is kept out and noted in problems(); the rest stays.
    void parse(std::string_view utf8Text);

    // The definition of that name, compared without case; null when absent or damaged.
    const LinetypeDefinition* find(std::wstring_view name) const;
    // True when the file has an entry of that name that could not be read.
    bool isDamaged(std::wstring_view name) const;

    const std::vector<LinetypeDefinition>& definitions() const { return definitions_; }
    // One message per damaged entry, naming its line.
    const std::vector<std::wstring>& problems() const { return problems_; }

private:
    std::vector<LinetypeDefinition> definitions_;
    std::vector<std::wstring> damagedNames_;
    std::vector<std::wstring> problems_;
};
