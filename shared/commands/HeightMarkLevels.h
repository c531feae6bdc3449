#pragma once
// The levels a height mark can show, checked wherever a user enters one.
#include "QZTRHkote.h"

class KOBAR_ArxService;

// Whether a mark shows the level; when it does not, the user is told on the command line which
// levels a mark shows (when there is a service to say it).
bool acceptsLevel(KOBAR_ArxService* service, double metres);
