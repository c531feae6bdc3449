#pragma once
// The list module's resources: the templates of its dialogs, with their control ids and German
// fall-back texts, and its bitmap.
void registerListModuleResources();
void unregisterListModuleResources();
