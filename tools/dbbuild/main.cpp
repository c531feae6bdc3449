#include "DatabaseBuilder.h"

#include <iostream>

// dbbuild OUT.db3 SCRIPT.sql...: builds OUT.db3 from the scripts in the order given.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: dbbuild OUT.db3 SCRIPT.sql...\n";
        return 2;
    }
    DatabaseBuilder builder(argv[1]);
    if (!builder.build(std::vector<std::filesystem::path>(argv + 2, argv + argc))) {
        std::cerr << "dbbuild: " << builder.error() << '\n';
        return 1;
    }
    return 0;
}
