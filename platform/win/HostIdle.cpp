/*
 * Keeps a first-in, first-out queue of deferred work and runs it on the thread that calls
 * runHostIdleWork or Sleep. One mutex guards the queue, the sleep scale and the total slept.
 */
#include "win/HostIdle.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace {
std::mutex idleMutex;
std::deque<std::function<void()>> idleWork;
double sleepScale = 1.0;
unsigned long long slept = 0;
} // namespace

void postHostIdleWork(std::function<void()> work)
{
    std::lock_guard lock(idleMutex);
    idleWork.push_back(std::move(work));
}

void runHostIdleWork()
{
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(idleMutex);
            if (idleWork.empty())
                return;
            work = std::move(idleWork.front());
            idleWork.pop_front();
        }
        // Called with the mutex released, so the work may itself post more or call Sleep. It has
        // already left the queue, so a nested run cannot repeat it.
        work();
    }
}

void Sleep(DWORD milliseconds)
{
    runHostIdleWork();
    double scale = 1.0;
    {
        std::lock_guard lock(idleMutex);
        scale = sleepScale;
        // Counted before scaling: Sleep(250) at scale 0 adds 250 yet does not wait.
        slept += milliseconds;
    }
    if (scale > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds * scale));
}

void setSleepScale(double scale)
{
    std::lock_guard lock(idleMutex);
    sleepScale = scale;
}

unsigned long long sleptMilliseconds()
{
    std::lock_guard lock(idleMutex);
    return slept;
}
