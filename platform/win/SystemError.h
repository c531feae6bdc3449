#pragma once
// A system error number as the host tells it: in the system's own words, and as the status of the
// file operation that met it.
#include "rx/Acad.h"

#include <string>

std::wstring systemErrorText(int error);
// Short of room (a full disk, a quota, the file-size limit) or not let write.
Acad::ErrorStatus fileErrorStatus(int error);
