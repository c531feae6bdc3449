#pragma once
// A piece of a test run in a child process of the test program, so that an abort or a crash in it
// ends only that child and shows as a failed case.
#include <functional>
#include <string>

// A run in a child process: what it reported as it ended, and how it ended (waitpid's status).
struct ChildRun {
    int status = -1;
    std::string report;
};

// Runs `body` in a child process of this test, which hands what it returns back through a pipe.
ChildRun inChildProcess(const std::function<std::string()>& body);
