#pragma once
// What the session benchmarks share: a host session over an application folder, scripts run in
// it, a large drawing made quickly, and the memory the allocator holds.
#include "host/HostSession.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

// A copy of the built application folder with module files in its "system" folder, as the loader
// finds them; removed at the end.
class ModuleAppFolder {
public:
    ModuleAppFolder(const std::filesystem::path& appFolder, std::initializer_list<const char*> moduleFiles);
    ~ModuleAppFolder();
    ModuleAppFolder(const ModuleAppFolder&) = delete;
    ModuleAppFolder& operator=(const ModuleAppFolder&) = delete;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// A folder of this run's own in the temporary folder (the name and the process id), made anew; the
// benchmark removes it at its end.
std::filesystem::path makeRunFolder(const std::string& name);
// Megabytes the allocator has handed out and not got back, and what the drawings' arenas hold.
double heapMegabytes();
// The CPU time of the calling thread, in seconds.
double threadCpuSeconds();
// A benchmark of one size, in milliseconds, that many iterations, each timing itself
// (SetIterationTime).
void registerSelfTimed(const char* name, std::function<void(benchmark::State&)> function, int size, int iterations);
std::unique_ptr<HostSession> startSession(const std::filesystem::path& appFolder);
bool runScript(HostSession& session, const std::wstring& script);
// The CPU time of the calling thread a script takes, in milliseconds; the benchmark fails when the
// script does.
double cpuMilliseconds(benchmark::State& state, HostSession& session, const std::wstring& script);
// Runs the script in a new session from start at each iteration, timing the script alone;
// "heap_MB" is what the session holds when the script is done.
void timeScript(benchmark::State& state, const std::function<std::unique_ptr<HostSession>()>& start,
                const std::wstring& script);
// Lightweight polylines of 10 vertices put into model space directly, side by side.
void appendPolylines(int count);
// Squares of side 10 in a row, each of four lines, put into model space directly.
void appendSquares(int count);
