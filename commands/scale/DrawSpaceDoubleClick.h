#pragma once
// A double-click on a drawing space activates it, as SETDRAWSPACE does without asking.
void addDrawSpaceDoubleClickEditor();
void removeDrawSpaceDoubleClickEditor();
