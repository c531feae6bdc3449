#pragma once
// Result buffers: the typed value chains of the function interface, of xrecords and of xdata.
#include "rx/Adesk.h"

// Value types of the function interface. Any other restype is a DXF group code, whose number
// decides the value kind (see resbufValueKind).
#define RTNONE 5000
#define RTREAL 5001
#define RTPOINT 5002
#define RTSHORT 5003
#define RTANG 5004
#define RTSTR 5005
#define RTENAME 5006
#define RTPICKS 5007
#define RTORINT 5008
#define RT3DPOINT 5009
#define RTLONG 5010
#define RTVOID 5014
#define RTLB 5016
#define RTLE 5017
#define RTDOTE 5018
#define RTNIL 5019
#define RTDXF0 5020
#define RTT 5021
#define RTRESBUF 5023
#define RTLONG_PTR 5030
#define RTINT64 5031

// Answers of the function interface.
#define RTNORM 5100
#define RTERROR (-5001)
#define RTCAN (-5002)
#define RTREJ (-5003)
#define RTFAIL (-5004)
#define RTKWORD (-5005)
#define RTINPUTTRUNCATED (-5008)

struct ads_binary {
    short clen;
    char* buf;
};

union ads_u_val {
    double rreal;
    double rpoint[3];
    short rint;
    ACHAR* rstring;
    Adesk::IntPtr rlname[2];
    Adesk::Int32 rlong;
    Adesk::Int64 mnLongLong;
    ads_binary rbinary;
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// What a result buffer of a given restype carries.
// What a result buffer of a given restype carries; kInvalid for a type that is neither an RT code
// nor a DXF group code.
enum class ResbufValueKind { kInvalid, kNone, kReal, kPoint, kShort, kLong, kInt64, kString, kName, kBinary };
ResbufValueKind resbufValueKind(int restype);

// A zeroed buffer of that type, nullptr on an unknown one; release the chain with acutRelRb.
resbuf* acutNewRb(int restype);
// Releases the whole chain and the strings and binary data it owns.
int acutRelRb(resbuf* chain);
// A chain from (restype, value) pairs ended by 0: reals and points as double / double*, shorts
// and longs as int, strings as const ACHAR*, entity names as an ads_name. RTLB, RTLE, RTDOTE,
// RTNIL, RTT and RTNONE take no value; a null pointer gives a zero value. nullptr on an unknown type.
resbuf* acutBuildList(int restype, ...);
// A deep copy of the chain (strings and binary data duplicated).
resbuf* acutDuplicateChain(const resbuf* chain);

// Strings the host hands out are freed with acutDelString.
int acutNewString(const ACHAR* text, ACHAR*& copy);
void acutDelString(ACHAR*& text);
