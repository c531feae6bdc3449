#pragma once
// Running host commands from module code.
#include "db/resbuf.h"

// Runs the commands and answers of the chain now (see CommandRunner::runSequence): strings as
// typed, numbers, points (user coordinates), entity names (picked by handle), RTNONE as Enter.
int acedCmd(const resbuf* chain);
int acedCmdS(const resbuf* chain);
// Queues a Lisp expression to run after the current command. There is no Lisp: the form
// (command "name" "answer" ...) is run as those strings; any other expression is reported and
// answers RTERROR.
int ads_queueexpr(const ACHAR* expression);
