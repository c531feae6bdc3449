#pragma once
// The information module's resources: the templates of its four dialogs, with their control ids
// and German fall-back texts, the logo and the pictures of the position manager's buttons.
void registerInfoModuleResources();
void unregisterInfoModuleResources();
