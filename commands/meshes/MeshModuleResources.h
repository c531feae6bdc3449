#pragma once
// The mesh module's resources: the templates of its two dialogs, with their control ids and German
// fall-back texts, and its bitmap.
void registerMeshModuleResources();
void unregisterMeshModuleResources();
