/*
 * Pins down how TIniDocument reads and edits INI text in memory. A document is built from text or
 * starts empty, SetValue changes single lines, and Text gives back the whole with untouched lines
 * byte for byte. Value answers with an optional, so a missing key differs from an empty one, and
 * IniValueToInt turns that optional into a number or the caller's default. SectionOnly cuts out
 * one section as a smaller document that must answer lookups for it just as the whole does.
 */
#include <gtest/gtest.h>

#include "core/IniDocument.h"

TEST(IniDocument, NamesMatchWithoutCaseAndBlanks) {
  // Blanks around a key and its value are dropped, so "  top =  20 " reads as 20, while the blank
  // inside "RBox R" is part of the name.
  const TIniDocument doc("[Settings]\nLeft=10\n  top =  20 \n[RGB Box]\nRBox R=5\n");
  EXPECT_EQ(doc.Value("settings", "LEFT"), "10");
  EXPECT_EQ(doc.Value("SETTINGS", "Top"), "20");
  EXPECT_EQ(doc.Value("rgb box", "rbox r"), "5");
  EXPECT_EQ(doc.Value("Settings", "RBox R"), std::nullopt);  // keys belong to their section
  EXPECT_EQ(doc.Value("Missing", "Left"), std::nullopt);
}

TEST(IniDocument, FirstOccurrenceWinsAndJunkMeansNothing) {
  const TIniDocument doc(
      "Left=1\n"          // before any section: no value
      "[Settings]\n"
      "; Left=2\n"        // comment
      "# Top=2\n"         // comment
      "no equals sign\n"
      "=orphan\n"
      "Left=3\n"
      "Left=4\n"
      "[settings]\n"
      "Top=5\n");
  // Left stands twice in the section, as 3 and then 4; the first line decides.
  EXPECT_EQ(doc.Value("Settings", "Left"), "3");
  EXPECT_EQ(doc.Value("Settings", "Top"), std::nullopt);  // the second [settings] is not read
}

TEST(IniDocument, WritingKeepsLayoutCommentsAndLineEnds) {
  const std::string before =
      "; my settings\r\n"
      "[Settings]\r\n"
      "LEFT = 10\r\n"
      "Unknown=keep me\r\n"
      "\r\n"
      "[Other]\r\n"
      "x=1";
  TIniDocument doc(before);
  // Without a write the text comes back unchanged, mixed spacing and the missing last line end
  // included.
  EXPECT_EQ(doc.Text(), before);
  // Everything up to the equals sign stays and all after it is replaced, so "LEFT = 10" becomes
  // "LEFT =-5" without the blank before the value.
  doc.SetValue("settings", "left", "-5");     // in place, the file's spelling kept
  doc.SetValue("Settings", "Top", "7");       // after the section's last key
  // The open line "x=1" must first get a line end, or the new key would run into its value. Added
  // lines take the CRLF the text uses.
  doc.SetValue("Other", "y", "2");            // after a last line without a line end
  doc.SetValue("SLH Box", "S", "120");        // a new section at the end
  EXPECT_EQ(doc.Text(),
            "; my settings\r\n"
            "[Settings]\r\n"
            "LEFT =-5\r\n"
            "Unknown=keep me\r\n"
            "Top=7\r\n"
            "\r\n"
            "[Other]\r\n"
            "x=1\r\n"
            "y=2\r\n"
            "[SLH Box]\r\n"
            "S=120\r\n");
}

TEST(IniDocument, FirstWriteLaysOutSectionsInWriteOrder) {
  TIniDocument doc;
  doc.SetValue("Settings", "Left", "10");
  doc.SetValue("Settings", "Top", "10");
  doc.SetValue("SLH Box", "S", "0");
  // Settings is no longer the last section here, yet Active joins it below Top instead of opening
  // a second [Settings], which lookups would not read.
  doc.SetValue("Settings", "Active", "0");
  doc.SetValue("Settings", "Repo", "/a/b c.cls");
  EXPECT_EQ(doc.Text(), "[Settings]\nLeft=10\nTop=10\nActive=0\nRepo=/a/b c.cls\n[SLH Box]\nS=0\n");
}

TEST(IniDocument, ValuesStayOnOneLine) {
  TIniDocument doc;
  doc.SetValue("Settings", "Repo", "a\r\n[Evil]\nx=1");
  // CR and LF each turn into one blank, hence two blanks after "a" and one before "x". Otherwise a
  // value could start a section or key of its own.
  EXPECT_EQ(doc.Value("Settings", "Repo"), "a  [Evil] x=1");
  EXPECT_EQ(doc.Value("Evil", "x"), std::nullopt);
}

TEST(IniDocument, WholeNumbers) {
  struct Case {
    std::optional<std::string> text;
    int expected;
  } cases[] = {
      {"42", 42},          {"-99999", -99999},  {" 7 ", 7},          {"0x1F", 31},
      {"0XfF", 255},       {"0xFFFFFFFF", -1},  {"$10", 16},         {"2147483647", 2147483647},
      {"2147483648", -1},  {"99999999999999999999", -1},             {"12abc", -1},
      {"1.5", -1},         {"", -1},            {"0x", -1},          {"true", -1},
      {std::nullopt, -1},
  };
  // The default of -1 comes back for missing text, for anything left over after the digits, as in
  // "12abc", and for decimals beyond int, such as 2147483648.
  for (const auto& c : cases) EXPECT_EQ(IniValueToInt(c.text, -1), c.expected) << c.text.value_or("(missing)");
}

TEST(IniDocument, LargeFilesCostLittlePerLineAndLookupsFindTheirLine) {
  // Megabytes of blank lines and junk around the keys: values are found, a write lands
  // beside its section's last key, and everything else is written back byte for byte.
  const std::string blanks(1 << 20, '\n');
  std::string keys;
  for (int i = 0; i < 20000; ++i) keys += "K" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  const std::string text = blanks + "[Settings]\n" + blanks + keys + "; note\r\n" + blanks + "[Other]\nx=1\n" + blanks;
  TIniDocument doc(text);
  EXPECT_EQ(doc.Text(), text);
  EXPECT_EQ(doc.Value("SETTINGS", "k19999"), "19999");
  EXPECT_EQ(doc.Value("Settings", "K0"), "0");
  EXPECT_EQ(doc.Value("Other", "K0"), std::nullopt);
  doc.SetValue("Settings", "K5", "five");
  doc.SetValue("Settings", "New", "1");
  doc.SetValue("Settings", "Newer", "2");
  doc.SetValue("Added", "A", "3");
  doc.SetValue("Added", "B", "4");
  doc.SetValue("added", "a", "5");
  std::string expected = text;
  // K5 is rewritten where it stands; the five characters of "K5=5\n" give way to the longer line
  // and nothing else moves.
  expected.replace(expected.find("K5=5\n"), 5, "K5=five\n");
  // New keys follow K19999 directly, before the note and the megabyte of blank lines that still
  // belong to the section.
  expected.insert(expected.find("; note"), "New=1\nNewer=2\n");
  expected += "[Added]\nA=5\nB=4\n";
  EXPECT_EQ(doc.Text(), expected);
  const TIniDocument again(doc.Text());
  EXPECT_EQ(again.Value("settings", "newer"), "2");
  EXPECT_EQ(again.Value("Added", "A"), "5");
}

// A section taken apart gives every value the whole document gives for it, with the
// keys written since the text was read, and nothing of the rest.
TEST(IniDocument, ASectionAloneReadsAsInTheWholeDocument) {
  static const char kText[] =
      "[Other]\nLeft=9\n"
      "[ RGB Box ]\r\n; Left=2\r\nLeft = 3 \r\nleft=4\r\n\0junk\r\n[Third]\nx=1\n[rgb box]\nTop=5\n";
  // The explicit length carries the text past its embedded NUL, where a plain C string would end
  // and lose the sections behind it.
  TIniDocument doc(std::string(kText, sizeof kText - 1));
  doc.SetValue("RGB Box", "Pos", "7");
  doc.SetValue("RGB Box", "Left", "6");
  doc.SetValue("Added", "A", "1");
  doc.SetValue("Other", "Right", "2");
  doc.SetValue("added", "B", "2");
  struct {
    const char* section;
    const char* key;
  } reads[] = {{"rgb box", "LEFT"}, {"RGB Box", "Pos"}, {"RGB Box", "Top"}, {"RGB Box", "x"},
               {"Added", "a"},      {"Added", "B"},     {"Other", "Left"},  {"Other", "Right"},
               {"Missing", "Left"}};
  for (const auto& r : reads) {
    SCOPED_TRACE(std::string(r.section) + "/" + r.key);
    const TIniDocument alone = doc.SectionOnly(r.section);
    EXPECT_EQ(alone.Value(r.section, r.key), doc.Value(r.section, r.key));
    EXPECT_EQ(alone.Value("Third", "x"), std::nullopt);
  }
  // Comments, junk and CRLF are gone, but the repeated "left=4" stays behind the first Left, which
  // holds the written 6 and still wins.
  EXPECT_EQ(doc.SectionOnly("RGB Box").Text(), "[ RGB Box ]\nLeft =6\nleft=4\nPos=7\n");
  EXPECT_EQ(doc.SectionOnly("Missing").Text(), "");
}
