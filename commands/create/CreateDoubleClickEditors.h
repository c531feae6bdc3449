#pragma once
// The double-click editors the module adds to its position classes.

void addCreateDoubleClickEditors();
void removeCreateDoubleClickEditors();
