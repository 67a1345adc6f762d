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
  EXPECT_TRUE(h.Add(0x0000FF));
  EXPECT_TRUE(h.Add(0x00FF00));
  EXPECT_FALSE(h.Add(0x00FF00));  // already the newest
  EXPECT_TRUE(h.Add(0xFF0000));
  EXPECT_EQ(h.Colors(), (TList{0xFF0000, 0x00FF00, 0x0000FF}));
  EXPECT_TRUE(h.Add(0x0000FF));   // a repeat moves to the front, no duplicate
  EXPECT_EQ(h.Colors(), (TList{0x0000FF, 0xFF0000, 0x00FF00}));
  EXPECT_TRUE(h.Add(0x123456));   // over the cap: the oldest goes
  EXPECT_EQ(h.Colors(), (TList{0x123456, 0x0000FF, 0xFF0000}));
  h.SetCapacity(1);
  EXPECT_EQ(h.Colors(), (TList{0x123456}));
  EXPECT_FALSE(h.Add(clNone));
  EXPECT_FALSE(h.Add(clBtnFace));
  EXPECT_TRUE(h.RemoveAt(0));
  EXPECT_FALSE(h.RemoveAt(0));
}

TEST(ColorHistory, FileTextRoundTripsAndDamageIsNoHistory) {
  const TList colors{0x563412, 0xFFFFFF, 0x000000};
  const std::string text = HistoryFileText(colors);
  EXPECT_EQ(text, "Tintora color history 1\n#123456\n#ffffff\n#000000\n");
  EXPECT_EQ(ParseHistoryFile(text).Colors, colors);
  struct TCase { const char* Name; std::string Text; bool Valid; int BadLine; std::size_t Count; };
  const TCase cases[] = {
      {"empty file", "", true, 0, 0},
      {"header only, CRLF", "Tintora color history 1\r\n", true, 0, 0},
      {"blank lines, no last line end", "Tintora color history 1\n\n#ABCDEF", true, 0, 1},
      {"no header", "#123456\n", false, 1, 0},
      {"other version", "Tintora color history 2\n#123456\n", false, 1, 0},
      {"short hex", "Tintora color history 1\n#12345\n", false, 2, 0},
      {"not hex", "Tintora color history 1\n#123456\n#12345g\n", false, 3, 0},
      {"binary", std::string("\x89PNG\r\n\x1a\n", 8), false, 1, 0},
  };
  for (const TCase& c : cases) {
    const THistoryParse p = ParseHistoryFile(c.Text);
    EXPECT_EQ(p.Valid, c.Valid) << c.Name;
    EXPECT_EQ(p.BadLine, c.BadLine) << c.Name;
    EXPECT_EQ(p.Colors.size(), c.Count) << c.Name;
  }
}

TEST(ColorHistory, MergeKeepsWhatAnotherWriterAddedAndWhatThisOneRemoved) {
  // This process read {A, B, C}, removed B and added D; meanwhile a pick added E.
  const TColor A = 1, B = 2, C = 3, D = 4, E = 5;
  EXPECT_EQ(MergeHistory({D, A, C}, {A, B, C}, {E, A, B, C}, 100), (TList{E, D, A, C}));
  EXPECT_EQ(MergeHistory({D, A, C}, {A, B, C}, {E, A, B, C}, 2), (TList{E, D}));
  // A color both added lands once.
  EXPECT_EQ(MergeHistory({D, A}, {A}, {D, A}, 100), (TList{D, A}));
}

TEST(HistoryFile, AddWritesTheFileCreatingItsFolders) {
  TTempDir dir;
  const std::string path = dir.Path + "/state/Tintora/history";
  std::string note;
  ASSERT_TRUE(AddToHistoryFile(path, 0x0000FF, 100, note)) << note;
  ASSERT_TRUE(AddToHistoryFile(path, 0x00FF00, 100, note)) << note;
  ASSERT_TRUE(AddToHistoryFile(path, 0x0000FF, 100, note)) << note;
  EXPECT_EQ(note, "");
  EXPECT_EQ(ReadAll(path), "Tintora color history 1\n#ff0000\n#00ff00\n");
}

TEST(HistoryFile, ADamagedFileIsKeptAsBackupAndANewHistoryBegins) {
  TTempDir dir;
  const std::string path = dir.Path + "/history";
  std::ofstream(path) << "not a history\n";
  std::ofstream(path + ".bak") << "older backup\n";
  std::string note;
  ASSERT_TRUE(AddToHistoryFile(path, 0x563412, 100, note));
  EXPECT_NE(note.find("kept as \"" + path + ".1.bak\""), std::string::npos) << note;
  EXPECT_EQ(ReadAll(path + ".1.bak"), "not a history\n");
  EXPECT_EQ(ReadAll(path + ".bak"), "older backup\n");
  EXPECT_EQ(ReadAll(path), "Tintora color history 1\n#123456\n");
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
