/*
 * Tests the readers for text palettes, swatch files and color tables, and the conversion of a
 * single swatch record to a color. The file tests build their input in memory, write it to a
 * temporary folder and pass the path to a reader. Text palettes and color tables come back as one
 * string with a color per CR LF line, while the swatch reader fills an AcoColors that the caller
 * owns. Failures arrive as exceptions, checked by type, text or both.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ColorNames.h"
#include "core/Exceptions.h"
#include "core/PalFiles.h"
#include "core/RGBCIEUtils.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A swatch file built field by field, big-endian.
struct AcoBuilder {
  Bytes b;
  AcoBuilder& U8(int v) {
    b.push_back(std::uint8_t(v));
    return *this;
  }
  AcoBuilder& U16(int v) {
    b.push_back(std::uint8_t((v >> 8) & 0xFF));
    b.push_back(std::uint8_t(v & 0xFF));
    return *this;
  }
  // One color record: five words, 10 bytes, the size behind the record counts expected in the
  // error messages below.
  AcoBuilder& Swatch(int space, int w, int x, int y, int z = 0) { return U16(space).U16(w).U16(x).U16(y).U16(z); }
  // The name of a version 2 record: skipped word, length with the terminator,
  // characters, terminator.
  AcoBuilder& Name2(const std::u16string& s) {
    U16(0).U16(int(s.size()) + 1);
    for (char16_t c : s) U16(c);
    return U16(0);
  }
  // A version 0 name: one length byte and then the characters, with no terminator, so it can hold
  // 255 at most.
  AcoBuilder& Name0(const std::string& s) {
    U8(int(s.size()));
    for (char c : s) U8(static_cast<unsigned char>(c));
    return *this;
  }
};

// Gives each test its own temporary folder, made before the test body and removed with its content
// afterwards. The test's name is part of the folder name, so tests running side by side in
// separate processes do not overwrite each other's files.
class PalFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tintora_palfiles_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = (dir_ / name).string();
    // Binary mode keeps CR and LF bytes as given on every platform. The stream is a temporary that
    // closes at the end of the statement, so the file is complete when its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  std::string Write(const std::string& name, const std::string& text) { return Write(name, Bytes(text.begin(), text.end())); }

  std::filesystem::path dir_;
};

std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace

TEST_F(PalFiles, PalReadsThreeNumberLinesAndSkipsTheRest) {
  // A line counts as a color only if it splits into exactly three words. Quotes hold a word
  // together, so '1 2' 3 is two words and is skipped. Components keep their low byte: 300 is 0x12C
  // and becomes 0x2C, -1 becomes 255 and 256 becomes 0.
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"JASC header", "JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0 0 255\r\n", Lines({"clRed", "clBlue"})},
      {"four and one numbers skipped", "1 2 3 4\n7\n0 128 0\n", Lines({"clGreen"})},
      {"low byte of each component", "300 0 0\n-1 256 0", Lines({"$0000002C", "clRed"})},
      {"hex, blanks and tabs", "  $FF\t0x80   0  \n", Lines({ColorToString(0x0080FF)})},
      {"quoted words", "\"255\" '255' 255\n'1 2' 3\n", Lines({"clWhite"})},
      {"lone CR line ends, last line unterminated", "0 0 0\r255 255 0", Lines({"clBlack", "clYellow"})},
      {"byte-order mark and empty lines", "\xEF\xBB\xBF\n\n\n128 0 0\n", Lines({"clMaroon"})},
      {"empty file", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadPalFile(Write("p.pal", c.text)), c.expected);
  }
}

TEST_F(PalFiles, PalLineOfThreeWordsThatAreNotNumbersIsAConversionError) {
  // The header is one word and is skipped, but the last line has three words, so it is taken as a
  // color and its second word raises the error.
  const std::string path = Write("bad.pal", "JASC-PAL\n255 0 0\n12 green 7\n");
  try {
    ReadPalFile(path);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'green' is not a valid integer value");
  }
  EXPECT_THROW(ReadPalFile(Write("big.pal", "99999999999 0 0\n")), EConvertError);
  // An empty quoted word still counts as a word, which makes this a three-word line with a bad
  // number.
  EXPECT_THROW(ReadPalFile(Write("empty.pal", "\"\" 0 0\n")), EConvertError);
}

TEST_F(PalFiles, AcoVersionsAndNames) {
  {
    SCOPED_TRACE("version 1: colors only");
    AcoColors aco;
    // Each component is a 16-bit word of which the high byte counts: 0xFF00 gives 255, 0x8000
    // gives 128 and 0x00FF gives 0.
    ReadAcoFile(Write("v1.aco", AcoBuilder().U16(1).U16(1).Swatch(0, 0xFF00, 0x8000, 0x00FF).b), aco);
    EXPECT_EQ(aco.Colors, std::vector<TColor>{RGB(255, 128, 0)});
    EXPECT_FALSE(aco.HasNames);
    EXPECT_TRUE(aco.Names.empty());
  }
  {
    SCOPED_TRACE("version 2: UTF-16 big-endian names, length counts the terminator");
    AcoColors aco;
    const Bytes file = AcoBuilder()
                           .U16(2)
                           .U16(2)
                           .Swatch(0, 0xFFFF, 0, 0)
                           .Name2(u"R\u00E9d")  // length 4: three characters
                           .Swatch(0, 0, 0, 0xFFFF)
                           .Name2(u"\u20AC")
                           .b;
    ReadAcoFile(Write("v2.aco", file), aco);
    EXPECT_EQ(aco.Colors, (std::vector<TColor>{clRed, clBlue}));
    ASSERT_TRUE(aco.HasNames);
    EXPECT_EQ(aco.Names, (std::vector<std::u16string>{u"R\u00E9d", u"\u20AC"}));
  }
  {
    SCOPED_TRACE("version 0: 8-bit names");
    AcoColors aco;
    // The second name has length 0 and must still appear as an empty entry, so that names and
    // colors stay index for index.
    ReadAcoFile(Write("v0.aco", AcoBuilder().U16(0).U16(2).Swatch(0, 0, 0, 0).Name0("Ink").Swatch(0, 0, 0xFFFF, 0).Name0("").b),
                aco);
    EXPECT_EQ(aco.Colors, (std::vector<TColor>{clBlack, clLime}));
    EXPECT_TRUE(aco.HasNames);
    EXPECT_EQ(aco.Names, (std::vector<std::u16string>{u"Ink", u""}));
  }
  {
    SCOPED_TRACE("a version 1 block followed by a version 2 block: the first block only");
    AcoColors aco;
    const Bytes file = AcoBuilder()
                           .U16(1)
                           .U16(2)
                           .Swatch(0, 0xFFFF, 0xFFFF, 0xFFFF)
                           .Swatch(0, 0x8000, 0x8000, 0x8000)
                           .U16(2)
                           .U16(2)
                           .Swatch(0, 0xFFFF, 0xFFFF, 0xFFFF)
                           .Name2(u"White")
                           .Swatch(0, 0x8000, 0x8000, 0x8000)
                           .Name2(u"Gray")
                           .b;
    ReadAcoFile(Write("both.aco", file), aco);
    EXPECT_EQ(aco.Colors, (std::vector<TColor>{clWhite, clGray}));
    EXPECT_FALSE(aco.HasNames);
    EXPECT_TRUE(aco.Names.empty());
  }
}

TEST_F(PalFiles, DamagedAcoRaisesAndLeavesTheResultAlone) {
  // The reader holds the claimed count against the bytes left. In the cut record case 10 + 8 = 18
  // bytes follow the header, and 18 / 10 leaves room for one whole color out of two. A name that
  // runs past the end is reported with the number of its color instead.
  struct Case {
    const char* name;
    Bytes file;
    const char* message;  // how the message starts
  } cases[] = {
      {"version 3", AcoBuilder().U16(3).U16(0).b, kAcoVersionNotSupported},
      {"version 65535", AcoBuilder().U16(0xFFFF).U16(1).Swatch(0, 0, 0, 0).b, kAcoVersionNotSupported},
      {"empty file", {}, "Read beyond end of file: the swatch file ends inside its header"},
      {"no count", AcoBuilder().U16(1).b, "Read beyond end of file: the swatch file ends inside its header"},
      {"count beyond the data", AcoBuilder().U16(1).U16(60000).Swatch(0, 0, 0, 0).b,
       "Read beyond end of file: the swatch file claims 60000 colors but holds at most 1"},
      {"last record cut short", AcoBuilder().U16(1).U16(2).Swatch(0, 0, 0, 0).U16(0).U16(0).U16(0).U16(0).b,
       "Read beyond end of file: the swatch file claims 2 colors but holds at most 1"},
      {"name longer than the file", AcoBuilder().U16(2).U16(1).Swatch(0, 0, 0, 0).U16(0).U16(40000).U16(0x41).U16(0).b,
       "Read beyond end of file: the swatch file ends inside color 1 of 1"},
      {"name without its terminator",
       AcoBuilder().U16(2).U16(1).Swatch(0, 0, 0, 0).U16(0).U16(3).U16(0x41).U16(0x42).b,
       "Read beyond end of file: the swatch file ends inside color 1 of 1"},
      {"8-bit name past the end", AcoBuilder().U16(0).U16(1).Swatch(0, 0, 0, 0).U8(200).U8('A').b,
       "Read beyond end of file: the swatch file ends inside color 1 of 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcoColors aco;
    // The result starts with known content, so that a reader which stores colors before it meets
    // the damage is caught.
    aco.Colors = {clRed};
    aco.Names = {u"kept"};
    aco.HasNames = true;
    try {
      ReadAcoFile(Write("bad.aco", c.file), aco);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
      const bool isVersion = std::string(e.what()) == kAcoVersionNotSupported;
      // An unsupported version must not be an EInOutError, while running out of data must be one.
      EXPECT_EQ(dynamic_cast<const EInOutError*>(&e) != nullptr, !isVersion);
    }
    EXPECT_EQ(aco.Colors, std::vector<TColor>{clRed});
    EXPECT_EQ(aco.Names, std::vector<std::u16string>{u"kept"});
  }
  EXPECT_EQ(std::string(kAcoVersionNotSupported),
            "The file you are trying to load is not (yet) supported.\rPlease submit the file for testing to Orvex so "
            "loading of this version will be supported too");
}

TEST(AcoColorToColor, EachSpaceOnItsOwnScale) {
  // Spaces differ in scale and direction. Hue covers 0..65535, so 21845, a third of it, is 120
  // degrees. In space 2 a value of 0 is full ink, in space 9 it is no ink and 10000 is full.
  // Grayscale runs to 10000 as well: 9990 gives 254.7, which rounds to 255.
  struct Case {
    const char* name;
    int space, w, x, y, z;
    TColor expected;
  } cases[] = {
      {"RGB takes the high bytes", 0, 0xFF00, 0x80FF, 0x00FF, 0, RGB(255, 128, 0)},
      {"unknown space reads as RGB", 4, 0x1200, 0x3400, 0x5600, 0xFFFF, RGB(0x12, 0x34, 0x56)},
      {"HSB full brightness, no saturation is white", 1, 0, 0, 65535, 0, clWhite},
      {"HSB 120 degrees, full saturation and brightness", 1, 21845, 65535, 65535, 0, clLime},
      {"HSB top hue wraps to red", 1, 65535, 65535, 65535, 0, clRed},
      {"HSB half brightness", 1, 0, 0, 32768, 0, RGB(128, 128, 128)},
      {"CMYK no ink is white", 2, 65535, 65535, 65535, 65535, clWhite},
      {"CMYK full cyan", 2, 0, 65535, 65535, 65535, clAqua},
      {"CMYK every ink full is black, not a wrap", 2, 0, 0, 0, 0, clBlack},
      {"CMYK half black", 2, 65535, 65535, 65535, 32767, RGB(127, 127, 127)},
      {"grayscale 0 is black", 8, 0, 0, 0, 0, clBlack},
      {"grayscale half", 8, 5000, 0, 0, 0, RGB(128, 128, 128)},
      {"grayscale near the top stays light", 8, 9990, 0, 0, 0, clWhite},
      {"grayscale 10000 is white", 8, 10000, 0, 0, 0, clWhite},
      {"grayscale above the scale is white", 8, 12000, 0, 0, 0, clWhite},
      {"wide CMYK no ink is white", 9, 0, 0, 0, 0, clWhite},
      {"wide CMYK full magenta", 9, 0, 10000, 0, 0, clFuchsia},
      {"wide CMYK all full is black", 9, 10000, 10000, 10000, 10000, clBlack},
      {"wide CMYK half black", 9, 0, 0, 0, 5000, RGB(127, 127, 127)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AcoColorToColor(std::uint16_t(c.space), std::uint16_t(c.w), std::uint16_t(c.x), std::uint16_t(c.y),
                              std::uint16_t(c.z)),
              c.expected);
  }
  // Lab: a* and b* are signed.
  EXPECT_EQ(AcoColorToColor(7, 5000, std::uint16_t(-2000), 3000, 0), LabToColor(50, -20, 30));
  // Lab values are in hundredths, so 10000 is L* 100, and the -2000 above, stored as an unsigned
  // 16-bit word, is read back as a* -20.
  EXPECT_EQ(AcoColorToColor(7, 10000, 0, 0, 0), LabToColor(100, 0, 0));
}

TEST_F(PalFiles, ActReadsTheFirst768Bytes) {
  Bytes table(768);
  for (int i = 0; i < 256; ++i) {
    // Entry i is (i, 0, 255 - i), so the table runs from blue to red and no two entries are alike;
    // a read that is off by a byte would show.
    table[3 * i] = std::uint8_t(i);
    table[3 * i + 1] = 0;
    table[3 * i + 2] = std::uint8_t(255 - i);
  }
  const std::string text = ReadActFile(Write("t.act", table));
  EXPECT_EQ(text.rfind(ColorToString(clBlue) + "\r\n" + ColorToString(RGB(1, 0, 254)) + "\r\n", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 7), "clRed\r\n");  // the last triple is 255, 0, 0
  Bytes withTrailer = table;
  withTrailer.insert(withTrailer.end(), {0x01, 0x00, 0xFF, 0xFF});
  EXPECT_EQ(ReadActFile(Write("t772.act", withTrailer)), text);

  try {
    ReadActFile(Write("short.act", Bytes(700)));
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file: a color table needs 768 bytes, this file has 700");
  }
}

TEST_F(PalFiles, MissingFileIsReportedBeforeReading) {
  const std::string missing = (dir_ / "nothing.here").string();
  // The unary plus turns each lambda into a plain function pointer, which gives the list a single
  // element type to loop over.
  for (auto read : {+[](const std::string& f) { ReadPalFile(f); }, +[](const std::string& f) { ReadActFile(f); },
                    +[](const std::string& f) {
                      AcoColors a;
                      ReadAcoFile(f, a);
                    }}) {
    try {
      read(missing);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "File not found");
    }
  }
  EXPECT_THROW(ReadPalFile(dir_.string()), EInOutError);  // a folder is no file to read
}
