#pragma once
#include <new>

// A shortage of memory met where it cannot end what ran into it, since a destructor or a catch may
// not throw, or what ran into it must go on: the notifications of an object closed by its holder's
// destructor (`AcDbObjectPointer`, closed all the same), a guard putting back what it changed for a
// command, a catch saying what it caught, a module's message handler, a reactor of a drawing that
// closes, the clipboard letting go of a module's objects. The command runner takes the shortage as
// one inside the command, the dynamic linker as one inside a module's start, set-up of a drawing or
// unload, the palette as one inside a change, and the host as one of a host line or of the
// session's end.
void noteSwallowedShortage();
// Whether one was noted since the last call; forgets it.
bool takeSwallowedShortage();

// Runs work that may not pass a shortage on (a destructor's, a catch handler's): one met in it is
// noted, and the work stops there. A command's walk back takes back what it left undone.
template <class Work> void noteShortageOf(const Work& work) noexcept
{
    try {
        work();
    } catch (const std::bad_alloc&) {
        noteSwallowedShortage();
    }
}

// Work that takes the shortages swallowed while it runs as its own; one noted before it stays noted
// for whoever it belongs to.
class SwallowedShortageScope {
public:
    SwallowedShortageScope() : before_(takeSwallowedShortage()) {}
    ~SwallowedShortageScope()
    {
        if (before_)
            noteSwallowedShortage();
    }
    SwallowedShortageScope(const SwallowedShortageScope&) = delete;
    SwallowedShortageScope& operator=(const SwallowedShortageScope&) = delete;

    // Whether one was swallowed since the scope began, or since this was last asked.
    bool swallowed() const { return takeSwallowedShortage(); }

private:
    bool before_;
};
