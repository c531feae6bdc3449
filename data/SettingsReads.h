#pragma once
// The settings a computation read, each once with the value it had then: while they keep those
// values, the computation comes out the same.
#include "mfc/CString.h"

#include <string>
#include <unordered_map>

class SettingsReads {
public:
    // A key not found is noted with an empty value.
    void note(const CString& key, const CString& value) { read_.try_emplace(key.str(), value); }
    // Whether test(key, value noted) holds for every setting noted.
    template <typename Test> bool all(Test test) const
    {
        for (const auto& [key, value] : read_)
            if (!test(CString(key.c_str()), value))
                return false;
        return true;
    }

private:
    std::unordered_map<std::wstring, CString> read_;
};
