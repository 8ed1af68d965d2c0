// window-facts: writes what the end-to-end scripts need to know about the
// installer window, as shell assignments (one KEY=VALUE a line, which the
// screenshot script reads too), so that no script repeats a number:
//
//   window-facts INSTALLER_RC OUT_FILE
//
// The layout comes from the program's own arithmetic (app/window_layout.cpp,
// compiled into this tool), fed with the sizes of the bitmaps that
// INSTALLER_RC embeds; the title and the control ids from the program's
// headers. It runs on the build machine, also when the program is
// cross-built. Exit status 0; 1 with a message on stderr when a bitmap can't
// be read or the file can't be written.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/window_layout.h"
#include "app/window_texts.h"
#include "resources/app_resource_ids.h"

namespace {

struct BitmapSize {
  int width = 0;
  int height = 0;
};

// The bitmap files of the resource script: "NAME BITMAP "path"" lines, the
// paths relative to the script's folder.
std::map<std::string, std::string> BitmapFiles(const std::string& rcPath) {
  std::map<std::string, std::string> files;
  const std::string folder = rcPath.substr(0, rcPath.find_last_of('/') + 1);
  std::ifstream rc(rcPath);
  std::string line;
  while (std::getline(rc, line)) {
    std::istringstream words(line);
    std::string name;
    std::string kind;
    if (!(words >> name >> kind) || kind != "BITMAP") continue;
    const std::size_t open = line.find('"');
    const std::size_t close = line.find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos) continue;
    files[name] = folder + line.substr(open + 1, close - open - 1);
  }
  return files;
}

std::int32_t Int32At(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<std::int32_t>(value);
}

// The size from a BMP file's header (a negative height: stored top-down).
// Only the 40-byte header and its successors keep the size in 32-bit fields.
bool ReadBitmapSize(const std::string& path, BitmapSize* size) {
  std::ifstream file(path, std::ios::binary);
  std::string header(26, '\0');
  if (!file.read(header.data(), static_cast<std::streamsize>(header.size())) || header.compare(0, 2, "BM") != 0 ||
      Int32At(header, 14) < 40) {
    return false;
  }
  size->width = Int32At(header, 18);
  const std::int32_t height = Int32At(header, 22);
  size->height = height < 0 ? -height : height;
  return true;
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

// The middle of a control whose top-left corner is (left, top).
void ClickPoint(std::ostream& out, const std::string& name, int left, int top, int width, int height) {
  out << name << "_X=" << left + width / 2 << "\n" << name << "_Y=" << top + height / 2 << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window-facts INSTALLER_RC OUT_FILE\n");
    return 1;
  }
  const std::map<std::string, std::string> files = BitmapFiles(argv[1]);
  std::map<std::string, BitmapSize> sizes;
  for (const char* name : {"IDB_BACKGROUND", "IDB_BEGIN_BUTTON", "IDB_EXIT_BUTTON", "IDB_FINISH_BUTTON", "IDB_CHECK_BOX"}) {
    const auto file = files.find(name);
    if (file == files.end() || !ReadBitmapSize(file->second, &sizes[name])) {
      std::fprintf(stderr, "window-facts: no readable bitmap %s in %s\n", name, argv[1]);
      return 1;
    }
  }

  const BitmapSize background = sizes["IDB_BACKGROUND"];
  const app::ClientSize client = app::ClientSizeFor(background.width, background.height);
  const app::WindowLayout layout = app::ComputeLayout(client.width, client.height);
  const BitmapSize begin = sizes["IDB_BEGIN_BUTTON"];
  const BitmapSize box = sizes["IDB_CHECK_BOX"];
  const int boxLeft = layout.checkBox.x;
  const int boxTop = layout.checkBox.y;

  std::ostringstream out;
  out << "# The installer window as the build laid it out; written by window-facts.\n"
      << "WINDOW_TITLE=" << ShellQuoted(app::kWindowTitle) << "\n"
      << "FOLDER_LIST_ID=" << IDC_FOLDER_LIST << "\n"
      << "FOCUS_SINK_ID=" << IDC_FOCUS_SINK << "\n"
      << "CLIENT_WIDTH=" << client.width << "\n"
      << "CLIENT_HEIGHT=" << client.height << "\n";
  // Where to click: a button is as large as its bitmap, the check box's
  // frame a square of the strip's height.
  const BitmapSize exit = sizes["IDB_EXIT_BUTTON"];
  const BitmapSize finish = sizes["IDB_FINISH_BUTTON"];
  ClickPoint(out, "BEGIN", layout.beginLeft, layout.buttonsTop, begin.width, begin.height);
  ClickPoint(out, "EXIT", layout.exitLeft, layout.buttonsTop, exit.width, exit.height);
  ClickPoint(out, "FINISH", layout.finishLeft, layout.buttonsTop, finish.width, finish.height);
  ClickPoint(out, "CHECK", boxLeft, boxTop, box.height, box.height);
  // The link's label starts at its corner; a point a little inside it.
  out << "LINK_X=" << layout.webLink.x + 10 << "\nLINK_Y=" << layout.webLink.y + 5 << "\n";
  // Rectangles (left top right bottom, right and bottom exclusive): a
  // button's is one pixel larger than its bitmap, the check box's frame is
  // taken with its edges.
  out << "BEGIN_AREA=" << ShellQuoted(std::to_string(layout.beginLeft) + " " + std::to_string(layout.buttonsTop) + " " +
                                      std::to_string(layout.beginLeft + begin.width + 1) + " " +
                                      std::to_string(layout.buttonsTop + begin.height + 1))
      << "\n"
      << "CHECK_AREA=" << ShellQuoted(std::to_string(boxLeft) + " " + std::to_string(boxTop) + " " +
                                      std::to_string(boxLeft + box.height + 1) + " " +
                                      std::to_string(boxTop + box.height + 1))
      << "\n";
  // Where the texts go, for the screenshot comparison's text areas.
  out << "LINK_LEFT=" << layout.webLink.x << "\nLINK_TOP=" << layout.webLink.y << "\n"
      << "PROMPT_X=" << layout.prompt.x << "\nPROMPT_Y=" << layout.prompt.y << "\n"
      << "FOLDER_LIST_LEFT=" << layout.folderList.x << "\nFOLDER_LIST_TOP=" << layout.folderList.y << "\n"
      << "FOLDER_LIST_WIDTH=" << layout.folderList.width << "\n"
      << "STATUS_LEFT=" << layout.statusRect.left << "\nSTATUS_TOP=" << layout.statusRect.top << "\n"
      << "STATUS_RIGHT=" << layout.statusRect.right << "\nSTATUS_BOTTOM=" << layout.statusRect.bottom << "\n"
      << "CHECK_LEFT=" << boxLeft << "\nCHECK_TOP=" << boxTop << "\n"
      << "FINISHED_X=" << layout.finishedX << "\n";
  for (int i = 0; i < 3; ++i) out << "FINISHED_Y" << i + 1 << "=" << layout.finishedLineY[i] << "\n";

  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  if (!(file << out.str()) || !file.flush()) {
    std::fprintf(stderr, "window-facts: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
