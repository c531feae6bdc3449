#pragma once
// The positions of the drawing collected by number: the bar shapes and special shapes of its
// position container.
#include "db/AcDbObjectId.h"

#include <vector>

class KOBAR_SteelBars {
public:
    // The positions numbered from..to (both 0: -1000 to 1000), ascending by number, those of one
    // number in container order; false when the container cannot be opened.
    bool collectPositions(int from, int to);
    // The highest number collected plus 1; 1 when none was or the highest is below 1.
    int getNextNumber() const;
    void reverseOrder();
    int count() const { return static_cast<int>(positions_.size()); }
    // 0 outside the list.
    int getNumberAt(int index) const;
    // The null id outside the list.
    AcDbObjectId getIdAt(int index) const;

private:
    struct Position {
        int number;
        AcDbObjectId id;
    };
    std::vector<Position> positions_;
};
