#pragma once
// The change commands: one value, asked first, applied to every selected object of a class.
#include <functional>

class AcDbEntity;
class AcRxClass;
class KOBAR_ArxService;

// Selects the objects of the class (the pick-first set when it holds any, filtered by the DXF
// name) and applies the change to each that opens for write as that class; the others are skipped.
// A failed or empty selection prints the note that nothing was selected.
void changeSelected(KOBAR_ArxService& service, const wchar_t* dxfName, AcRxClass* objectClass,
                    const std::function<void(AcDbEntity&)>& change);

template <typename T>
void changeSelectedOf(KOBAR_ArxService& service, const wchar_t* dxfName, const std::function<void(T&)>& change)
{
    changeSelected(service, dxfName, T::desc(),
                   [&](AcDbEntity& entity) { change(*static_cast<T*>(&entity)); });
}
