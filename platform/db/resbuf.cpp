/*
 * Builds, copies and releases chains of typed values. resbufValueKind is the hinge: it turns an
 * item's type into a value kind, and that kind decides which argument is read, what a copy
 * duplicates and what a release frees. Strings and binary buffers are owned by their item and
 * allocated with new[], so a chain must go back through acutRelRb. New kinds with memory of their
 * own have to be handled in takeValue, acutDuplicateChain and acutRelRb alike.
 */
#include "db/resbuf.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <new>

namespace {
using Kind = ResbufValueKind;

// Both ends are inclusive. A code that falls between two ranges, such as 85, has no kind and is
// treated as invalid.
struct GroupRange {
    int first;
    int last;
    Kind kind;
};

// DXF group codes by value kind; ids (entity names) travel as ads_name.
const GroupRange kGroupRanges[] = {
    {-5, -5, Kind::kNone},      {-4, -4, Kind::kString},    {-3, -3, Kind::kNone},      {-2, -1, Kind::kName},
    {0, 9, Kind::kString},      {10, 39, Kind::kPoint},     {40, 59, Kind::kReal},      {60, 79, Kind::kShort},
    {90, 99, Kind::kLong},      {100, 109, Kind::kString},  {110, 139, Kind::kPoint},   {140, 149, Kind::kReal},
    {160, 169, Kind::kInt64},   {170, 179, Kind::kShort},   {210, 239, Kind::kPoint},   {270, 299, Kind::kShort},
    {300, 309, Kind::kString},  {310, 319, Kind::kBinary},  {320, 329, Kind::kString},  {330, 369, Kind::kName},
    {370, 389, Kind::kShort},   {390, 399, Kind::kName},    {400, 409, Kind::kShort},   {410, 419, Kind::kString},
    {420, 429, Kind::kLong},    {430, 439, Kind::kString},  {440, 459, Kind::kLong},    {460, 469, Kind::kReal},
    {470, 479, Kind::kString},  {480, 481, Kind::kName},    {999, 1003, Kind::kString}, {1004, 1004, Kind::kBinary},
    {1005, 1009, Kind::kString}, {1010, 1039, Kind::kPoint}, {1040, 1059, Kind::kReal}, {1060, 1070, Kind::kShort},
    {1071, 1071, Kind::kLong},
};

Kind rtKind(int restype)
{
    switch (restype) {
    case RTNONE:
    case RTVOID:
    case RTLB:
    case RTLE:
    case RTDOTE:
    case RTNIL:
    case RTT:
        return Kind::kNone;
    case RTREAL:
    case RTANG:
    case RTORINT:
        return Kind::kReal;
    case RTPOINT:
    case RT3DPOINT:
        return Kind::kPoint;
    case RTSHORT:
        return Kind::kShort;
    case RTLONG:
        return Kind::kLong;
    case RTINT64:
    case RTLONG_PTR:
        return Kind::kInt64;
    case RTSTR:
    case RTDXF0:
        return Kind::kString;
    case RTENAME:
    case RTPICKS:
        return Kind::kName;
    default:
        return Kind::kInvalid;
    }
}

ACHAR* copyString(const ACHAR* text)
{
    // A null text comes back as an allocated empty string, so a string item filled through here
    // does not hold null.
    ACHAR* copy = nullptr;
    acutNewString(text, copy);
    return copy;
}
// The value of an item of the type, read from the arguments.
void takeValue(resbuf& rb, int type, va_list* args)
{
    // The list is passed by pointer so that the caller's position moves on with each value read.
    // The type named in va_arg must match what the caller passed, or this value and those after it
    // are misread. The item comes zeroed from acutNewRb, so a null point or name leaves zeros.
    switch (resbufValueKind(type)) {
    case Kind::kReal:
        rb.resval.rreal = va_arg(*args, double);
        break;
    case Kind::kPoint: {
        const double* point = va_arg(*args, const double*);
        if (point != nullptr) {
            rb.resval.rpoint[0] = point[0];
            rb.resval.rpoint[1] = point[1];
            // For RTPOINT the third coordinate is not read, so the caller may pass an array of
            // two: {1, 2} becomes (1, 2, 0). The other point types, the DXF codes among them, need
            // three doubles.
            rb.resval.rpoint[2] = type == RTPOINT ? 0.0 : point[2];
        }
        break;
    }
    case Kind::kShort:
        // A short passed through variable arguments arrives promoted to int, so it is read as int
        // and narrowed.
        rb.resval.rint = static_cast<short>(va_arg(*args, int));
        break;
    case Kind::kLong:
        rb.resval.rlong = va_arg(*args, Adesk::Int32);
        break;
    case Kind::kInt64:
        rb.resval.mnLongLong = va_arg(*args, Adesk::Int64);
        break;
    case Kind::kString:
        rb.resval.rstring = copyString(va_arg(*args, const ACHAR*));
        break;
    case Kind::kName: {
        const Adesk::IntPtr* name = va_arg(*args, const Adesk::IntPtr*);
        if (name != nullptr) {
            rb.resval.rlname[0] = name[0];
            rb.resval.rlname[1] = name[1];
        }
        break;
    }
    case Kind::kBinary: {
        const ads_binary* binary = va_arg(*args, const ads_binary*);
        // A null binary and a length of zero or less both give length 0. The buffer is still
        // allocated then, and acutRelRb deletes it like the others.
        short length = binary != nullptr && binary->clen > 0 ? binary->clen : 0;
        rb.resval.rbinary.clen = length;
        rb.resval.rbinary.buf = new char[static_cast<size_t>(length)];
        if (length > 0)
            std::memcpy(rb.resval.rbinary.buf, binary->buf, static_cast<size_t>(length));
        break;
    }
    case Kind::kNone:
    case Kind::kInvalid:
        break;
    }
}

} // namespace

ResbufValueKind resbufValueKind(int restype)
{
    // RTNONE divides the two families of types: those from it upward go to the switch, those below
    // are looked up as DXF codes. So 1040 falls into 1040 to 1059 and gives kReal.
    if (restype >= RTNONE)
        return rtKind(restype);
    for (const GroupRange& range : kGroupRanges)
        if (restype >= range.first && restype <= range.last)
            return range.kind;
    return Kind::kInvalid;
}

resbuf* acutNewRb(int restype)
{
    // An unknown type gives null rather than an item, and acutBuildList relies on this to give up
    // a list.
    if (resbufValueKind(restype) == Kind::kInvalid)
        return nullptr;
    auto* rb = new resbuf();
    rb->rbnext = nullptr;
    rb->restype = static_cast<short>(restype);
    // The zeroed value lets an item be released before it is filled, since delete[] on a null
    // pointer does nothing.
    std::memset(&rb->resval, 0, sizeof rb->resval);
    return rb;
}

int acutRelRb(resbuf* chain)
{
    while (chain != nullptr) {
        // Read before the item is deleted. The restype alone tells what the item owns, so changing
        // it on a filled string or binary item would leak the memory or free the wrong thing.
        resbuf* next = chain->rbnext;
        Kind kind = resbufValueKind(chain->restype);
        if (kind == Kind::kString)
            delete[] chain->resval.rstring;
        else if (kind == Kind::kBinary)
            delete[] chain->resval.rbinary.buf;
        delete chain;
        chain = next;
    }
    return RTNORM;
}

resbuf* acutBuildList(int restype, ...)
{
    va_list args;
    va_start(args, restype);
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    try {
        // Type and value alternate until a type of 0. A DXF item of code 0 can therefore not be
        // built here, and a first type of 0 gives nullptr.
        for (int type = restype; type != 0; type = va_arg(args, int)) {
            resbuf* rb = acutNewRb(type);
            if (rb == nullptr) {
                // One bad type gives up the whole list, including the items already built.
                acutRelRb(head);
                va_end(args);
                return nullptr;
            }
            // Chained at once, so that a value that runs out of memory leaves nothing unreleased.
            (head == nullptr ? head : tail->rbnext) = rb;
            tail = rb;
            takeValue(*rb, type, &args);
        }
    } catch (const std::bad_alloc&) {
        acutRelRb(head);
        va_end(args);
        throw;
    }
    va_end(args);
    return head;
}

resbuf* acutDuplicateChain(const resbuf* chain)
{
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        // Copies the plain values at once, but also the pointers to strings and buffers. Those are
        // replaced below, because otherwise both chains would free the same memory.
        auto* copy = new resbuf(*rb);
        copy->rbnext = nullptr;
        Kind kind = resbufValueKind(rb->restype);
        if (kind == Kind::kString) {
            copy->resval.rstring = copyString(rb->resval.rstring);
        } else if (kind == Kind::kBinary) {
            // A negative length counts as 0 for the allocation, while the copied clen keeps its
            // value.
            size_t length = static_cast<size_t>(rb->resval.rbinary.clen > 0 ? rb->resval.rbinary.clen : 0);
            copy->resval.rbinary.buf = new char[length];
            if (length > 0)
                std::memcpy(copy->resval.rbinary.buf, rb->resval.rbinary.buf, length);
        }
        (head == nullptr ? head : tail->rbnext) = copy;
        tail = copy;
    }
    return head;
}

int acutNewString(const ACHAR* text, ACHAR*& copy)
{
    // Null counts as an empty text, so the caller gets a buffer to release with acutDelString in
    // that case too. An earlier value of copy is overwritten, not freed.
    size_t length = text ? std::wcslen(text) : 0;
    copy = new ACHAR[length + 1];
    if (length > 0)
        std::wmemcpy(copy, text, length);
    copy[length] = L'\0';
    return RTNORM;
}

void acutDelString(ACHAR*& text)
{
    delete[] text;
    // Cleared through the reference, so that a second call with the same variable deletes null and
    // has no effect.
    text = nullptr;
}
