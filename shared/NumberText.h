#pragma once
// Numbers as the system writes and reads them in settings, labels and lists.
#include "mfc/CString.h"
#include "rx/AcArray.h"

// Any whole number: a count of 64 bits as an int.
CString intToString(long long value);

// The host's decimal real-to-text conversion with `decimals` digits (halves away from zero), then:
// mode 1 or 3 drops leading zeros (0.50 -> .50), mode 2 or 3 drops trailing zeros of the decimals
// and a point left bare (2.50 -> 2.5, 3.00 -> 3); any other mode keeps the text as it is. A number
// the host cannot write (not finite, 1e15 or more) gives an empty text, never a zero.
CString doubleToString(double value, int decimals, int mode);

// A number text that shows zero: every digit a "0" ("0.000", "0"; doubleToString never writes
// "-0"). Levels take their zero sign from it, so that a level rounded to zero reads "±0.000".
bool isZeroText(const CString& text);

// The value with exactly `decimals` digits, a decimal comma and its digits grouped by three with
// "." (1234.567 -> 1.234,567, -0.5 -> -0,500 with 3): coordinates as surveyors read them. The
// rounding and the missing "-0" are doubleToString's.
CString decimalCommaText(double value, int decimals);

// Without its first character when that is "0".
CString removeLeadingZero(const CString& text);

// Groups the digits before the decimal comma by three with "." (1234567,89 -> 1.234.567,89); a
// leading sign stays outside the groups. Text without a decimal comma is left unchanged.
void insertThousandsSeparators(CString& text);

// Letter-spaced capitals for titles: "AB C" -> "A B   C".
CString& spaceOutText(CString& text);

// The lenient readings of a number in a text: leading blanks, an optional sign, the digits up to
// the first other character; 0 when there are none. "2.7" reads 2 as an integer, 2.7 as a real.
int textToInt(const CString& text);
double textToDouble(const CString& text);

// The numbers of a list text such as "16/25/99": each part read leniently, so an empty text gives
// the single value 0.
AcArray<int> splitIntegers(const CString& text, wchar_t separator);
AcArray<double> splitReals(const CString& text, wchar_t separator);
