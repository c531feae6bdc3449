#include "ScaleSessionTest.h"

#include "ap/AcApStatusBar.h"

#include <map>

void ScaleSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_SCALE_MODULE});
}

void ScaleSessionTest::startScale()
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ScaleUI"});
}

std::wstring ScaleSessionTest::panes()
{
    return acedGetApplicationStatusBar()->text();
}

std::wstring ScaleSessionTest::scaleText(int number)
{
    static const std::map<int, std::wstring> texts = {
        {15, L"Maßstab 1: eingeben <%1>:"},
        {16, L"Dieser Maßstab ist nicht vorgesehen."},
    };
    return texts.at(number);
}
