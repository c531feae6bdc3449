#pragma once
#include <string>

// The command line's note about entities that refused an edit ("1 was not able to be erased.");
// nothing when none did.
void reportNotEdited(int count, const std::wstring& pastParticiple);
