#pragma once
// Room for what a change adds to a list, taken before the change and the undo record filed for it:
// once recorded, the change takes no memory and cannot end halfway. The room grows as a push
// grows it, so that making it before each of many pushes costs what the pushes cost.
#include "rx/AcArray.h"

#include <algorithm>
#include <cstddef>
#include <vector>

template <class Element> void makeRoom(std::vector<Element>& list, std::size_t more = 1)
{
    if (list.capacity() - list.size() >= more)
        return;
    list.reserve(std::max(list.size() + more, 2 * list.capacity()));
}

template <class Element> void makeRoom(AcArray<Element>& list, int more = 1)
{
    if (list.physicalLength() - list.length() >= more)
        return;
    list.setPhysicalLength(std::max(list.length() + more, 2 * list.physicalLength()));
}
