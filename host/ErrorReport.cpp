#include "host/ErrorReport.h"

#include "win/Utf8.h"

#include <cstdio>
#include <iostream>
#include <new>
#include <sstream>

void reportError(const std::wstring& error) noexcept
{
    try {
        std::istringstream lines(toUtf8(error));
        for (std::string line; std::getline(lines, line);)
            std::cerr << "cadhost: " << line << "\n";
    } catch (const std::bad_alloc&) {
        std::fputs("cadhost: the script stopped, and memory is too short to say why\n", stderr);
    }
}
