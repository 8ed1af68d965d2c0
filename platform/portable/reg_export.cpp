#include "platform/portable/reg_export.h"

#include <cstdio>
#include <fstream>

#include "platform/portable/code_page_1252.h"
#include "platform/portable/registry_tree.h"

namespace plat::portable {
namespace {

// The registry editor breaks a hex line once it reaches this many characters.
constexpr std::size_t kHexLineLimit = 77;

// Code page text as UTF-16LE bytes.
void AppendUtf16(std::string* out, std::string_view text) {
  for (char ch : text) {
    const char32_t unicode = cp1252::ToUnicode(static_cast<unsigned char>(ch));
    out->push_back(static_cast<char>(unicode & 0xFF));
    out->push_back(static_cast<char>((unicode >> 8) & 0xFF));
  }
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '\\' || ch == '"') quoted += '\\';
    quoted += ch;
  }
  return quoted + '"';
}

// The bytes a value holds as Windows stores it: text types in UTF-16.
std::string StoredBytes(const RegistryValue& value) {
  if (value.type != REG_EXPAND_SZ && value.type != REG_MULTI_SZ) return value.data;
  std::string wide;
  AppendUtf16(&wide, value.data);
  return wide;
}

std::string HexData(const std::string& prefix, const std::string& bytes) {
  std::string line = prefix;
  std::size_t length = prefix.size();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes[i]));
    line += hex;
    if (i + 1 == bytes.size()) break;
    line += ',';
    length += 3;
    if (length >= kHexLineLimit) {
      line += "\\\r\n  ";
      length = 2;
    }
  }
  return line;
}

std::string ValueLine(const RegistryValue& value) {
  const std::string name = (value.name.empty() ? std::string("@") : Quoted(value.name)) + "=";
  if (value.type == REG_SZ) {
    const std::string_view text(value.data.c_str());  // up to the first NUL
    return name + Quoted(text);
  }
  if (value.type == REG_DWORD && value.data.size() == 4) {
    const auto byte = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(value.data[i])); };
    char dword[16];
    std::snprintf(dword, sizeof dword, "%08x", byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    return name + "dword:" + dword;
  }
  char type[16];
  if (value.type == REG_BINARY) {
    std::snprintf(type, sizeof type, "hex:");
  } else {
    std::snprintf(type, sizeof type, "hex(%x):", static_cast<unsigned>(value.type));
  }
  return HexData(name + type, StoredBytes(value));
}

void ExportKey(const RegistryNode& node, const std::string& fullName, std::string* out) {
  AppendUtf16(out, "\r\n[" + fullName + "]\r\n");
  for (const RegistryValue& value : node.values()) AppendUtf16(out, ValueLine(value) + "\r\n");
  for (const auto& subkey : node.subkeys()) ExportKey(*subkey, fullName + "\\" + subkey->name(), out);
}

bool RootName(HKEY root, RootKind* kind, std::string* name) {
  if (root == HKEY_CURRENT_USER) {
    *kind = RootKind::CurrentUser;
    *name = "HKEY_CURRENT_USER";
  } else if (root == HKEY_LOCAL_MACHINE) {
    *kind = RootKind::LocalMachine;
    *name = "HKEY_LOCAL_MACHINE";
  } else if (root == HKEY_USERS) {
    *kind = RootKind::Users;
    *name = "HKEY_USERS";
  } else if (root == HKEY_CLASSES_ROOT) {
    *kind = RootKind::ClassesRoot;
    *name = "HKEY_CLASSES_ROOT";
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool ExportRegText(HKEY root, const char* path, std::string* bytes) {
  RootKind kind;
  std::string fullName;
  KeyPath names;
  if (!RootName(root, &kind, &fullName) || SplitKeyPath(path, &names) != ERROR_SUCCESS) return false;
  const KeyView view = Registry().View(kind, names);
  if (!view.exists()) return false;
  // The key is named as it is stored.
  const RegistryNode* node = nullptr;
  KeyPath prefix;
  for (const std::string& name : names) {
    prefix.push_back(name);
    node = Registry().View(kind, prefix).own;
    fullName += "\\" + node->name();
  }
  std::string out = "\xFF\xFE";
  AppendUtf16(&out, "Windows Registry Editor Version 5.00\r\n");
  ExportKey(*view.own, fullName, &out);
  AppendUtf16(&out, "\r\n");
  *bytes = std::move(out);
  return true;
}

bool SaveRegFile(HKEY root, const char* path, const std::string& hostPath, std::string* error) {
  std::string bytes;
  if (!ExportRegText(root, path, &bytes)) {
    if (error) *error = std::string("no such key: ") + (path ? path : "");
    return false;
  }
  std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    if (error) *error = hostPath + ": can't be written";
    return false;
  }
  return true;
}

}  // namespace plat::portable
