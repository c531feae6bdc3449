#pragma once
// A host session with the data, object and label modules loaded, as the loader starts them, the
// creation module for the positions that labels count and the objects' test module for the
// distributions and markers it makes through their classes.
#include "DrawingSessionTest.h"

#include <string>
#include <vector>

class DescrSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startDescr()
    {
        start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_CreateUI", L"KOBAR_DescrUI"});
    }
    // With the placing module too, for distributions made as the engineer makes them.
    void startDescrAndPlace();

    // Draws a bar of 1 m at height y and makes it a position of the drawing's next number.
    bool addPosition(int y);
    // The handles of the drawing's objects of a class, in drawing order.
    std::vector<std::wstring> handles(const std::string& className) const;
    // The filed values of one object, one line each ("Int16 2"), as the dump shows them.
    std::string fields(const std::wstring& handle) const;
    // The filed values of one object, one typed value each; a value past the end is empty.
    std::string filedValue(const std::wstring& handle, size_t index) const;
    // Runs a command of the test module and answers the handle of the object it reports as made.
    std::wstring made(const std::wstring& command, const std::wstring& what);
    // Runs a command of the test module and answers the last line it printed that starts with the
    // text; empty when there is none.
    std::wstring said(const std::wstring& command, const std::wstring& start);
    // What the marker links: "marker base 500,-600 object 2A label 2B" ("label none" without one).
    std::wstring markerLine(const std::wstring& marker)
    {
        return said(L"TESTMARK\nhandle " + marker + L"\n", L"marker base ");
    }
};
