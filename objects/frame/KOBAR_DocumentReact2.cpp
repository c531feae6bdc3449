#include "KOBAR_DocumentReact2.h"

KOBAR_DocumentReact2::KOBAR_DocumentReact2(bool autoAttach)
{
    if (autoAttach)
        attach();
}
