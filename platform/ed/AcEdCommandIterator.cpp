/*
 * Walks a group index and a command index over the stack's own vectors, copying nothing. The
 * constructor and next() both finish in skipEmptyGroups(), so the position is on a real command or
 * past the last group, and checking done() is enough before indexing.
 */
#include "ed/AcEdCommandIterator.h"

AcEdCommandIterator::AcEdCommandIterator(const AcEdCommandStack& stack) : stack_(stack) { skipEmptyGroups(); }

bool AcEdCommandIterator::done() const { return group_ >= stack_.groups_.size(); }

bool AcEdCommandIterator::next()
{
    if (done())
        return false;
    ++command_;
    skipEmptyGroups();
    return !done();
}

const AcEdCommand* AcEdCommandIterator::command() const
{
    return done() ? nullptr : stack_.groups_[group_]->commands[command_].get();
}

const ACHAR* AcEdCommandIterator::commandGroup() const
{
    return done() ? nullptr : stack_.groups_[group_]->name.c_str();
}

void AcEdCommandIterator::skipEmptyGroups()
{
    while (group_ < stack_.groups_.size() && command_ >= stack_.groups_[group_]->commands.size()) {
        ++group_;
        command_ = 0;
    }
}
