// The values of taken colors beside the history file: written exactly, read back for
// the entry of that color at that time only, damage passed over line by line, and
// the history file itself left as programs without values read it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/ColorHistory.h"
#include "core/HistoryFile.h"

namespace {

TColorValue Value(TValueSpace Space, double C0, double C1, double C2) {
  TColorValue v;
  EXPECT_TRUE(MakeColorValue(Space, C0, C1, C2, v));
  return v;
}

// A green at the edge of Display P3, beyond sRGB; an OKLCh value inside it with
// channels no decimal text holds exactly.
const TColorValue kP3Green = Value(TValueSpace::DisplayP3, 0.2, 0.9, 0.3);
const TColorValue kOkLch = Value(TValueSpace::OkLch, 0.7, 0.1 / 3, 150.0 + 1.0 / 7);

std::string ReadAll(const std::string& Path) {
  std::ifstream f(Path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool Exists(const std::string& Path) { return ::access(Path.c_str(), F_OK) == 0; }

struct TTempDir {
  TTempDir() {
    char name[] = "/tmp/tintora-values-XXXXXX";
    Path = ::mkdtemp(name);
  }
  ~TTempDir() { std::system(("rm -rf '" + Path + "'").c_str()); }
  std::string Path;
};

THistoryEntries Plain(THistoryEntries Entries) {
  for (THistoryEntry& e : Entries) e.Value.reset();
  return Entries;
}

}  // namespace

TEST(HistoryValues, ValuesRoundTripExactlyAndGoWithTheNewestTake) {
  ASSERT_TRUE(kP3Green.OutsideSrgb);
  TColorHistory history;
  history.Add(kP3Green, 1000);
  history.Add(RGB(1, 2, 3), 2000);
  history.Add(kOkLch, 3000);
  ASSERT_EQ(history.Count(), 3);
  EXPECT_FALSE(history.Entries()[1].Value.has_value());  // a plain color needs none
  const std::string text = HistoryValuesText(history.Entries());
  EXPECT_EQ(text.rfind("Tintora color history values 1\n", 0), 0u) << text;
  EXPECT_NE(text.find(" 1000 display-p3 0.2 0.9 0.3\n"), std::string::npos) << text;

  THistoryEntries read = Plain(history.Entries());
  const THistoryValuesParse r = ApplyHistoryValues(text, read);
  EXPECT_EQ(r.Applied, 2);
  EXPECT_EQ(r.BadLine, 0);
  EXPECT_EQ(read, history.Entries());  // every channel to the last bit
  EXPECT_EQ(read[0].Value->C[1], 0.1 / 3);

  // Taken again as its plain color, the entry drops the value; the newest of two
  // takes of one color brings its own.
  history.Add(kOkLch.Color, 4000);
  EXPECT_FALSE(history.Entries()[0].Value.has_value());
  THistoryEntries older{{kOkLch.Color, 5000, kOkLch}, {kOkLch.Color, 4000, std::nullopt}};
  history.Assign(older);
  ASSERT_TRUE(history.Entries()[0].Value.has_value());
  EXPECT_TRUE(SameColorValue(*history.Entries()[0].Value, kOkLch));
}

TEST(HistoryValues, ALineCountsOnlyForItsColorAtItsTimeAndDamageIsPassedOver) {
  const TColor green = kP3Green.Color;
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", GetRValue(green), GetGValue(green), GetBValue(green));
  const std::string h = hex;
  const std::string good = h + " 1000 display-p3 0.2 0.9 0.3";
  const struct {
    const char* name;
    std::string text;
    int applied;
    int badLine;
  } cases[] = {
      {"good", "Tintora color history values 1\n" + good + "\n", 1, 0},
      {"crlf and blank lines", "Tintora color history values 1\r\n\r\n" + good + "\r\n", 1, 0},
      {"no last line end", "Tintora color history values 1\n" + good, 1, 0},
      {"no header", good + "\n", 0, 1},
      {"another header", "Tintora color history values 2\n" + good + "\n", 0, 1},
      {"empty", "", 0, 0},
      {"taken again since", "Tintora color history values 1\n" + h + " 999 display-p3 0.2 0.9 0.3\n", 0, 0},
      {"no such entry", HistoryValuesText({{kOkLch.Color, 1000, kOkLch}}), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    THistoryEntries entries{{green, 1000, std::nullopt}, {RGB(0x10, 0x20, 0x30), 1000, std::nullopt}};
    const THistoryValuesParse r = ApplyHistoryValues(c.text, entries);
    EXPECT_EQ(r.Applied, c.applied);
    EXPECT_EQ(r.BadLine, c.badLine);
    EXPECT_EQ(entries[0].Value.has_value(), c.applied == 1);
  }
  // Each bad line is passed over, the good ones after it still count.
  const char* bad[] = {
      " 1000 display-p3 0.2 0.9",            // a channel missing
      " 1000 display-p3 0.2 0.9 0.3 0.4",    // one too many
      " 1000 display-p4 0.2 0.9 0.3",        // no such space
      " 1000 display-p3 0.2 0,9 0.3",        // a comma for a point
      " 1000 display-p3 0.2 1e999 0.3",      // no finite number
      " 1000 display-p3 0.2 nan 0.3",        //
      " 1000 display-p3 0.3 0.9 0.3",        // another color than the line names
      " x1000 display-p3 0.2 0.9 0.3",       // no time
      " 1000  display-p3 0.2 0.9 0.3",       // two blanks
  };
  for (const char* b : bad) {
    SCOPED_TRACE(b);
    THistoryEntries entries{{green, 1000, std::nullopt}, {kOkLch.Color, 2000, std::nullopt}};
    THistoryEntries withOk{{kOkLch.Color, 2000, kOkLch}};
    const std::string text = "Tintora color history values 1\n" + h + b + "\n" +
                             HistoryValuesText(withOk).substr(sizeof "Tintora color history values 1");
    const THistoryValuesParse r = ApplyHistoryValues(text, entries);
    EXPECT_EQ(r.BadLine, 2);
    EXPECT_EQ(r.Applied, 1);
    EXPECT_FALSE(entries[0].Value.has_value());
    EXPECT_TRUE(entries[1].Value.has_value());
  }
  // A line longer than any value is not held whole nor taken.
  THistoryEntries entries{{green, 1000, std::nullopt}};
  const std::string longLine = good + std::string(200, '0');
  EXPECT_EQ(ApplyHistoryValues("Tintora color history values 1\n" + longLine + "\n", entries).BadLine, 2);
}

TEST(HistoryValues, TheFileBesideTheHistoryKeepsThemAndTheHistoryStaysAsItWas) {
  TTempDir dir;
  const std::string path = dir.Path + "/history";
  std::string note;
  // Plain colors only: no values file.
  ASSERT_TRUE(AddToHistoryFile(path, RGB(1, 2, 3), 100, note, 1000)) << note;
  EXPECT_FALSE(Exists(HistoryValuesFileName(path)));
  ASSERT_TRUE(AddToHistoryFile(path, kP3Green, 100, note, 2000)) << note;
  ASSERT_TRUE(AddToHistoryFile(path, kOkLch, 100, note, 3000)) << note;
  // The history file is what a program without values reads and writes.
  const THistoryParse plain = ParseHistoryFile(ReadAll(path));
  ASSERT_TRUE(plain.Valid);
  EXPECT_EQ(plain.Entries.size(), 3u);
  EXPECT_EQ(ReadAll(path).rfind("Tintora color history 2\n", 0), 0u);

  THistoryRead read = ReadHistoryFile(path, 100);
  ASSERT_EQ(read.Parse.Entries.size(), 3u);
  EXPECT_EQ(read.Values.Applied, 2);
  EXPECT_TRUE(SameColorValue(*read.Parse.Entries[0].Value, kOkLch));
  EXPECT_TRUE(SameColorValue(*read.Parse.Entries[1].Value, kP3Green));
  EXPECT_FALSE(read.Parse.Entries[2].Value.has_value());

  // Such a program takes the green again: it is its plain color from then on.
  std::ofstream(path) << HistoryFileText({{kP3Green.Color, 4000, std::nullopt}});
  read = ReadHistoryFile(path, 100);
  ASSERT_EQ(read.Parse.Entries.size(), 1u);
  EXPECT_FALSE(read.Parse.Entries[0].Value.has_value());

  // A damaged values file loses the values only, and says where.
  ASSERT_TRUE(AddToHistoryFile(path, kP3Green, 100, note, 5000)) << note;
  std::ofstream(HistoryValuesFileName(path)) << "not values\n";
  read = ReadHistoryFile(path, 100);
  ASSERT_TRUE(read.Parse.Valid);
  EXPECT_EQ(read.Parse.Entries.size(), 1u);
  EXPECT_FALSE(read.Parse.Entries[0].Value.has_value());
  EXPECT_EQ(read.Values.BadLine, 1);
}
