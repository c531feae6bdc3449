#pragma once
// Earlier versions of the drawing objects kept a reactor object of their own in their extension
// dictionary; objects read from a file drop it.
class AcDbObject;

// The object is open for write.
void removeOldReact(AcDbObject* object);
