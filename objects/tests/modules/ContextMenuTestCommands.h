#pragma once
// Stand-ins for the position commands that the objects' right-click menus send: each says what it
// was given, so that a test sees which command a menu item sent, in which language, and for which
// objects. Like the command modules they take their local names from the translation database.
#include "rx/Adesk.h"

void addContextMenuTestCommands(const ACHAR* group);
