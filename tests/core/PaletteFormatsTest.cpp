// GIMP palettes, Adobe swatch exchange files, the swatch and CSS writers and the
// format registry: variants each reader must take, damage it must refuse (with the
// line or block), round trips through every writer, and every palette GIMP ships.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/AseFile.h"
#include "core/CssPalette.h"
#include "core/Exceptions.h"
#include "core/GplFile.h"
#include "core/PalFiles.h"
#include "core/PaletteFormats.h"
#include "core/RGBCIEUtils.h"
#include "core/RGBCMYKUtils.h"

namespace {

// Packs red into the low byte and blue into the third, as TColor does. Nothing is masked, so each
// argument must be in 0..255.
constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// A swatch exchange file built field by field, as its documented layout gives it.
struct AseBuilder {
  std::string b;
  AseBuilder& U16(std::uint32_t v) {
    b += char((v >> 8) & 0xFF);
    b += char(v & 0xFF);
    return *this;
  }
  AseBuilder& U32(std::uint32_t v) { return U16(v >> 16).U16(v & 0xFFFF); }
  // Copies the float's bit pattern with memcpy, which avoids reading it through a pointer of
  // another type. 1.0f is 0x3F800000 and is written as 3F 80 00 00.
  AseBuilder& F32(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return U32(bits);
  }
  AseBuilder& Raw(const std::string& s) {
    b += s;
    return *this;
  }
  // The signature, version 1.0 and the block count, 12 bytes in all. The count is the caller's
  // claim and is not tied to the blocks added later, so tests can make the two disagree.
  AseBuilder& Header(std::uint32_t blocks) { return Raw("ASEF").U16(1).U16(0).U32(blocks); }
  // Length in UTF-16 units including the terminator, then the units and a zero. "Red" gets length
  // 4; a character outside the basic plane takes two units.
  static std::string Name(const std::u16string& s) {
    AseBuilder n;
    n.U16(std::uint32_t(s.size() + 1));
    for (char16_t c : s) n.U16(c);
    n.U16(0);
    return n.b;
  }
  // The length is taken from the payload and leaves out the 6 bytes of type and length before it.
  // A block that lies about its length has to be put together from U16, U32 and Raw.
  AseBuilder& Block(std::uint16_t type, const std::string& payload) { return U16(type).U32(payload.size()).Raw(payload); }
  // A color block: name, model, values, type.
  AseBuilder& Color(const std::u16string& name, const char* model, std::vector<float> v, int type = 2) {
    // The payload is built apart, because its size must be known before the block is written. The
    // model must be four characters, with a trailing space in "RGB " and "LAB ".
    AseBuilder p;
    p.Raw(Name(name)).Raw(model);
    for (float f : v) p.F32(f);
    p.U16(type);
    return Block(0x0001, p.b);
  }
  AseBuilder& GroupStart(const std::u16string& name) { return Block(0xC001, Name(name)); }
  AseBuilder& GroupEnd() { return Block(0xC002, ""); }
};

// Runs f and returns the message of its error. The text for a run without one matches none of the
// expected messages, so a missing error makes the test fail and shows up in its output.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.what();
  }
  return "(no error)";
}

TPalette Gpl(const std::string& text) { return ParseGpl(text); }
TPalette Ase(const std::string& bytes) { return ParseAse(bytes.data(), bytes.size()); }

}  // namespace

TEST(GplFile, ReadsWhatGimpReads) {
  // Blanks around a name are cut while those inside it stay. A color without a name is kept with
  // an empty one, and a Columns value that is no number or is above 256 leaves the count at 0
  // without an error.
  struct Case {
    const char* name;
    std::string text;
    std::vector<TColorListEntry> colors;
    std::string title;
    int columns;
  } cases[] = {
      {"GIMP's own layout", "GIMP Palette\nName: Bears\nColumns: 4\n#\n  8   8   8\tgrey3\n 68  44  44\n",
       {{"grey3", Rgb(8, 8, 8)}, {"", Rgb(68, 44, 44)}}, "Bears", 4},
      {"CR LF, comments and blank lines", "GIMP Palette\r\n# made by hand\r\n\r\n255 0 0 Red\r\n  \r\n0 0 255 Blue\r\n",
       {{"Red", Rgb(255, 0, 0)}, {"Blue", Rgb(0, 0, 255)}}, "", 0},
      {"tabs and runs of blanks, name trimmed", "GIMP Palette\n\t1\t\t2   3 \t  Dark   Gray  \t\n",
       {{"Dark   Gray", Rgb(1, 2, 3)}}, "", 0},
      {"UTF-8 names and a byte-order mark", "\xEF\xBB\xBFGIMP Palette\nName: Ciel d\xC3\xA9t\xC3\xA9\n10 20 30 Gr\xC3\xBCn \xE8\x97\x8D\n",
       {{"Gr\xC3\xBCn \xE8\x97\x8D", Rgb(10, 20, 30)}}, "Ciel d\xC3\xA9t\xC3\xA9", 0},
      {"no colors at all", "GIMP Palette\nName: Empty\n", {}, "Empty", 0},
      {"Columns that is no number or too large is ignored", "GIMP Palette\nColumns: many\n0 0 0\n", {{"", 0}}, "", 0},
      {"Columns above 256", "GIMP Palette\nColumns: 300\n", {}, "", 0},
      {"a header with more after it, no final line break", "GIMP Palette (Inkscape)\n0 0 0 Black", {{"Black", 0}}, "", 0},
      {"a name with digits and a hash", "GIMP Palette\n1 1 1 #010101 (2)\n", {{"#010101 (2)", Rgb(1, 1, 1)}}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPalette p = Gpl(c.text);
    EXPECT_EQ(p.Title, c.title);
    EXPECT_EQ(p.Columns, c.columns);
    ASSERT_EQ(p.Colors.size(), c.colors.size());
    for (std::size_t i = 0; i < c.colors.size(); ++i) {
      EXPECT_EQ(p.Colors[i].Name, c.colors[i].Name) << i;
      EXPECT_EQ(p.Colors[i].Value, c.colors[i].Value) << i;
    }
  }
}

TEST(GplFile, DamageIsRefusedWithTheLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // a part of the error
  } cases[] = {
      {"empty file", "", "empty"},
      {"blank file", " \n\n", "empty"},
      {"bad header", "JASC-PAL\n0100\n", "line 1: no GIMP palette"},
      {"header not at the start", "\nGIMP Palette\n", "line 1"},
      {"value above 255", "GIMP Palette\nName: x\n0 0 0\n0 300 0 Too green\n", "line 4: the green value 300 is outside 0..255"},
      {"negative value", "GIMP Palette\n-1 0 0\n", "line 2: the red value -1"},
      {"bad number", "GIMP Palette\n0 0 0\n12 1x 0\n", "line 3: \"1x\" is no whole number (green value)"},
      {"missing blue", "GIMP Palette\r\n\r\n10 20\r\n", "line 3: the color has no blue value"},
      {"number too long for an int", "GIMP Palette\n99999999999 0 0\n", "line 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = ErrorOf([&] { Gpl(c.text); });
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(AseFile, ReadsTheDocumentedLayout) {
  // Every color model and type, groups, and UTF-16 names beyond ASCII (with a
  // surrogate pair), in blocks laid out as the format's description gives them.
  const std::string file = AseBuilder()
                               .Header(8)
                               .GroupStart(u"Sommer")
                               .Color(u"Red", "RGB ", {1.0f, 0.0f, 0.5f}, 0)
                               .Color(u"Cyan", "CMYK", {1.0f, 0.0f, 0.0f, 0.0f}, 1)
                               .Color(u"Gr\u00FCn", "LAB ", {0.5f, -40.0f, 30.0f}, 2)
                               .Color(u"Half", "Gray", {0.5f})
                               .GroupEnd()
                               .Color(u"Smile \U0001F600", "RGB ", {0.2f, 0.4f, 0.6f})
                               .Color(u"", "Gray", {0.0f})
                               .b;
  // The header announces 8 blocks: six colors plus the start and end of the group. The two colors
  // after the group's end are read like the others, and the group's name becomes the title.
  const TPalette p = Ase(file);
  EXPECT_EQ(p.Title, "Sommer");
  ASSERT_EQ(p.Colors.size(), 6u);
  // Floats scale by 255 and round: 0.5 is 127.5 and becomes 128, 0.2 becomes 51. CMYK goes through
  // CMYKToColor with ink on 0..255.
  const std::vector<TColorListEntry> expected = {
      {"Red", Rgb(255, 0, 128)},
      {"Cyan", CMYKToColor(255, 0, 0, 0)},
      {"Gr\xC3\xBCn", Rgb(44, 136, 64)},  // lab(50 -40 30) as a browser draws it
      {"Half", Rgb(128, 128, 128)},
      {"Smile \xF0\x9F\x98\x80", Rgb(51, 102, 153)},
      {"", Rgb(0, 0, 0)},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(p.Colors[i].Name, expected[i].Name) << i;
    EXPECT_EQ(p.Colors[i].Value, expected[i].Value) << i;
  }
  // L* on 0..1 means 50 here: a mid gray-green, far from the black that L* 0.5 would give.
  EXPECT_GT(p.Colors[2].Value & 0xFF00, 0x6000);
}

TEST(AseFile, ToleratesWhatOtherWritersDo) {
  // Block lengths are authoritative: padding inside a block, a block type not known,
  // a block count of colors only, and a color without its trailing type all read.
  AseBuilder padded;
  // Four extra bytes follow the color type inside the block. The reader has to go on from the end
  // the length gives, not from the last field it understood, or they would be taken for the next
  // block's header.
  padded.Raw(AseBuilder::Name(u"A")).Raw("RGB ").F32(1).F32(1).F32(1).U16(2).U32(0xDEADBEEF);
  AseBuilder noType;
  noType.Raw(AseBuilder::Name(u"B")).Raw("Gray").F32(1.0f);
  // Four blocks follow, but the count is 2, the number of colors. A reader that stopped after two
  // blocks would end at the unknown one and lose color B.
  const std::string file = AseBuilder()
                               .Header(2)
                               .Block(0x0001, padded.b)
                               .Block(0x7777, "xyz")
                               .Block(0x0001, noType.b)
                               .GroupEnd()
                               .b;
  const TPalette p = Ase(file);
  ASSERT_EQ(p.Colors.size(), 2u);
  EXPECT_EQ(p.Colors[0].Value, Rgb(255, 255, 255));
  EXPECT_EQ(p.Colors[1].Name, "B");
  // Values beyond 0..1 are clamped.
  EXPECT_EQ(Ase(AseBuilder().Header(1).Color(u"x", "RGB ", {2.0f, -1.0f, 0.0f}).b).Colors[0].Value, Rgb(255, 0, 0));
  // Bytes after the announced blocks that are no block are left alone.
  EXPECT_EQ(Ase(AseBuilder().Header(1).Color(u"x", "Gray", {1.0f}).Raw(std::string(3, '\0')).b).Colors.size(), 1u);
}

TEST(AseFile, DamageIsRefusedWithTheBlock) {
  // Two whole color blocks, which the cases below damage. Cutting 5 bytes off the end leaves the
  // second one short of its claimed length; keeping 12 + 3 bytes stops halfway through the 6-byte
  // header of the first.
  const std::string good = AseBuilder().Header(2).Color(u"One", "RGB ", {1, 0, 0}).Color(u"Two", "RGB ", {0, 1, 0}).b;
  AseBuilder badName;
  badName.U16(50).Raw("RGB ");  // a name of 50 units in a block of 6 bytes
  AseBuilder nan;
  // NaN has to be refused on its own, because it compares false with both ends of 0..1 and
  // clamping need not change it.
  nan.Raw(AseBuilder::Name(u"n")).Raw("RGB ").F32(NAN).F32(0).F32(0).U16(2);
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"empty file", "", "empty"},
      {"bad header", "ASEX" + good.substr(4), "does not start with \"ASEF\""},
      {"short header", "ASEF\0\1", "ends inside its header"},
      {"version 2", AseBuilder().Raw("ASEF").U16(2).U16(0).U32(0).b, "version 2.0 is not supported"},
      {"truncated block", good.substr(0, good.size() - 5), "block 2 of 2 claims"},
      {"cut inside a block header", good.substr(0, 12 + 3), "inside the header of block 1 of 2"},
      {"fewer blocks than announced", AseBuilder().Header(3).Color(u"x", "Gray", {0}).b, "after 1 of its 3 blocks"},
      {"length past the end", AseBuilder().Header(1).U16(1).U32(1000).Raw("abc").b, "claims 1000 bytes, but only 3"},
      {"name past its block", AseBuilder().Header(1).Block(1, badName.b).b, "block 1 of 1: the block ends inside its name"},
      {"values cut short", AseBuilder().Header(1).Block(1, AseBuilder::Name(u"x") + "RGB " + std::string(8, '\0')).b,
       "ends inside its color values"},
      {"not a number", AseBuilder().Header(1).Block(1, nan.b).b, "no finite number"},
      {"unknown model", AseBuilder().Header(1).Color(u"x", "HSB ", {0, 0, 0}).b, "\"HSB \" is none of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = ErrorOf([&] { Ase(c.bytes); });
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(CssPalette, NamesBecomeUniqueCustomProperties) {
  // Letters become lower case, and each run of other characters turns into one dash, dropped at
  // the ends. Underscores, digits and characters beyond ASCII stay, a name with nothing left
  // becomes color, and a byte that is no UTF-8 is read as Latin-1: FF becomes C3 BF.
  struct Case {
    const char* in;
    const char* out;
  } names[] = {
      {"Sky Blue", "sky-blue"},   {"#ff8000", "ff8000"},        {"  --Deep__Red!! ", "deep__red"},
      {"", "color"},              {"!!!", "color"},             {"Gr\xC3\xBCn", "gr\xC3\xBCn"},
      {"a/b\\c;d{e}", "a-b-c-d-e"}, {"50% Gray", "50-gray"},    {"bad\xFFutf", "bad\xC3\xBFutf"},
  };
  for (const Case& c : names) EXPECT_EQ(CssPropertyName(c.in), c.out) << c.in;

  TPalette p;
  // Duplicates get the first free number. The second entry becomes sky-blue-2, so the third, whose
  // own name that is, becomes sky-blue-2-2, and the fourth finds 2 taken and gets 3. The order of
  // the palette thus decides the names.
  p.Colors = {{"Sky Blue", Rgb(0x87, 0xCE, 0xEB)}, {"sky  blue", 0}, {"Sky-Blue-2", Rgb(1, 2, 3)}, {"sky blue", 0}};
  EXPECT_EQ(FormatCssPalette(p),
            ":root {\n"
            "  --sky-blue: #87ceeb;\n"
            "  --sky-blue-2: #000000;\n"
            "  --sky-blue-2-2: #010203;\n"
            "  --sky-blue-3: #000000;\n"
            "}\n");
}

TEST(PaletteWriters, WhatIsWrittenReadsBackTheSame) {
  // Names beyond ASCII (Latin, CJK, an emoji), an empty name, and sizes 0, 3, 10000.
  std::vector<TPalette> palettes(3);
  palettes[1].Colors = {{"Gr\xC3\xBCn \xE8\x97\x8D", Rgb(0, 128, 0)}, {"", Rgb(255, 255, 255)},
                        {"\xF0\x9F\x98\x80 smile", Rgb(1, 2, 3)}};
  for (int i = 0; i < 10000; ++i)
    palettes[2].Colors.push_back({"Farbe \xC3\xA4 " + std::to_string(i), TColor((i * 2654435761u) & 0xFFFFFF)});
  for (TPalette& p : palettes) p.Title = "Pal\xC3\xA9tte";

  // These formats can be both written and read and keep names. A color table cannot be written,
  // and style sheets cannot be read, as later checks show.
  for (TPaletteFormat f : {TPaletteFormat::Cls, TPaletteFormat::Gpl, TPaletteFormat::Ase, TPaletteFormat::Aco}) {
    for (const TPalette& p : palettes) {
      SCOPED_TRACE(std::string(PaletteFormatInfo(f)->Extension) + " with " + std::to_string(p.Colors.size()));
      const std::string bytes = WritePalette(f, p);
      const TPalette back = ReadPalette(f, bytes.data(), bytes.size());
      ASSERT_EQ(back.Colors.size(), p.Colors.size());
      for (std::size_t i = 0; i < p.Colors.size(); ++i) {
        ASSERT_EQ(back.Colors[i].Value, p.Colors[i].Value) << i;
        ASSERT_EQ(back.Colors[i].Name, p.Colors[i].Name) << i;
      }
      if (f == TPaletteFormat::Gpl || f == TPaletteFormat::Ase) {
        EXPECT_EQ(back.Title, p.Title);
      }
    }
  }
  // The swatch file holds a version 1 block that readers of the old format take alone.
  const std::string aco = WritePalette(TPaletteFormat::Aco, palettes[1]);
  AcoColors old;
  // Reading stops after the first block, which has no names, while ReadPalette above did return
  // names from the same format. The file therefore holds the colors twice, and the version 1 block
  // must come first.
  ReadAcoData(aco.data(), aco.size(), old);
  EXPECT_FALSE(old.HasNames);
  EXPECT_EQ(old.Colors[0], Rgb(0, 128, 0));
  // GIMP's own line layout, 16 columns.
  const std::string gpl = WritePalette(TPaletteFormat::Gpl, palettes[1]);
  // Values are padded to three places and a tab comes before the name. The palette sets no column
  // count, and the writer puts 16.
  const std::string head = "GIMP Palette\nName: Pal\xC3\xA9tte\nColumns: 16\n#\n  0 128   0\tGr";
  EXPECT_EQ(gpl.substr(0, head.size()), head);
  // Names that would break a line stay on one.
  TPalette broken;
  // A raw line break would make the reader see the second word as a line of its own, so the writer
  // must replace it with a blank.
  broken.Colors = {{"two\nlines", 0}};
  EXPECT_EQ(ReadPalette(TPaletteFormat::Gpl, WritePalette(TPaletteFormat::Gpl, broken).data(),
                        WritePalette(TPaletteFormat::Gpl, broken).size())
                .Colors[0]
                .Name,
            "two lines");
  // A swatch file cannot count more than 65535 colors.
  TPalette huge;
  // One more than a 16-bit count can hold; cut to 16 bits it would read as 0 colors.
  huge.Colors.resize(65536);
  EXPECT_THROW(WritePalette(TPaletteFormat::Aco, huge), EConvertError);
  EXPECT_THROW(WritePalette(TPaletteFormat::Act, palettes[1]), EConvertError);
}

TEST(PaletteFormats, ChoosesByExtensionAndChecksTheContent) {
  EXPECT_EQ(PaletteFormatOfName("/a.b/Warm.GPL"), TPaletteFormat::Gpl);
  EXPECT_EQ(PaletteFormatOfName("x.ase"), TPaletteFormat::Ase);
  EXPECT_EQ(PaletteFormatOfName("x.css"), TPaletteFormat::Css);
  // The dot belongs to the folder, so the name itself has no extension.
  EXPECT_EQ(PaletteFormatOfName("dir.gpl/file"), TPaletteFormat::Unknown);
  EXPECT_EQ(PaletteFormatOfName("noext"), TPaletteFormat::Unknown);

  // The content's own signature wins over a wrong name.
  const std::string gpl = "GIMP Palette\n1 2 3 x\n";
  EXPECT_EQ(ReadPalette(TPaletteFormat::Pal, gpl.data(), gpl.size()).Colors[0].Name, "x");
  const std::string ase = AseBuilder().Header(1).Color(u"y", "Gray", {1}).b;
  EXPECT_EQ(ReadPalette(TPaletteFormat::Unknown, ase.data(), ase.size()).Colors[0].Name, "y");

  // An unknown or unreadable format is refused when the content has no signature to override it.
  // The RIFF text is given its length of 12 so that its zero bytes are kept.
  struct Case {
    const char* name;
    TPaletteFormat format;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"unknown format", TPaletteFormat::Unknown, "1 2 3\n", "not a palette format"},
      {"css is not read", TPaletteFormat::Css, ":root{}", "not a palette format"},
      {"bad color list line", TPaletteFormat::Cls, "a|1\nb|x\n", "line 2: 'x' is not a valid integer value"},
      {"swatch exchange that is not", TPaletteFormat::Ase, "GIF89a", "does not start with \"ASEF\""},
      {"empty swatch file", TPaletteFormat::Aco, "", "empty"},
      {"short color table", TPaletteFormat::Act, std::string(700, '\0'), "needs 768 bytes"},
      {"empty text palette", TPaletteFormat::Pal, "", "empty"},
      {"binary text palette", TPaletteFormat::Pal, std::string("RIFF\0\0\0\0PAL ", 12), "RIFF"},
      {"bad number in a text palette", TPaletteFormat::Pal, "JASC-PAL\n1 x 3\n", "not a valid integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = ErrorOf([&] { ReadPalette(c.format, c.bytes.data(), c.bytes.size()); });
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// The one decision every reader of palette files makes: the extension, unless the
// content declares another format; what neither places is the caller's fallback.
TEST(PaletteFormats, PickTakesTheExtensionThenTheContent) {
  const std::string gimp = "GIMP Palette\n1 2 3\n", bomGimp = "\xEF\xBB\xBFGIMP Palette\n";
  const std::string ase = AseBuilder().Header(1).b, list = "a|1\r\n", garbage = "\x01\x02\xFF junk";
  struct Case {
    const char* name;
    const char* file;
    // A reference, so the strings must live as long as the table. The named ones do, and the
    // temporary in the last row does too, because brace initialization of an aggregate extends it.
    // A constructor on Case would end that.
    const std::string& bytes;
    TPaletteFormat otherwise, expected;
  } cases[] = {
      {"by extension", "a.aco", garbage, TPaletteFormat::Unknown, TPaletteFormat::Aco},
      {"extension in capitals", "/x.y/A.ACT", garbage, TPaletteFormat::Unknown, TPaletteFormat::Act},
      {"color list by name", "k.cls", list, TPaletteFormat::Unknown, TPaletteFormat::Cls},
      {"css names a format that is not read", "s.css", list, TPaletteFormat::Cls, TPaletteFormat::Css},
      {"gimp content under another name", "p.pal", gimp, TPaletteFormat::Unknown, TPaletteFormat::Gpl},
      {"gimp content after a byte-order mark", "p.cls", bomGimp, TPaletteFormat::Cls, TPaletteFormat::Gpl},
      {"swatch exchange content, no extension", "swatches", ase, TPaletteFormat::Unknown, TPaletteFormat::Ase},
      {"no extension, no signature", "noext", list, TPaletteFormat::Unknown, TPaletteFormat::Unknown},
      {"no extension, fallback", "noext", list, TPaletteFormat::Cls, TPaletteFormat::Cls},
      {"unknown extension, garbage", "x.txt", garbage, TPaletteFormat::Unknown, TPaletteFormat::Unknown},
      {"a dot in a folder is no extension", "dir.gpl/file", garbage, TPaletteFormat::Cls, TPaletteFormat::Cls},
      {"empty file keeps its extension", "e.gpl", std::string(), TPaletteFormat::Unknown, TPaletteFormat::Gpl},
  };
  // A known extension beats the fallback even for style sheets, which are not read, but a
  // signature in the content beats both.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PickPaletteFormat(c.file, c.bytes.data(), c.bytes.size(), c.otherwise), c.expected);
  }
}

// The packed reads give what the named ones give, with one name store and no names at
// all for a palette that names nothing; a color list's bad line says where it is.
TEST(PaletteFormats, PackedReadsKeepColorsAndNames) {
  // One named color is enough to give every color a name entry, the second one an empty string.
  const std::string gpl = "GIMP Palette\nName: T\n1 2 3 One\n4 5 6\n";
  const TPackedPalette p = ReadPackedPalette(TPaletteFormat::Gpl, gpl.data(), gpl.size());
  EXPECT_EQ(p.Title, "T");
  EXPECT_EQ(p.Colors, (std::vector<TColor>{Rgb(1, 2, 3), Rgb(4, 5, 6)}));
  ASSERT_EQ(p.Names.size(), 2u);
  EXPECT_EQ(p.Name(0), "One");
  EXPECT_EQ(p.Name(1), "");

  const std::string unnamed = "GIMP Palette\n1 2 3\n";
  EXPECT_TRUE(ReadPackedPalette(TPaletteFormat::Gpl, unnamed.data(), unnamed.size()).Names.empty());
  // Three kinds of line end in one list: CR LF, LF and a lone CR. The second line has an empty
  // name and a negative number, the third a hex one.
  const std::string list = "a|1\r\n|-1\nc|$FF\r";
  const TPackedPalette l = ReadPackedPalette(TPaletteFormat::Cls, list.data(), list.size());
  EXPECT_EQ(l.Colors, (std::vector<TColor>{1, -1, 255}));
  EXPECT_EQ(l.Name(0), "a");
  EXPECT_EQ(l.Name(1), "");
  EXPECT_EQ(l.Name(2), "c");

  const std::string bad = "a|1\nb|2\nc|3x\n";
  try {
    ReadPackedPalette(TPaletteFormat::Cls, bad.data(), bad.size());
    ADD_FAILURE() << "no error";
  } catch (const EColorListLine& e) {
    // Line counts from 1, and Text holds only the part after the bar, without the name c.
    EXPECT_EQ(e.Line, 3u);
    EXPECT_EQ(e.Text, "3x");
    EXPECT_STREQ(e.what(), "line 3: '3x' is not a valid integer value");
  }
}

TEST(PaletteFormats, FileErrorsNameTheFile) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tintora_palette_formats_test";
  std::filesystem::create_directories(dir);
  const std::string bad = (dir / "bad.gpl").string();
  // The stream is a temporary, so the file is closed and complete before it is read.
  std::ofstream(bad) << "GIMP Palette\n0 0 999 Blue\n";
  EXPECT_EQ(ErrorOf([&] { ReadPaletteFile(bad); }), "\"" + bad + "\": line 2: the blue value 999 is outside 0..255");
  const std::string missing = (dir / "missing.ase").string();
  EXPECT_EQ(ErrorOf([&] { ReadPaletteFile(missing); }), "\"" + missing + "\": File not found");
  std::filesystem::remove_all(dir);
}

// Every palette Debian's gimp-data ships: the count of color lines and a few colors,
// checked against the file's text read line by line here.
TEST(PaletteFormats, ReadsEveryPaletteGimpShips) {
  const std::filesystem::path dir = "/usr/share/gimp/2.0/palettes";
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << "gimp-data is not installed (scripts/setup installs it)";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".gpl") continue;
    ++files;
    SCOPED_TRACE(entry.path().filename().string());
    const TPalette p = ReadPaletteFile(entry.path().string());
    std::ifstream in(entry.path());
    std::string line;
    std::vector<std::string> colorLines;
    while (std::getline(in, line)) {
      const std::size_t first = line.find_first_not_of(" \t");
      // A color line is one whose first nonblank character is a digit, which leaves out the
      // header, Name, Columns and comments. The cast is needed because isdigit is undefined for
      // negative values, which bytes above 127 can be as char.
      if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first])))
        colorLines.push_back(line);
    }
    ASSERT_EQ(p.Colors.size(), colorLines.size());
    // An empty list would make size() - 1 wrap around in the loop below.
    ASSERT_FALSE(p.Colors.empty());
    for (std::size_t i : {std::size_t(0), colorLines.size() / 2, colorLines.size() - 1}) {
      std::istringstream words(colorLines[i]);
      int r = -1, g = -1, b = -1;
      words >> r >> g >> b;
      EXPECT_EQ(p.Colors[i].Value, Rgb(r, g, b)) << colorLines[i];
      std::string name;
      // ws skips the blanks before the name and getline takes the rest, inner blanks included.
      // With no name, nothing is read and it stays empty.
      std::getline(words >> std::ws, name);
      while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
      EXPECT_EQ(p.Colors[i].Name, name) << colorLines[i];
    }
  }
  EXPECT_GE(files, 30);
}
