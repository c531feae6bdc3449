#pragma once
// The settings module's resources: the templates of its dialogs, with their control ids and German
// fall-back texts, and its bitmap.
void registerInitModuleResources();
void unregisterInitModuleResources();
