#pragma once
// A program of the build run as a user runs it, with its arguments and more environment
// variables, its standard output and standard error read whole. The run ends when its output ends:
// when the program and every program it started (a host the start program starts) have ended.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
    int status = -1; // the exit status, -1 when it did not end normally
    std::string out;
    std::string err;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const Environment& environment = {});
