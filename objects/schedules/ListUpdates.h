#pragma once
// Bringing the lists of the working drawing up to date: the bending schedules, the bar lists and the
// mesh lists show what other objects hold. What changed since is noted in the drawing's log
// (ScheduleChanges), U and REDO included. A bending schedule's table is data of the drawing: the
// schedules count what changed at the end of each outermost command, as part of it (its U takes the
// table back with it). The bar lists and mesh lists compare the rows they show with those of what
// changed once the user's action is over (the command and what it sent for execution: a dialog
// cancelled and the U it queued are one), and are marked where they differ, to be drawn when next
// needed; a command that changed nothing a list shows marks none. Both run before the drawing is
// plotted or saved. What else an entity draws from (a label its bar, a coordinate list its points,
// a text style, a setting) the drawing follows for it (db/DrawnReads.h).
#include "db/AcDbObjectId.h"

// The host commands that plot or save the drawing.
bool plotsOrSaves(const ACHAR* command);

// The end of an outermost command: the schedules count what changed (nothing when nothing did),
// and the lists compare their rows unless what the command sent for execution is still to run (its
// end compares them).
void updateListsAtCommandEnd();
// Before a plot or save: the schedules count in any case, and the lists compare.
void updateListsBeforeOutput();
// Every bending schedule of the working drawing counts its table anew from the drawing as it is
// now, whatever it counted or was read with: what the user's Update asks for.
void recalculateBendingSchedules();
