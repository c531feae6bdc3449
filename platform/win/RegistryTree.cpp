#include "win/RegistryTree.h"

#include "win/TextCase.h"

#include <algorithm>
#include <cstring>

std::vector<BYTE> registryTextData(std::wstring_view text)
{
    const std::wstring_view content = text.substr(0, text.find(L'\0'));
    std::vector<BYTE> data((content.size() + 1) * sizeof(wchar_t), 0);
    std::memcpy(data.data(), content.data(), content.size() * sizeof(wchar_t));
    return data;
}

std::wstring registryText(const RegistryValue& value)
{
    std::wstring text(value.data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), value.data.data(), text.size() * sizeof(wchar_t));
    text.resize(std::wcslen(text.c_str()));
    return text;
}

DWORD registryNumber(const RegistryValue& value)
{
    DWORD number = 0;
    for (size_t i = 0; i < std::min<size_t>(value.data.size(), 4); ++i)
        number |= static_cast<DWORD>(value.data[i]) << (8 * i);
    return number;
}

std::vector<BYTE> registryNumberData(DWORD number)
{
    return {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8), static_cast<BYTE>(number >> 16),
            static_cast<BYTE>(number >> 24)};
}

std::wstring registryFold(std::wstring_view name)
{
    std::wstring folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), toUpperChar);
    return folded;
}

std::vector<std::wstring> splitRegistryPath(std::wstring_view path)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(L'\\', start);
        if (end == std::wstring_view::npos)
            end = path.size();
        if (end > start)
            parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

RegistryKey* RegistryKey::subkey(std::wstring_view name) const
{
    const auto it = subkeys_.find(registryFold(name));
    return it == subkeys_.end() ? nullptr : it->second.get();
}

RegistryKey& RegistryKey::addSubkey(std::wstring name, std::uint64_t serial)
{
    auto& slot = subkeys_[registryFold(name)];
    if (!slot)
        slot = std::make_unique<RegistryKey>(std::move(name), serial);
    return *slot;
}

void RegistryKey::removeSubkey(std::wstring_view name) { subkeys_.erase(registryFold(name)); }

const RegistryValue* RegistryKey::value(std::wstring_view name) const
{
    const std::wstring folded = registryFold(name);
    const auto it = std::find_if(values_.begin(), values_.end(),
                                 [&](const RegistryValue& v) { return registryFold(v.name) == folded; });
    return it == values_.end() ? nullptr : &*it;
}

void RegistryKey::setValue(RegistryValue newValue)
{
    const std::wstring folded = registryFold(newValue.name);
    const auto it = std::find_if(values_.begin(), values_.end(),
                                 [&](const RegistryValue& v) { return registryFold(v.name) == folded; });
    if (it == values_.end()) {
        values_.push_back(std::move(newValue));
    } else {
        // Setting a value again keeps the name as first written, as the system registry does.
        it->type = newValue.type;
        it->data = std::move(newValue.data);
    }
}

bool RegistryKey::removeValue(std::wstring_view name)
{
    const std::wstring folded = registryFold(name);
    return std::erase_if(values_, [&](const RegistryValue& v) { return registryFold(v.name) == folded; }) > 0;
}

const wchar_t* RegistryTree::hiveName(Hive hive)
{
    return hive == Hive::CurrentUser ? L"HKEY_CURRENT_USER" : L"HKEY_LOCAL_MACHINE";
}

RegistryTree::RegistryTree()
    : currentUser_(hiveName(Hive::CurrentUser), nextSerial()), localMachine_(hiveName(Hive::LocalMachine), nextSerial())
{
}

RegistryKey* RegistryTree::find(RegistryKey& start, const std::vector<std::wstring>& path) const
{
    RegistryKey* key = &start;
    for (const std::wstring& part : path) {
        key = key->subkey(part);
        if (!key)
            return nullptr;
    }
    return key;
}

RegistryKey& RegistryTree::create(RegistryKey& start, const std::vector<std::wstring>& path, bool& created)
{
    RegistryKey* key = &start;
    created = false;
    for (const std::wstring& part : path) {
        RegistryKey* next = key->subkey(part);
        created = next == nullptr;
        key = next ? next : &key->addSubkey(part, nextSerial());
    }
    return *key;
}
