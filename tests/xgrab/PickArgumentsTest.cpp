/*
 * Checks the two decisions that let a pick run without the full program. PlainPickArguments must
 * return a value only for command lines it can handle completely, and nothing for the others.
 * PickRunsOnX11 must tell from a platform name, a session type and a display name whether to pick
 * through X11. Both are driven by tables, with a trace that names the failing row.
 */
#include "xgrab/PickArguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a program name in front as argv[0]. No null pointer follows the last argument, so the count
// alone marks the end.
std::optional<TPickArguments> Parse(std::vector<const char*> Args) {
  Args.insert(Args.begin(), "tintora");
  return PlainPickArguments(static_cast<int>(Args.size()), Args.data());
}

TEST(PickArgumentsTest, PlainPicksAreTakenAndEverythingElseGoesToTheFullProgram) {
  struct TCase {
    std::vector<const char*> Args;
    bool Plain;
    const char* Format;
    bool Copy;
    bool Raw = false;
  };
  const TCase cases[] = {
      {{"--pick", "--raw", "--format", "p3"}, true, "p3", true, true},
      {{"--pick", "--raw", "--raw"}, false, "", true},
      {{"--pick"}, true, "hex", true},
      {{"--pick", "--no-copy"}, true, "hex", false},
      {{"--format", "rgb", "--pick"}, true, "rgb", true},
      {{"--pick", "--format=%r %g %b", "--no-copy"}, true, "%r %g %b", false},
      {{"--pick", "--format", "--no-copy"}, true, "--no-copy", true},  // a format may look like an option
      {{}, false, "", true},
      {{"--no-copy"}, false, "", true},
      {{"--pick", "--pick"}, false, "", true},
      {{"--pick", "--format"}, false, "", true},
      {{"--pick", "--format", ""}, false, "", true},
      {{"--pick", "--format="}, false, "", true},
      {{"--pick", "--format", "hex", "--format", "rgb"}, false, "", true},
      {{"--pick", "--help"}, false, "", true},
      {{"--pick", "-platform", "xcb"}, false, "", true},
      {{"--pick", "extra"}, false, "", true},
      {{"-pick"}, false, "", true},
  };
  for (const TCase& c : cases) {
    const auto got = Parse(c.Args);
    // The pointers are turned into strings so that the trace prints the words and not just
    // addresses.
    SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(c.Args.begin(), c.Args.end())));
    ASSERT_EQ(got.has_value(), c.Plain);
    // A refused command line has no fields to compare; Format and Copy in its row are fillers.
    if (!got) continue;
    EXPECT_EQ(got->Format, c.Format);
    EXPECT_EQ(got->Copy, c.Copy);
    EXPECT_EQ(got->Raw, c.Raw);
  }
}

TEST(PickArgumentsTest, OnlyAnX11DesktopRunsThePickWithoutQt) {
  struct TCase {
    const char* Qpa;
    const char* Session;
    const char* Display;
    bool X11;
  };
  // An empty platform or display counts as unset. The platform xcb outweighs a Wayland session;
  // without it such a session is refused even if a display is set.
  const TCase cases[] = {
      {nullptr, nullptr, ":0", true},
      {"", "x11", ":1.0", true},
      {"xcb", "wayland", ":0", true},  // asked for explicitly: Xwayland
      {nullptr, "wayland", ":0", false},
      {"wayland", nullptr, ":0", false},
      {"offscreen", nullptr, ":0", false},
      {"xcb:nograb", nullptr, ":0", false},  // options Qt reads itself
      {nullptr, nullptr, nullptr, false},
      {nullptr, "x11", "", false},
  };
  for (const TCase& c : cases) {
    // A std::string cannot be built from a null pointer, so an unset value is shown as a dash.
    SCOPED_TRACE(std::string(c.Qpa ? c.Qpa : "-") + " " + (c.Session ? c.Session : "-") + " " +
                 (c.Display ? c.Display : "-"));
    EXPECT_EQ(PickRunsOnX11(c.Qpa, c.Session, c.Display), c.X11);
  }
}

}  // namespace
