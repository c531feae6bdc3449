#pragma once
// The right-click menus of the module's classes, handed to the host at start-up; unloading takes
// them back with the module's other host installations.

// appId: the module's application id. The module's resources must be registered before.
void installObjectsModuleMenus(const void* appId);
