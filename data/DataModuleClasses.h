#pragma once
// Registration data of the data module's drawing classes.
#include "db/AcDb.h"

// The application text a drawing keeps with the data module's classes.
inline constexpr const wchar_t* kDataDbAppText = L"\"KOBAR_DATADBAPP\"|Company: Kobar|WEB Address: ";

// Proxy flags of the drawing classes and of the reactor classes.
inline constexpr int kDataProxyFlags = 0;
inline constexpr int kReactorProxyFlags = 1;
