#pragma once
#include <string>

// The first line in which two drawing dumps differ, with the object it belongs to; empty when none
// does.
std::string firstDifference(const std::string& expected, const std::string& actual);
