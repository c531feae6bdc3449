#pragma once
// The formwork module's resources: the templates of its dialogs, with their control ids and German
// fall-back texts, and its bitmap.
void registerFormworkModuleResources();
void unregisterFormworkModuleResources();
