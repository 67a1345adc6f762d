// Krita palettes and the ZIP archive under them: a palette in the shape Krita saves
// (groups, grid positions, five color models) packed by another ZIP writer, round
// trips through the writer, and damaged or hostile archives and color sets refused
// with what is wrong, zip bombs among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "core/Exceptions.h"
#include "core/KplFile.h"
#include "core/PaletteFormats.h"
#include "core/ZipArchive.h"

namespace {

constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "(no error)";
}

TPalette Kpl(const std::string& bytes) { return ReadPalette(TPaletteFormat::Kpl, bytes.data(), bytes.size()); }

std::string Archive(const std::string& ColorSet, const std::string& MimeType = "krita/x-colorset") {
  return WriteZip({{"mimetype", MimeType, false}, {"colorset.xml", ColorSet, true}});
}

std::string Entry(const std::string& Color, const std::string& Name = "c") {
  return "<ColorSetEntry name=\"" + Name + "\">" + Color + "</ColorSetEntry>";
}

std::string Set(const std::string& Entries) { return "<ColorSet version=\"2.0\" name=\"t\" columns=\"4\">" + Entries + "</ColorSet>"; }

// The offset of the central directory header of the entry Name.
std::size_t Central(const std::string& Zip, const std::string& Name) {
  for (std::size_t p = Zip.find("PK\x01\x02"); p != std::string::npos; p = Zip.find("PK\x01\x02", p + 1))
    if (Zip.compare(p + 46, Name.size(), Name) == 0) return p;
  ADD_FAILURE() << "no entry " << Name;
  return 0;
}

void Put32(std::string& Zip, std::size_t At, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) Zip[At + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

TEST(KplFile, ReadsAPaletteInKritasShape) {
  // Grid order within each group, ungrouped colors first; Lab, gray, linear RGB, XYZ
  // and CMYK converted (expected values from colorjs.io, CMYK by plain complement).
  const TPalette p = ReadPaletteFile(TINTORA_TEST_DATA "/palettes/grouped.kpl");
  EXPECT_EQ(p.Title, "Grouped & Mixed");
  EXPECT_EQ(p.Columns, 4);
  const TColorListEntry expected[] = {
      {"First", Rgb(255, 0, 0)},           {"Second", Rgb(0, 128, 255)},
      {"Lab mid gray", Rgb(119, 119, 119)}, {"Gray 50%", Rgb(128, 128, 128)},
      {"Linear half", Rgb(188, 188, 188)},  {"D50 white", Rgb(255, 255, 255)},
      {"Cyan ink", Rgb(0, 255, 255)},       {"\xE6\xB5\x85\xE8\x91\xB1 \xC3\xA9<\"", Rgb(51, 102, 153)},
  };
  ASSERT_EQ(p.Colors.size(), std::size(expected));
  for (std::size_t i = 0; i < p.Colors.size(); ++i) {
    EXPECT_EQ(p.Colors[i].Name, expected[i].Name) << i;
    EXPECT_EQ(p.Colors[i].Value, expected[i].Value) << i;
  }
}

TEST(KplFile, WhatIsWrittenReadsBackTheSame) {
  TPalette palette;
  palette.Title = "Warm & <cold> \"tones\" \xE2\x80\x94 \xE6\xB5\x85\xE8\x91\xB1";
  palette.Columns = 8;
  for (int i = 0; i < 20; ++i) palette.Colors.push_back({"c" + std::to_string(i) + (i % 3 ? "" : " & <x>"), Rgb(i * 13, 255 - i, i * 7)});
  palette.Colors[4].Name = "\xF0\x9F\x8E\xA8 tab\tline\n";
  const std::string kpl = WritePalette(TPaletteFormat::Kpl, palette);
  // Krita's signature: the stored mimetype is the first entry.
  EXPECT_EQ(kpl.substr(30, 24), "mimetypekrita/x-colorset");
  EXPECT_EQ(PickPaletteFormat("x.gpl", kpl.data(), kpl.size()), TPaletteFormat::Kpl);
  const TPalette back = Kpl(kpl);
  EXPECT_EQ(back.Title, palette.Title);
  EXPECT_EQ(back.Columns, 8);
  ASSERT_EQ(back.Colors.size(), palette.Colors.size());
  for (std::size_t i = 0; i < palette.Colors.size(); ++i) {
    EXPECT_EQ(back.Colors[i].Name, palette.Colors[i].Name) << i;
    EXPECT_EQ(back.Colors[i].Value, palette.Colors[i].Value) << i;
  }
  // Every byte value comes back, and a palette without columns gets Krita's 16.
  palette.Columns = 0;
  palette.Colors.clear();
  for (int v = 0; v < 256; ++v) palette.Colors.push_back({"", Rgb(v, 255 - v, v)});
  const TPalette all = Kpl(WritePalette(TPaletteFormat::Kpl, palette));
  EXPECT_EQ(all.Columns, 16);
  ASSERT_EQ(all.Colors.size(), 256u);
  for (int v = 0; v < 256; ++v) EXPECT_EQ(all.Colors[v].Value, Rgb(v, 255 - v, v)) << v;
  EXPECT_EQ(Kpl(WritePalette(TPaletteFormat::Kpl, TPalette{})).Colors.size(), 0u);
  // A color set the reader would refuse (above the palette ceiling) is not written,
  // however small its archive would be.
  TPalette huge;
  huge.Colors.assign(1000, {std::string(70000, 'n'), 0});
  EXPECT_NE(ErrorOf([&] { WritePalette(TPaletteFormat::Kpl, huge); }).find("too many colors for a Krita palette"),
            std::string::npos);
}

TEST(KplFile, DamagedOrHostileArchivesAreRefused) {
  const std::string good = Archive(Set(Entry("<RGB r=\"1\" g=\"0\" b=\"0\"/>")));
  ASSERT_EQ(Kpl(good).Colors.at(0).Value, Rgb(255, 0, 0));

  std::string badCrc = good;
  badCrc[38] = 'K';  // inside the stored mimetype
  std::string encrypted = good;
  encrypted[Central(encrypted, "colorset.xml") + 8] = 1;
  std::string bzip2 = good;
  bzip2[Central(bzip2, "colorset.xml") + 10] = 12;
  std::string manyEntries = good;
  manyEntries[manyEntries.size() - 12] = char(0x88);  // 5000 = 0x1388 on this disk and in all
  manyEntries[manyEntries.size() - 11] = char(0x13);
  manyEntries[manyEntries.size() - 14] = char(0x88);
  manyEntries[manyEntries.size() - 13] = char(0x13);

  // Zip bombs: a megabyte of zeros packs into about a kilobyte. Stated as 1000 bytes,
  // the inflater stops past them; stated as 50 MB, more than deflate can give from a
  // kilobyte; 70 MiB that really are there exceed the ceiling before any inflating.
  const std::string zeros(1 << 20, '\0');
  std::string understated = WriteZip({{"mimetype", "krita/x-colorset", false}, {"colorset.xml", zeros, true}});
  Put32(understated, Central(understated, "colorset.xml") + 24, 1000);
  std::string overstated = understated;
  Put32(overstated, Central(overstated, "colorset.xml") + 24, 50000000);
  const std::string huge(70u << 20, ' ');
  const std::string bomb = Archive(huge);
  ASSERT_LT(bomb.size(), 100000u);

  std::string deep = "<ColorSet>";
  for (int i = 0; i < 80; ++i) deep += "<Group>";
  const struct {
    const char* Case;
    std::string Bytes;
    const char* Message;
  } cases[] = {
      {"empty", "", "the file is empty"},
      {"not an archive", "GIMP?", "the file is no ZIP archive"},
      {"cut short", good.substr(0, good.size() / 2), "end record is missing"},
      {"cut before the directory", good.substr(0, good.size() - 23), "end record is missing"},
      {"bad CRC", badCrc, "the entry \"mimetype\" is damaged: its CRC does not match"},
      {"wrong mimetype", Archive(Set(""), "application/zip"), "the archive's mimetype is \"application/zip\""},
      {"no mimetype", WriteZip({{"colorset.xml", Set(""), true}}), "the archive has no mimetype entry"},
      {"no colorset", WriteZip({{"mimetype", "krita/x-colorset", false}, {"profiles.xml", "<Profiles/>", true}}),
       "has no colorset.xml"},
      {"encrypted", encrypted, "\"colorset.xml\" is encrypted"},
      {"other method", bzip2, "packed by method 12"},
      {"too many entries", manyEntries, "lists 5000 entries"},
      {"expands past its size", understated, "unpacks to more than its stated 1000 bytes"},
      {"claims too much", overstated, "more than deflate can give"},
      {"above the ceiling", bomb, "unpacks to 73400320 bytes, above the 67108864 bytes"},
      {"other root", Archive("<Palette/>"), "colorset.xml, line 1: the root element is <Palette>"},
      {"nested too deep", Archive(deep), "colorset.xml, line 1: elements nest deeper than 64 levels"},
      {"entities", Archive("<!DOCTYPE c [<!ENTITY a \"aaaa\">]><ColorSet/>"), "the DOCTYPE declares entities"},
      {"bad number", Archive(Set("\n" + Entry("<RGB r=\"1\" g=\"half\" b=\"0\"/>", "Mid"))),
       "line 2: the color 1 (\"Mid\") has \"half\" as its g value, which is no number"},
      {"missing channel", Archive(Set(Entry("<Lab L=\"50\" a=\"0\"/>"))), "has no b value in <Lab>"},
      {"not finite", Archive(Set(Entry("<RGB r=\"inf\" g=\"0\" b=\"0\"/>"))), "which is no number"},
      {"other model", Archive(Set(Entry("<YCbCr Y=\"1\" Cb=\"0\" Cr=\"0\"/>"))), "color model <YCbCr>, which this program does not read"},
      {"no color", Archive(Set(Entry("<Position row=\"0\" column=\"0\"/>"))), "the color 1 (\"c\") has no color"},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf([&] { Kpl(c.Bytes); });
    EXPECT_NE(error.find(c.Message), std::string::npos) << c.Case << ": " << error;
  }
}
