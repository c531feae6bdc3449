#pragma once
// Registers the runtime classes of the platform before any module starts, so that a module class
// registered under a platform parent ("AcDbPolyline", "AcEditorReactor") finds it, and creates
// the system registry's entries ("DynamicLinker", "AcEditor", "ACAD_REGISTERED_COMMANDS").
void registerPlatformClasses();
