#pragma once
// Problems the platform finds on its own (a damaged profile file, a failed write) and must tell
// the user about. The host routes them to its transcript; without a sink they go to stderr.
#include <functional>
#include <string>

void setPlatformMessageSink(std::function<void(const std::wstring&)> sink);
void platformMessage(const std::wstring& message);
