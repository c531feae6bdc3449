#pragma once
// The module's property map: which property class the palette shows for which host class, each
// entry with the property object its registration made. The map ends with an empty entry.
#include "com/ComModule.h"

class AcRxClass;
class IDynamicProperty;

struct PropertyMapEntry {
    ComCreator creator;
    // A class looked up by name: no entry uses it, they all name their class's descriptor.
    const wchar_t* name;
    AcRxClass* (*classDescriptor)();
    IDynamicProperty* instance;
};

extern PropertyMapEntry formworkPropertyMap[];

// Adds every property of the map to its class's property manager, once. The first failure (a
// class without manager, a property that could not be made, a manager that refuses it) takes every
// property added so far back again and answers false; memory running short takes them back too,
// and goes on as std::bad_alloc.
bool registerDynamicProperties();
// Takes the properties back from the host and releases them.
void unregisterDynamicProperties();
