#pragma once
// The host's property palette without a window: for one object it gathers the dynamic properties
// of its class and of the classes it derives from, asks each whether it is enabled for the object,
// and shows category, name and value (a list value by its name, a colour as a colour); and it sets
// a property, found by its display name, to a value typed as the palette would offer it. Memory
// running short, in a property's own call too (E_OUTOFMEMORY), goes on as std::bad_alloc: it is
// never shown as a property missing, a value refused or one that varies.
#include "db/AcDbObjectId.h"

#include <string>
#include <vector>

struct PaletteRow {
    std::wstring category;
    std::wstring name;
    std::wstring value;
};

// The rows in class order, the object's own class first, each class's properties in the order
// they were added.
std::vector<PaletteRow> paletteRows(AcDbObjectId objectId);

// The palette as the command line shows it: a heading naming the object, then one row a line.
std::wstring paletteText(AcDbObjectId objectId);

// Sets the property to the value, written as the palette shows values of its kind (a list value's
// name, a colour's name or number, Yes or No, a number, a text). Empty when the property took the
// value; otherwise what kept it from being set. A set that ran short of memory is taken back whole.
std::wstring setPaletteValue(AcDbObjectId objectId, const std::wstring& displayName, const std::wstring& value);

// "ByBlock", "ByLayer", the names of the seven standard colours, else "Color N".
std::wstring colorIndexName(int colorIndex);
