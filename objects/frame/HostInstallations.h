#pragma once
// The right-click menus and protocol extensions that the module hands the host for its classes.
// The module keeps each, so that unloading takes every one back before its classes are deleted.
#include <memory>

class AcEdUIContext;
class AcRxClass;
class AcRxObject;

// The menu shows when objects of the class (or of a class derived from it) are right-clicked.
void installContextMenu(const AcRxClass* forClass, std::unique_ptr<AcEdUIContext> menu, const void* appId);
void installProtocolExtension(AcRxClass* forClass, AcRxClass* protocol, std::unique_ptr<AcRxObject> extension);
// Takes back and deletes everything installed, the last first.
void removeHostInstallations();
