#pragma once
// The module's shared transient entity reactors: one instance of each, made at start-up and
// attached by the objects they watch; null before the start and after unloading.
class QZTRCoordReactor;
class QZTRDrawSpaceReactor;
class QZTRHkoteReactor;
class QZTRHpointReactor;
class QZTRViewportReactor;

void createTransientReactors();
// Each takes itself off the objects it watches first.
void deleteTransientReactors();

QZTRDrawSpaceReactor* drawSpaceReactor();
QZTRViewportReactor* viewportReactor();
QZTRHkoteReactor* hkoteReactor();
QZTRHpointReactor* hpointReactor();
QZTRCoordReactor* coordReactor();
