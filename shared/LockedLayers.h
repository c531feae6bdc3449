#pragma once
// Entities on locked layers. The user's changes stop at them: a command that would change one
// tells the user and changes nothing (canChangeEntities, shared/commands). What follows an object
// the user changed (a label its bar, a marker its distribution, a placed bar its shape, a table its
// counts) follows it on a locked layer too, as the host lets dependants follow: those openings for
// write pass kFollowOnLockedLayer as their forceOpenOnLockedLayer.
inline constexpr bool kFollowOnLockedLayer = true;
