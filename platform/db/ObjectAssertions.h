#pragma once
// A module that changes an object it did not open for write (or reads one it did not open) has a
// bug the host would stop on; so has one that changes the drawing a copy into another drawing is
// made from while the copy runs. The platform says so on stderr, counts it and goes on.
class AcDbObject;

void reportObjectAssertion(const char* what, const AcDbObject* object);
// How many were reported since the program started; tests check that none were.
int objectAssertionCount();
