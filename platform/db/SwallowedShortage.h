#pragma once
// A shortage of memory met where it cannot end what ran into it: the notifications of an object
// closed by its holder's destructor (`AcDbObjectPointer`), which may not throw. The object is
// closed all the same; the command runner takes the shortage as one inside the command.
void noteSwallowedShortage();
// Whether one was noted since the last call; forgets it.
bool takeSwallowedShortage();
