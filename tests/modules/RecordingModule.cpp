// A module for the dynamic linker's tests: it reports every message it receives, and the module
// path the linker names as running, to the test program that loaded it.
#include "rx/AcRxDynamicLinker.h"

extern "C" void kobarTestRecordMessage(int msg, const wchar_t* runningModulePath);

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt)
{
    kobarTestRecordMessage(msg, acrxDynamicLinker->runningModulePath().c_str());
    if (msg == AcRx::kInitAppMsg) {
#ifndef KOBAR_TEST_STAY_LOCKED
        acrxDynamicLinker->unlockApplication(pkt);
#endif
        acrxDynamicLinker->registerAppMDIAware(pkt);
    }
    return AcRx::kRetOK;
}
