#pragma once
#include "ed/AcEdCommandStack.h"

// Walks the registered commands group by group, in the stack's lookup order. Valid while the
// stack is not changed.
class AcEdCommandIterator {
public:
    explicit AcEdCommandIterator(const AcEdCommandStack& stack);

    bool done() const;
    bool next();
    const AcEdCommand* command() const;
    const ACHAR* commandGroup() const;

private:
    void skipEmptyGroups();

    const AcEdCommandStack& stack_;
    size_t group_ = 0;
    size_t command_ = 0;
};
