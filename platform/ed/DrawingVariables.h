#pragma once
#include "ed/SystemVariables.h"

// Binds the system variables that a drawing keeps (CLAYER, CECOLOR, LUPREC, TILEMODE, CTAB,
// CVPORT, ...) to the working database; without one they keep the table's values.
void bindDrawingVariables(SystemVariables& variables);
