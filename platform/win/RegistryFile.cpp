#include "win/RegistryFile.h"

#include "win/Utf8.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace {

constexpr std::string_view kMagic = "Kobar registry 1";

std::string quotedText(std::wstring_view text)
{
    std::string out = "\"";
    for (wchar_t c : text) {
        switch (c) {
        case L'\\': out += "\\\\"; break;
        case L'"': out += "\\\""; break;
        case L'\n': out += "\\n"; break;
        case L'\r': out += "\\r"; break;
        case L'\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escape[16];
                std::snprintf(escape, sizeof escape, "\\x{%X}", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += toUtf8(std::wstring_view(&c, 1));
            }
        }
    }
    return out + "\"";
}

bool isCleanText(const RegistryValue& value)
{
    return (value.type == REG_SZ || value.type == REG_EXPAND_SZ) && value.data == registryTextData(registryText(value));
}

std::string valueLine(const RegistryValue& value)
{
    std::string line = value.name.empty() ? "@=" : quotedText(value.name) + "=";
    if (value.type == REG_SZ && isCleanText(value))
        return line + quotedText(registryText(value));
    if (value.type == REG_DWORD && value.data.size() == 4) {
        char number[16];
        std::snprintf(number, sizeof number, "dword:%08x", registryNumber(value));
        return line + number;
    }
    line += "hex(" + std::to_string(value.type) + "):";
    for (size_t i = 0; i < value.data.size(); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02x", value.data[i]);
        line += (i ? "," : "") + std::string(byte);
    }
    return line;
}

void writeKey(const RegistryKey& key, const std::wstring& path, std::string& out)
{
    out += "[" + toUtf8(path) + "]\n";
    for (const RegistryValue& value : key.values())
        out += valueLine(value) + "\n";
    for (const auto& [folded, subkey] : key.subkeys())
        writeKey(*subkey, path + L"\\" + subkey->name(), out);
}

// Reads a quoted text at the start of rest and moves rest past it.
std::optional<std::wstring> readQuoted(std::string_view& rest)
{
    if (rest.empty() || rest.front() != '"')
        return std::nullopt;
    std::string utf8;
    size_t i = 1;
    while (i < rest.size() && rest[i] != '"') {
        if (rest[i] != '\\') {
            utf8 += rest[i++];
            continue;
        }
        if (++i >= rest.size())
            return std::nullopt;
        const char c = rest[i++];
        if (c == 'n') {
            utf8 += '\n';
        } else if (c == 'r') {
            utf8 += '\r';
        } else if (c == 't') {
            utf8 += '\t';
        } else if (c == '\\' || c == '"') {
            utf8 += c;
        } else if (c == 'x' && i < rest.size() && rest[i] == '{') {
            const size_t close = rest.find('}', i);
            unsigned code = 0;
            if (close == std::string_view::npos ||
                std::from_chars(rest.data() + i + 1, rest.data() + close, code, 16).ptr != rest.data() + close)
                return std::nullopt;
            utf8 += toUtf8(std::wstring(1, static_cast<wchar_t>(code)));
            i = close + 1;
        } else {
            return std::nullopt;
        }
    }
    if (i >= rest.size())
        return std::nullopt;
    rest.remove_prefix(i + 1);
    return fromUtf8(utf8);
}

std::optional<RegistryValue> parseValue(std::string_view line)
{
    RegistryValue value;
    if (line.starts_with("@=")) {
        line.remove_prefix(2);
    } else {
        std::optional<std::wstring> name = readQuoted(line);
        if (!name || !line.starts_with("="))
            return std::nullopt;
        value.name = std::move(*name);
        line.remove_prefix(1);
    }
    if (line.starts_with("\"")) {
        std::optional<std::wstring> text = readQuoted(line);
        if (!text || !line.empty())
            return std::nullopt;
        value.type = REG_SZ;
        value.data = registryTextData(*text);
        return value;
    }
    if (line.starts_with("dword:")) {
        line.remove_prefix(6);
        DWORD number = 0;
        if (line.size() != 8 || std::from_chars(line.data(), line.data() + 8, number, 16).ptr != line.data() + 8)
            return std::nullopt;
        value.type = REG_DWORD;
        value.data = registryNumberData(number);
        return value;
    }
    if (!line.starts_with("hex("))
        return std::nullopt;
    line.remove_prefix(4);
    const auto [typeEnd, typeError] = std::from_chars(line.data(), line.data() + line.size(), value.type);
    const auto typeLength = static_cast<size_t>(typeEnd - line.data());
    if (typeError != std::errc() || line.substr(typeLength, 2) != "):")
        return std::nullopt;
    line.remove_prefix(typeLength + 2);
    while (!line.empty()) {
        unsigned byte = 0;
        if (line.size() < 2 || std::from_chars(line.data(), line.data() + 2, byte, 16).ptr != line.data() + 2)
            return std::nullopt;
        value.data.push_back(static_cast<BYTE>(byte));
        line.remove_prefix(2);
        if (!line.empty()) {
            if (line.front() != ',' || line.size() == 1)
                return std::nullopt;
            line.remove_prefix(1);
        }
    }
    return value;
}

RegistryKey* parseHeader(std::string_view line, RegistryTree& tree)
{
    if (line.size() < 2 || line.back() != ']')
        return nullptr;
    std::vector<std::wstring> path = splitRegistryPath(fromUtf8(line.substr(1, line.size() - 2)));
    if (path.empty())
        return nullptr;
    for (RegistryTree::Hive hive : RegistryTree::kHives) {
        if (path.front() == RegistryTree::hiveName(hive)) {
            path.erase(path.begin());
            bool created = false;
            return &tree.create(tree.hive(hive), path, created);
        }
    }
    return nullptr;
}

} // namespace

std::string registryToText(const RegistryTree& tree)
{
    std::string out = std::string(kMagic) + "\n";
    for (RegistryTree::Hive hive : RegistryTree::kHives)
        writeKey(tree.hive(hive), RegistryTree::hiveName(hive), out);
    return out;
}

bool registryFromText(std::string_view text, RegistryTree& tree, std::string& error)
{
    RegistryKey* key = nullptr;
    size_t lineNumber = 0;
    bool sawMagic = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        auto fail = [&](const char* fault) {
            error = "line " + std::to_string(lineNumber) + ": " + fault;
            return false;
        };
        if (!sawMagic) {
            if (line != kMagic)
                return fail("not a registry file (the first line is not \"Kobar registry 1\")");
            sawMagic = true;
            continue;
        }
        if (line.empty())
            continue;
        if (line.front() == '[') {
            key = parseHeader(line, tree);
            if (!key)
                return fail("a key line that names no known hive");
            continue;
        }
        if (!key)
            return fail("a value before the first key");
        std::optional<RegistryValue> value = parseValue(line);
        if (!value)
            return fail("a value that cannot be read");
        key->setValue(std::move(*value));
    }
    if (!sawMagic) {
        error = "the file is empty";
        return false;
    }
    return true;
}
