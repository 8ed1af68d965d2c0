#include "platform/portable/reg_file_parser.h"

#include <cstdint>
#include <optional>

#include "platform/portable/code_page_1252.h"

namespace plat::portable {
namespace {

constexpr std::string_view kHeader5 = "Windows Registry Editor Version 5.00";
constexpr std::string_view kHeader4 = "REGEDIT4";
constexpr std::size_t kMaxKeyNameLength = 255;

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (cp1252::ToUpper(static_cast<unsigned char>(text[i])) != cp1252::ToUpper(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// 1 to maxDigits hex digits, nothing else.
std::optional<std::uint32_t> ParseHex(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  std::uint32_t value = 0;
  for (char ch : text) {
    const int digit = HexDigit(ch);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// The file's text in the code page, and whether it is a version 5.00 file
// (whose hex(1), hex(2) and hex(7) data are UTF-16LE).
struct DecodedFile {
  std::string text;
  bool unicodeData = false;
};

DecodedFile Decode(std::string_view bytes) {
  DecodedFile file;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    file.text = cp1252::FromUtf16Le(bytes.substr(2));
  } else if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    file.text = cp1252::FromUtf8(bytes.substr(3));
  } else if (bytes.substr(0, kHeader5.size()) == kHeader5 && cp1252::IsValidUtf8(bytes)) {
    file.text = cp1252::FromUtf8(bytes);
  } else {
    file.text = std::string(bytes);  // ANSI already
  }
  file.unicodeData = file.text.substr(0, kHeader5.size()) == kHeader5;
  return file;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

class Parser {
 public:
  Parser(std::string_view fileName, bool unicodeData, std::vector<RegChange>* changes, std::string* error)
      : fileName_(fileName), unicodeData_(unicodeData), changes_(changes), error_(error) {}

  bool Run(const std::vector<std::string_view>& lines) {
    lines_ = &lines;
    const std::string_view header = lines.empty() ? std::string_view() : TrimRight(lines[0]);
    if (header != kHeader5 && header != kHeader4) {
      return Fail(0, "not a registry file: the first line must be \"" + std::string(kHeader5) + "\" or \"" +
                         std::string(kHeader4) + "\"");
    }
    for (std::size_t index = 1; index < lines.size(); ++index) {
      const std::string_view line = TrimLeft(lines[index]);
      if (line.empty() || line.front() == ';') continue;
      const bool ok = line.front() == '[' ? Section(index, line)
                      : (line.front() == '"' || line.front() == '@') ? Value(&index, line)
                                                                      : Fail(index, "unrecognised line");
      if (!ok) return false;
    }
    return true;
  }

 private:
  bool Fail(std::size_t index, const std::string& what) {
    *error_ = std::string(fileName_) + ":" + std::to_string(index + 1) + ": " + what;
    return false;
  }

  // [ROOT\path] or [-ROOT\path]
  bool Section(std::size_t index, std::string_view line) {
    line = TrimRight(line);
    if (line.size() < 2 || line.back() != ']') return Fail(index, "a key line must end with ']'");
    std::string_view inner = line.substr(1, line.size() - 2);
    const bool remove = !inner.empty() && inner.front() == '-';
    if (remove) inner.remove_prefix(1);

    KeyPath names;
    while (true) {
      const std::size_t end = inner.find('\\');
      const std::string_view name = inner.substr(0, end);
      if (name.empty()) return Fail(index, "empty key name in \"" + std::string(line) + "\"");
      if (name.size() > kMaxKeyNameLength) return Fail(index, "key name longer than 255 characters");
      if (name.find('\0') != std::string_view::npos) return Fail(index, "NUL character in a key name");
      names.emplace_back(name);
      if (end == std::string_view::npos) break;
      inner.remove_prefix(end + 1);
    }
    const std::string root = names.front();
    names.erase(names.begin());
    const bool rootOnly = names.empty();
    if (!RootHive(root, &hive_, &names)) {
      return Fail(index, "unknown root key \"" + root + "\" (roots are written in full, e.g. HKEY_LOCAL_MACHINE)");
    }
    if (remove && rootOnly) return Fail(index, "a root key can't be deleted");
    path_ = std::move(names);
    inSection_ = true;
    deleting_ = remove;
    RegChange change;
    change.kind = remove ? RegChange::Kind::DeleteKey : RegChange::Kind::CreateKey;
    change.hive = hive_;
    change.path = path_;
    changes_->push_back(std::move(change));
    return true;
  }

  // The registry editor writes HKEY_CLASSES_ROOT's keys into the machine's
  // Software\Classes.
  static bool RootHive(std::string_view root, Hive* hive, KeyPath* names) {
    const auto is = [&](std::string_view full) { return root.size() == full.size() && StartsWithNoCase(root, full); };
    if (is("HKEY_LOCAL_MACHINE")) *hive = Hive::LocalMachine;
    else if (is("HKEY_CURRENT_USER")) *hive = Hive::CurrentUser;
    else if (is("HKEY_USERS")) *hive = Hive::Users;
    else if (is("HKEY_CURRENT_CONFIG")) *hive = Hive::CurrentConfig;
    else if (is("HKEY_CLASSES_ROOT")) {
      *hive = Hive::LocalMachine;
      *names = ClassesPath(*names);
    } else {
      return false;
    }
    return true;
  }

  // A quoted text with the escapes \\ and \" at line[*pos] (the opening
  // quotation mark); *pos ends after the closing one.
  bool QuotedText(std::size_t index, std::string_view line, std::size_t* pos, std::string* text) {
    for (std::size_t i = *pos + 1; i < line.size(); ++i) {
      if (line[i] == '"') {
        *pos = i + 1;
        return true;
      }
      if (line[i] == '\\') {
        if (i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == '"')) {
          *text += line[++i];
          continue;
        }
        return Fail(index, "unknown escape in a quoted text (only \\\\ and \\\" are known)");
      }
      *text += line[i];
    }
    return Fail(index, "a quoted text has no closing quotation mark");
  }

  bool Value(std::size_t* index, std::string_view line) {
    const std::size_t first = *index;
    if (!inSection_) return Fail(first, "value before the first key line");
    if (deleting_) return Fail(first, "value in the section of a deleted key");

    RegChange change;
    change.hive = hive_;
    change.path = path_;
    std::size_t pos = 0;
    if (line.front() == '@') {
      pos = 1;  // the default value: its name is ""
    } else if (!QuotedText(first, line, &pos, &change.name)) {
      return false;
    } else if (change.name.find('\0') != std::string::npos) {
      return Fail(first, "NUL character in a value name");  // no ANSI call could name it
    }
    std::string_view rest = TrimLeft(line.substr(pos));
    if (rest.empty() || rest.front() != '=') return Fail(first, "expected '=' after the value name");
    rest = TrimLeft(rest.substr(1));

    if (!rest.empty() && rest.front() == '"') {
      pos = line.size() - rest.size();
      if (!QuotedText(first, line, &pos, &change.data)) return false;
      if (!TrimLeft(line.substr(pos)).empty()) return Fail(first, "unexpected text after the quoted value");
      change.kind = RegChange::Kind::SetValue;
      change.type = REG_SZ;
      change.data += '\0';
    } else if (TrimRight(rest) == "-") {
      change.kind = RegChange::Kind::DeleteValue;
    } else if (StartsWithNoCase(rest, "dword:")) {
      const auto number = ParseHex(TrimRight(rest.substr(6)), 8);
      if (!number) return Fail(first, "dword: needs 1 to 8 hex digits");
      change.kind = RegChange::Kind::SetValue;
      change.type = REG_DWORD;
      for (int shift = 0; shift < 32; shift += 8) change.data += static_cast<char>((*number >> shift) & 0xFF);
    } else if (StartsWithNoCase(rest, "hex")) {
      change.kind = RegChange::Kind::SetValue;
      if (!HexValue(index, rest.substr(3), &change)) return false;
    } else {
      return Fail(first, "unrecognised value data (expected \"text\", -, dword:, hex: or hex(N):)");
    }
    changes_->push_back(std::move(change));
    return true;
  }

  // After "hex": ":" or "(N):", then bytes in two hex digits each, separated
  // by commas, continued over lines that end with a backslash.
  bool HexValue(std::size_t* index, std::string_view rest, RegChange* change) {
    const std::size_t first = *index;
    change->type = REG_BINARY;
    if (!rest.empty() && rest.front() == '(') {
      const std::size_t close = rest.find(')');
      const auto type = close == std::string_view::npos ? std::nullopt : ParseHex(rest.substr(1, close - 1), 8);
      if (!type) return Fail(first, "hex(N): needs a type of 1 to 8 hex digits");
      change->type = *type;
      rest.remove_prefix(close + 1);
    }
    if (rest.empty() || rest.front() != ':') return Fail(first, "expected ':' after hex");
    rest.remove_prefix(1);

    std::string bytes;
    bool expectMore = false;  // a comma was read: a byte must follow
    while (true) {
      std::string_view part = TrimRight(rest);
      const bool continued = !part.empty() && part.back() == '\\';
      if (continued) part.remove_suffix(1);
      for (part = TrimLeft(part); !part.empty(); part = TrimLeft(part)) {
        if (!expectMore && !bytes.empty()) return Fail(*index, "missing comma in hex data");
        const std::size_t comma = part.find(',');
        const auto byte = ParseHex(TrimRight(part.substr(0, comma)), 2);
        if (!byte) return Fail(*index, "bad byte in hex data (two hex digits each, separated by commas)");
        bytes += static_cast<char>(*byte);
        expectMore = comma != std::string_view::npos;
        part = expectMore ? part.substr(comma + 1) : std::string_view();
      }
      if (!continued) {
        if (expectMore) return Fail(*index, "hex data ends with a comma");
        break;
      }
      if (*index + 1 >= lines_->size()) return Fail(*index, "the file ends inside continued hex data");
      rest = (*lines_)[++*index];
    }
    const bool text = change->type == REG_SZ || change->type == REG_EXPAND_SZ || change->type == REG_MULTI_SZ;
    change->data = text && unicodeData_ ? cp1252::FromUtf16Le(bytes) : std::move(bytes);
    return true;
  }

  std::string_view fileName_;
  bool unicodeData_;
  std::vector<RegChange>* changes_;
  std::string* error_;
  const std::vector<std::string_view>* lines_ = nullptr;

  bool inSection_ = false;
  bool deleting_ = false;
  Hive hive_ = Hive::LocalMachine;
  KeyPath path_;
};

}  // namespace

bool ParseRegFile(std::string_view bytes, std::string_view fileName, std::vector<RegChange>* changes,
                  std::string* error) {
  const DecodedFile file = Decode(bytes);
  const std::vector<std::string_view> lines = SplitLines(file.text);
  std::vector<RegChange> parsed;
  std::string message;
  if (!Parser(fileName, file.unicodeData, &parsed, &message).Run(lines)) {
    if (error) *error = std::move(message);
    return false;
  }
  *changes = std::move(parsed);
  return true;
}

void ApplyRegChanges(const std::vector<RegChange>& changes, RegistryTree* tree) {
  for (const auto& change : changes) {
    switch (change.kind) {
      case RegChange::Kind::CreateKey:
        tree->Create(change.hive, change.path);
        break;
      case RegChange::Kind::DeleteKey:
        tree->Delete(change.hive, change.path);
        break;
      case RegChange::Kind::SetValue:
        tree->Create(change.hive, change.path).SetValue(change.name, change.type, change.data);
        break;
      case RegChange::Kind::DeleteValue:
        tree->Create(change.hive, change.path).RemoveValue(change.name);
        break;
    }
  }
}

}  // namespace plat::portable
