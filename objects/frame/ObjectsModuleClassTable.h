#pragma once
// The module's runtime classes in the order they are registered: a parent always before its
// children, so that deleting them in the reverse order takes children first.
class AcRxClass;

struct ObjectsModuleClass {
    void (*rxInit)();
    AcRxClass* (*desc)();
};

void registerObjectsModuleClasses();
void deleteObjectsModuleClasses();
