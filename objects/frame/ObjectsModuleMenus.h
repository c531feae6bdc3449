#pragma once
// The right-click menus of the module's classes, installed at start-up in their fixed order; each
// class's menu takes its place as the class comes. Unloading takes them back with the module's
// other installations (HostInstallations.h) and then its resources.
void installObjectsModuleMenus(const void* appId);
