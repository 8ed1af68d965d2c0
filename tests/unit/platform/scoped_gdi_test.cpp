// The scoped drawing resources on the real GDI: a selection puts back what it
// replaced before the object it selected is deleted, and the window's drawing
// context goes last, each exactly once however often the owners move.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/gdi.h"
#include "platform/scoped_gdi.h"
#include "platform/trace.h"

namespace {

using namespace plat;

std::string CallName(const std::string& line) { return line.substr(0, line.find('(')); }

std::string Arguments(const std::string& line) { return line.substr(line.find('(')); }

TEST(ScopedGdi, SelectionIsUndoneBeforeTheObjectAndTheContextGo) {
  trace::Start();
  {
    WindowDC screen;
    screen = WindowDC(nullptr);
    ASSERT_NE(nullptr, screen.Get());
    LOGFONTA description{};
    description.lfHeight = 13;
    ScopedGdiObject<HFONT> font(CreateFontIndirectA(&description));
    ASSERT_TRUE(font);
    ObjectSelection selection(screen.Get(), font.Get());
    const ObjectSelection moved = std::move(selection);
  }
  const std::vector<std::string> trace = trace::Stop();
  std::vector<std::string> names;
  for (const std::string& line : trace) names.push_back(CallName(line));
  EXPECT_EQ(names, (std::vector<std::string>{"GetDC", "CreateFontIndirectA", "SelectObject", "SelectObject",
                                             "DeleteObject", "ReleaseDC"}));
  ASSERT_EQ(trace.size(), 6u);
  EXPECT_NE(Arguments(trace[2]), Arguments(trace[3])) << "the second selection must put back the replaced object";
}

TEST(ScopedGdi, NothingHeldNothingGivenBack) {
  trace::Start();
  {
    const WindowDC none;
    const ScopedGdiObject<HBITMAP> noBitmap;
    const ObjectSelection noSelection(nullptr, nullptr);
  }
  EXPECT_TRUE(trace::Stop().empty());
}

}  // namespace
