#pragma once
// Registration data of the object module's classes.

// The application texts a drawing keeps with the classes, for the proxies of a host without them.
inline constexpr const wchar_t* kObjectsDbAppText = L"\"KOBAR_OBJECTSDBAPP\"|Company: Kobar|WEB Address: ";

// Proxy flags of the drawing classes and of the reactor classes.
inline constexpr int kObjectsProxyFlags = 0;
inline constexpr int kObjectsReactorProxyFlags = 1;
