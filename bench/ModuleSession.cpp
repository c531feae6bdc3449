#include "ModuleSession.h"

std::unique_ptr<HostSession> startWithModules()
{
    static const ModuleAppFolder folder(KOBAR_APP_DIR,
                                        {KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE});
    auto session = startSession(folder.root());
    for (const wchar_t* module : {L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest"})
        session->loadModule(module);
    return session;
}
