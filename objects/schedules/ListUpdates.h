#pragma once
// Bringing the lists of the working drawing up to date: the bending schedules, the bar lists, the
// mesh lists and the coordinate lists show what other objects hold, and so do the mesh markers
// (their sheet's number). What changed since they last were brought up to date is noted in the
// drawing's log (ScheduleChanges), U and REDO included. Once at the end of each outermost command,
// and before the drawing is plotted or saved, each list that what changed bears on draws anew: a
// schedule counts its table again, a mesh list marks itself where its rows differ, any other list
// is drawn and marked where its drawing differs from the graphics the drawing keeps of it. A
// command that changed nothing a list shows draws no list.
#include "db/AcDbObjectId.h"

// The host commands that plot or save the drawing.
bool plotsOrSaves(const ACHAR* command);

enum class ListUpdate {
    // At a command's end: nothing is done for a drawing in which nothing changed.
    kAfterChanges,
    // Before a plot or save: the schedules count in any case.
    kBeforeOutput,
};
void updateLists(ListUpdate when);
