#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ColorHistory.h"
#include "core/HistoryFile.h"

namespace {

using TList = std::vector<TColor>;
using TEntries = THistoryEntries;

std::string ReadAll(const std::string& Path) {
  std::ifstream f(Path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct TTempDir {
  TTempDir() {
    char name[] = "/tmp/tintora-history-XXXXXX";
    Path = ::mkdtemp(name);
  }
  ~TTempDir() { std::system(("rm -rf '" + Path + "'").c_str()); }
  std::string Path;
};

}  // namespace

TEST(ColorHistory, NewestFirstRepeatsMoveToTheFrontAndTheOldestGo) {
  TColorHistory h(3);
  EXPECT_TRUE(h.Add(0x0000FF, 1000));
  EXPECT_TRUE(h.Add(0x00FF00, 2000));
  EXPECT_TRUE(h.Add(0xFF0000, 3000));
  EXPECT_EQ(h.Colors(), (TList{0xFF0000, 0x00FF00, 0x0000FF}));
  EXPECT_TRUE(h.Add(0x0000FF, 4000));   // a repeat moves to the front, no duplicate
  EXPECT_EQ(h.Entries(), (TEntries{{0x0000FF, 4000}, {0xFF0000, 3000}, {0x00FF00, 2000}}));
  EXPECT_TRUE(h.Add(0x0000FF, 5000));   // taken again while the newest: a later time
  EXPECT_EQ(h.Entries().front(), (THistoryEntry{0x0000FF, 5000}));
  // A clock set back still makes the color taken the newest.
  EXPECT_TRUE(h.Add(0x123456, 10));
  EXPECT_EQ(h.Entries(), (TEntries{{0x123456, 5001}, {0x0000FF, 5000}, {0xFF0000, 3000}}));
  h.SetCapacity(1);
  EXPECT_EQ(h.Colors(), (TList{0x123456}));
  EXPECT_FALSE(h.Add(clNone, 6000));
  EXPECT_FALSE(h.Add(clBtnFace, 6000));
  EXPECT_TRUE(h.RemoveAt(0));
  EXPECT_FALSE(h.RemoveAt(0));
  // Assign: each color once at its newest time, newest first, untimed ones last in
  // their order, capped.
  h.SetCapacity(4);
  h.Assign({{1, 0}, {2, 300}, {3, 0}, {2, 100}, {4, 200}, {clNone, 900}, {5, 0}});
  EXPECT_EQ(h.Entries(), (TEntries{{2, 300}, {4, 200}, {1, 0}, {3, 0}}));
}

TEST(ColorHistory, FileTextRoundTripsBothVersionsReadAndDamageIsNoHistory) {
  const TEntries entries{{0x563412, 1734567890123}, {0xFFFFFF, 5}, {0x000000, 0}};
  const std::string text = HistoryFileText(entries);
  EXPECT_EQ(text, "Tintora color history 2\n#123456 1734567890123\n#ffffff 5\n#000000\n");
  EXPECT_EQ(ParseHistoryFile(text).Entries, entries);
  const std::string v2 = "Tintora color history 2\n";
  struct TCase { const char* Name; std::string Text; bool Valid; int BadLine; TEntries Entries; };
  const TCase cases[] = {
      {"empty file", "", true, 0, {}},
      {"version 1: untimed, in order", "Tintora color history 1\n#563412\n#ABCDEF\n", true, 0,
       {{0x123456, 0}, {0xEFCDAB, 0}}},
      {"version 1 header only, CRLF", "Tintora color history 1\r\n", true, 0, {}},
      {"blank lines, CRLF, no last line end", v2 + "\r\n#ABCDEF 7\r\n\n#000001", true, 0,
       {{0xEFCDAB, 7}, {0x010000, 0}}},
      {"a repeat keeps its first place and newest time", v2 + "#000001 5\n#000002 4\n#000001 9\n", true, 0,
       {{0x010000, 9}, {0x020000, 4}}},
      {"fifteen digits", v2 + "#000001 999999999999999\n", true, 0, {{0x010000, 999999999999999}}},
      {"no header", "#123456\n", false, 1, {}},
      {"blank first line", "\nTintora color history 2\n", false, 1, {}},
      {"other version", "Tintora color history 3\n#123456\n", false, 1, {}},
      {"a time in version 1", "Tintora color history 1\n#123456 5\n", false, 2, {}},
      {"short hex", v2 + "#12345\n", false, 2, {}},
      {"not hex", v2 + "#123456\n#12345g 1\n", false, 3, {}},
      {"two spaces", v2 + "#123456  1\n", false, 2, {}},
      {"no time after the space", v2 + "#123456 \n", false, 2, {}},
      {"signed time", v2 + "#123456 -1\n", false, 2, {}},
      {"sixteen digits", v2 + "#123456 1000000000000000\n", false, 2, {}},
      {"a long line", v2 + "#123456 1\n" + std::string(100000, '7') + "\n", false, 3, {}},
      {"a long last line without end", v2 + std::string(100000, ' '), false, 2, {}},
      {"binary", std::string("\x89PNG\r\n\x1a\n", 8), false, 1, {}},
  };
  for (const TCase& c : cases) {
    const THistoryParse p = ParseHistoryFile(c.Text);
    EXPECT_EQ(p.Valid, c.Valid) << c.Name;
    EXPECT_EQ(p.BadLine, c.BadLine) << c.Name;
    EXPECT_EQ(p.Entries, c.Entries) << c.Name;
    // Read in pieces of one byte, as a file read in pieces may cut any line anywhere.
    THistoryReader reader;
    for (char ch : c.Text)
      if (!reader.Feed(std::string_view(&ch, 1))) break;
    const THistoryParse q = reader.Finish();
    EXPECT_EQ(q.BadLine, c.BadLine) << c.Name << " (byte by byte)";
    EXPECT_EQ(q.Entries, c.Entries) << c.Name << " (byte by byte)";
  }
}

// A long file is read for its first distinct colors up to the capacity and no
// further: damage past them goes unseen, damage before them makes it no history.
TEST(ColorHistory, ReadingStopsAtTheCapacity) {
  std::string text = "Tintora color history 2\n#000000 9000\n";
  for (int i = 0; i < 1500; ++i) text += "#000000 9000\n";  // repeats count once
  char line[32];
  for (int i = 1; i <= 1500; ++i) {
    std::snprintf(line, sizeof line, "#%06x %d\n", i, 5000 - i);
    text += line;
  }
  EXPECT_EQ(ParseHistoryFile(text).Entries.size(), 1000u);  // no more than the largest history
  const THistoryParse p = ParseHistoryFile(text + "garbage\n", 3);
  EXPECT_TRUE(p.Valid);
  EXPECT_EQ(p.Entries, (TEntries{{0x000000, 9000}, {RGB(0, 0, 1), 4999}, {RGB(0, 0, 2), 4998}}));
  const THistoryParse q = ParseHistoryFile("Tintora color history 2\n#000001\ngarbage\n#000002\n#000003\n", 3);
  EXPECT_FALSE(q.Valid);
  EXPECT_EQ(q.BadLine, 3);
}

// Another process's writes between this one's reads and writes: the union, newest
// first by the time each color was taken, and what this process removed stays away.
TEST(ColorHistory, MergeByTimeKeepsWhatOthersTookAndWhatThisOneRemoved) {
  const TColor A = 1, B = 2, C = 3, D = 4, E = 5, P = 6;
  // The window wrote {A}; a pick took P; the window took B after it, not yet written.
  EXPECT_EQ(MergeHistory({{B, 300}, {A, 100}}, {{A, 100}}, {{P, 200}, {A, 100}}, 100),
            (TEntries{{B, 300}, {P, 200}, {A, 100}}));
  // This process read {A, B, C}, removed B and took D; meanwhile a pick took E before D.
  const TEntries base{{A, 30}, {B, 20}, {C, 10}};
  const TEntries disk{{E, 40}, {A, 30}, {B, 20}, {C, 10}};
  EXPECT_EQ(MergeHistory({{D, 50}, {A, 30}, {C, 10}}, base, disk, 100), (TEntries{{D, 50}, {E, 40}, {A, 30}, {C, 10}}));
  EXPECT_EQ(MergeHistory({{D, 50}, {A, 30}, {C, 10}}, base, disk, 2), (TEntries{{D, 50}, {E, 40}}));
  // A color removed here and taken again elsewhere since comes back; one both took
  // lands once, at the later time.
  EXPECT_EQ(MergeHistory({{A, 30}}, base, {{B, 60}, {A, 30}}, 100), (TEntries{{B, 60}, {A, 30}}));
  EXPECT_EQ(MergeHistory({{D, 50}, {A, 30}}, {{A, 30}}, {{D, 70}, {A, 30}}, 100), (TEntries{{D, 70}, {A, 30}}));
  // Colors of an old untimed file stay behind every timed one, in their order.
  EXPECT_EQ(MergeHistory({{D, 50}, {A, 0}, {C, 0}}, {{A, 0}, {C, 0}}, {{E, 0}, {A, 0}, {C, 0}}, 100),
            (TEntries{{D, 50}, {E, 0}, {A, 0}, {C, 0}}));
}

TEST(HistoryFile, AddWritesTheFileCreatingItsFolders) {
  TTempDir dir;
  const std::string path = dir.Path + "/state/Tintora/history";
  std::string note;
  ASSERT_TRUE(AddToHistoryFile(path, 0x0000FF, 100, note, 1000)) << note;
  ASSERT_TRUE(AddToHistoryFile(path, 0x00FF00, 100, note, 2000)) << note;
  ASSERT_TRUE(AddToHistoryFile(path, 0x0000FF, 100, note, 3000)) << note;
  EXPECT_EQ(note, "");
  EXPECT_EQ(ReadAll(path), "Tintora color history 2\n#ff0000 3000\n#00ff00 2000\n");
  // A clock behind the file's newest entry still puts the pick first.
  ASSERT_TRUE(AddToHistoryFile(path, 0x123456, 100, note, 5)) << note;
  EXPECT_EQ(ReadAll(path), "Tintora color history 2\n#563412 3001\n#ff0000 3000\n#00ff00 2000\n");
}

TEST(HistoryFile, AnOldHistoryIsReadAndWrittenInTheNewFormat) {
  TTempDir dir;
  const std::string path = dir.Path + "/history";
  std::ofstream(path) << "Tintora color history 1\n#ff0000\n#00ff00\n#0000ff\n";
  std::string note;
  ASSERT_TRUE(AddToHistoryFile(path, 0x563412, 3, note, 1000)) << note;
  EXPECT_EQ(ReadAll(path), "Tintora color history 2\n#123456 1000\n#ff0000\n#00ff00\n");
}

// A huge file is read for its first entries only, whatever lies after them.
TEST(HistoryFile, AHugeFileIsReadForItsFirstEntries) {
  TTempDir dir;
  const std::string path = dir.Path + "/history";
  {
    std::ofstream f(path);
    f << "Tintora color history 1\n";
    char line[16];
    for (int i = 0; i < 200000; ++i) {
      std::snprintf(line, sizeof line, "#%06x\n", i);
      f << line;
    }
    f << "garbage\n";
  }
  const THistoryRead r = ReadHistoryFile(path, 5);
  ASSERT_EQ(r.File.Status, TUserFileStatus::Read);
  EXPECT_TRUE(r.Parse.Valid);
  EXPECT_EQ(r.Parse.Entries.size(), 5u);
  EXPECT_EQ(r.Parse.Entries.back().Color, RGB(0, 0, 4));
}

TEST(HistoryFile, ADamagedFileIsKeptAsBackupAndANewHistoryBegins) {
  TTempDir dir;
  const std::string path = dir.Path + "/history";
  std::ofstream(path) << "not a history\n";
  std::ofstream(path + ".bak") << "older backup\n";
  std::string note;
  ASSERT_TRUE(AddToHistoryFile(path, 0x563412, 100, note, 1000));
  EXPECT_NE(note.find("kept as \"" + path + ".1.bak\""), std::string::npos) << note;
  EXPECT_EQ(ReadAll(path + ".1.bak"), "not a history\n");
  EXPECT_EQ(ReadAll(path + ".bak"), "older backup\n");
  EXPECT_EQ(ReadAll(path), "Tintora color history 2\n#123456 1000\n");
}

TEST(HistoryFile, AFifoIsNeitherReadNorReplaced) {
  TTempDir dir;
  const std::string path = dir.Path + "/history";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  std::string note;
  EXPECT_FALSE(AddToHistoryFile(path, 0x563412, 100, note));
  EXPECT_FALSE(note.empty());
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}
