/*
 * Prints the notice on the host's command line, so no dialog interrupts the start.
 */
#include "MissingService.h"

#include "ed/acutPrint.h"

void reportMissingDataModule(const wchar_t* moduleName)
{
    acutPrintf(L"\nKobar's data module KOBAR_DataDB is not running: this command needs its settings and texts. "
               L"Load KOBAR_DataDB before %ls.\n",
               moduleName);
}
