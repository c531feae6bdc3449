#include "ModuleSession.h"

#include <initializer_list>

namespace {

std::unique_ptr<HostSession> startLoading(std::initializer_list<const wchar_t*> modules)
{
    static const ModuleAppFolder folder(KOBAR_APP_DIR,
                                        {KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE});
    auto session = startSession(folder.root());
    for (const wchar_t* module : modules)
        session->loadModule(module);
    return session;
}

} // namespace

std::unique_ptr<HostSession> startWithModules()
{
    return startLoading({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest"});
}

std::unique_ptr<HostSession> startWithCommandModules()
{
    return startLoading({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_CreateUI", L"KOBAR_PlaceUI", L"KOBAR_DescrUI"});
}

std::unique_ptr<HostSession> startWithInfoModule()
{
    return startLoading({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_InfoUI"});
}

std::unique_ptr<HostSession> startWithFormworkModule()
{
    return startLoading({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_FormworkUI"});
}
