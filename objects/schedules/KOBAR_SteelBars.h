#pragma once
// The positions of the drawing collected by number: the bar shapes and special shapes of its
// position container. Built afresh for every computation that needs it, never stored.
#include "db/AcDbObjectId.h"

#include <vector>

class KOBAR_SteelBars {
public:
    // What a collected position is.
    static constexpr int kBarShape = 0;
    static constexpr int kSpecialShape = 1;
    // The numbers positions have; those of pasted positions that wait for one are 0 or below.
    static constexpr int kLowestNumber = -1000;
    static constexpr int kHighestNumber = 1000;

    // The positions numbered from..to, both included (either 0: -1000 to 1000), ascending by
    // number, those of one number in container order. A drawing without a position container has
    // none (nothing is created for asking); false when its container cannot be opened.
    bool collectPositions(int from, int to);
    // Whether collectPositions(from, to) takes a position of this number.
    static bool collects(int number, int from, int to);
    // Whether the working drawing has a bar shape that is not erased: the first one listed ends
    // the search, and none is opened.
    static bool drawingHasBarShape();
    // The number of a bar shape or special shape; false for anything else or what cannot be opened.
    static bool numberOf(AcDbObjectId id, int& number);
    int getCount() const { return static_cast<int>(positions_.size()); }
    int count() const { return getCount(); }
    // The number a new position gets: the highest number collected plus 1 (1 when none was or
    // the highest is below 1); once kHighestNumber is taken, the lowest free number above 0.
    // 0 when every number from 1 to kHighestNumber is taken.
    int getNextNumber() const;
    // The numbers that many new positions get, in that order: above the highest one up to
    // kHighestNumber, then the free ones from 1; fewer when the range fills.
    std::vector<int> getFreeNumbers(int count) const;
    void reverseOrder();
    // 0 outside the list.
    int getNumberAt(int index) const;
    // kBarShape or kSpecialShape; -1 outside the list.
    int getKindAt(int index) const;
    // The null id outside the list.
    AcDbObjectId getIdAt(int index) const;
    AcDbObjectId getFirstId() const { return getIdAt(0); }
    // Of the first position of that number; the null id when there is none.
    AcDbObjectId getIdOfNumber(int number) const;
    // The number of the first position with that id; 0 when it is not listed.
    int getNumberOfId(AcDbObjectId id) const;
    bool hasNumber(int number) const;
    // The index of the first position of that number; false when there is none.
    bool findNumber(int number, int& index) const;

private:
    struct Position {
        int number;
        int kind;
        AcDbObjectId id;
    };
    const Position* at(int index) const;

    std::vector<Position> positions_;
};
