#pragma once
// Stand-ins for the command modules' commands that the objects' right-click menus send: each says
// what it was given, so that a test sees which command a menu item sent, in which language, and
// for which objects. Like the command modules they take their local names from the translation
// database. They answer the real commands' names, so they come only when a test asks for them
// with TESTMENUCOMMANDS: a session with the command modules runs the real commands whatever the
// order the modules were loaded in.
#include "rx/Adesk.h"

void addContextMenuTestCommands(const ACHAR* group);
void removeContextMenuTestCommands();
