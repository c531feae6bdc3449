/*
 * Defines the single tolerance object that default tolerance arguments refer to.
 */
#include "ge/AcGeContext.h"

AcGeTol AcGeContext::gTol;
