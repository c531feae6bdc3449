#pragma once
// The formwork module's double-click editors: a double-clicked annotation starts its edit command.
void addFormworkDoubleClickEditors();
void removeFormworkDoubleClickEditors();
