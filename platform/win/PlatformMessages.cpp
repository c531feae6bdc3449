/*
 * Hands each message to the installed sink, or to stderr as UTF-8 when there is none.
 */
#include "win/PlatformMessages.h"

#include "win/Utf8.h"

#include <iostream>
#include <mutex>

namespace {

std::mutex sinkMutex;
std::function<void(const std::wstring&)>& sink()
{
    static std::function<void(const std::wstring&)> current;
    return current;
}

} // namespace

void setPlatformMessageSink(std::function<void(const std::wstring&)> newSink)
{
    std::lock_guard lock(sinkMutex);
    sink() = std::move(newSink);
}

void platformMessage(const std::wstring& message)
{
    // The sink is copied and called outside the lock, so it may itself report a message or replace
    // the sink.
    std::function<void(const std::wstring&)> current;
    {
        std::lock_guard lock(sinkMutex);
        current = sink();
    }
    if (current)
        current(message);
    else
        std::cerr << toUtf8(message) << '\n';
}
