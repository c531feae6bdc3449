#include "win/SystemError.h"

#include "win/Utf8.h"

#include <cerrno>
#include <cstring>

std::wstring systemErrorText(int error)
{
    return fromUtf8(std::strerror(error));
}

// A file grown past the process's file-size limit is short of room as a full disk is.
Acad::ErrorStatus fileErrorStatus(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? Acad::eOutOfDisk : Acad::eFileAccessErr;
}
