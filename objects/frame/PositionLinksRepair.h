#pragma once
// The consistency repair of the working drawing: the links between the bar shapes and special
// shapes, their link reactors, segment labels, placements, distributions and their markers are set
// right, and the position and mesh containers are refilled; placed-bar labels are listed by their
// shapes and their markers.

// Answers how many corrections it made: 0 for a consistent drawing.
int rebuildReactors();

struct RepairReport {
    int repaired = 0;
    // Shapes and placements the pass found but could not open (open elsewhere, damaged): their
    // links are left as they are.
    int unopened = 0;
};
RepairReport rebuildReactorsReporting();
