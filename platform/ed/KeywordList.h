#pragma once
#include <optional>
#include <string>
#include <vector>

// The keywords of an input request as acedInitGet takes them: "Yes No" (local names, which are
// also the global ones) or "Ja Nein _Yes No" (local names, then after "_" the global names in the
// same order). A keyword's capitals are its short form ("LType" answers to "LT"); an answer with
// a leading "_" names a global keyword. A match answers the global keyword.
class KeywordList {
public:
    KeywordList() = default;
    explicit KeywordList(const std::wstring& keywords);

    bool empty() const { return local_.empty(); }
    std::optional<std::wstring> match(const std::wstring& answer) const;
    // Index (0-based) of the matched keyword, for the jig's keyword statuses.
    std::optional<size_t> matchIndex(const std::wstring& answer) const;
    const std::vector<std::wstring>& local() const { return local_; }
    // The local keywords joined by blanks, as input context reactors are told them.
    std::wstring localText() const;
    const std::vector<std::wstring>& global() const { return global_; }

private:
    std::vector<std::wstring> local_;
    std::vector<std::wstring> global_;
};
