#pragma once
// The double-click editors of the formwork annotations: each puts the double-clicked annotation
// into the pick-first set and sends its text command. Removed at unload: a double-click must never
// call into a module that is gone.

void addFormworkDoubleClickEditors();
void removeFormworkDoubleClickEditors();
