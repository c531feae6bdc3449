#pragma once
// The scale module's resources: its dialog templates, with their control ids and German fall-back
// texts, and its bitmap.
void registerScaleModuleResources();
void unregisterScaleModuleResources();
