// LibreOffice palettes and the XML reader under them: LibreOffice's own palette, the
// prefixes other writers choose, escaped names through a round trip, and XML that is
// broken or hostile, refused with its line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Exceptions.h"
#include "core/PaletteFormats.h"
#include "core/SocFile.h"

namespace {

// Red goes in the low byte and blue in the third, so Rgb(1, 2, 3) is 0x030201, while the file
// format writes #010203.
constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Catches EConvertError alone: an exception of another type escapes and fails the test. The text
// returned when nothing is thrown matches none of the expected messages, so input that is wrongly
// accepted fails as well.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "(no error)";
}

TPalette Soc(const std::string& text) { return ReadPalette(TPaletteFormat::Soc, text.data(), text.size()); }

std::string Table(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<office:color-table xmlns:office=\"http://openoffice.org/2000/office\" "
         "xmlns:draw=\"http://openoffice.org/2000/drawing\">\n" +
         body + "</office:color-table>\n";
}

}  // namespace

TEST(SocFile, ReadsLibreOfficesStandardPalette) {
  // LibreOffice's default palette (MPL-2.0, from its Debian package): a comment with a
  // bare "&", 120 colors.
  const TPalette p = ReadPaletteFile(TINTORA_TEST_DATA "/palettes/standard.soc");
  // ASSERT, because front() and back() on an empty list would be undefined.
  ASSERT_EQ(p.Colors.size(), 120u);
  EXPECT_EQ(p.Colors.front().Name, "Black");
  EXPECT_EQ(p.Colors.front().Value, Rgb(0, 0, 0));
  EXPECT_EQ(p.Colors.back().Name, "Dark Lime 4");
  EXPECT_EQ(p.Colors.back().Value, Rgb(0x34, 0x2a, 0x06));
  EXPECT_TRUE(p.Title.empty());
}

TEST(SocFile, ReadsOtherPrefixesAndDecodesReferences) {
  // One sample covers a byte order mark, prefixes other than office and draw, both kinds of
  // quotes, a comment with tags in it, a processing instruction, and named, decimal and
  // hexadecimal references.
  const std::string odf =
      "\xEF\xBB\xBF<t:color-table xmlns:t='urn:oasis:names:tc:opendocument:xmlns:office:1.0'\n"
      "  xmlns:d='urn:oasis:names:tc:opendocument:xmlns:drawing:1.0'><!-- x <y> -->\n"
      "  <d:color d:color='#ABCdef' d:name='A&amp;B &#233;&#x4E2D; &lt;&gt;&quot;&apos; two\n  lines'/>"
      "<?pi?><d:color d:color=\"#000001\"/><![CDATA[<d:color d:color=\"#ffffff\"/>]]>"
      "</t:color-table>";
  const TPalette p = Soc(odf);
  // The color inside the CDATA section is text, not an element, so it does not count as a third.
  ASSERT_EQ(p.Colors.size(), 2u);
  EXPECT_EQ(p.Colors[0].Value, Rgb(0xab, 0xcd, 0xef));
  // The line break in the attribute is read as one space, and with the two spaces after it that
  // makes three.
  EXPECT_EQ(p.Colors[0].Name, "A&B \xC3\xA9\xE4\xB8\xAD <>\"' two   lines");
  EXPECT_EQ(p.Colors[1].Value, Rgb(0, 0, 1));
  EXPECT_EQ(p.Colors[1].Name, "");
  // Recognised by its content whatever the name says.
  EXPECT_EQ(PickPaletteFormat("x.gpl", odf.data(), odf.size()), TPaletteFormat::Soc);
}

TEST(SocFile, WhatIsWrittenReadsBackTheSame) {
  TPalette palette;
  // Names chosen for what a writer must escape. The tab and the newline need character references:
  // written raw, they would come back as spaces.
  palette.Colors = {{"a & b <c> \"d\" 'e'", Rgb(1, 2, 3)},
                    {"\xE6\xB5\x85\xE8\x91\xB1 \xF0\x9F\x8E\xA8", Rgb(0xfe, 0x80, 0)},
                    {"tab\there\nline", Rgb(255, 255, 255)},
                    {"", Rgb(0, 0, 0)}};
  const std::string text = WritePalette(TPaletteFormat::Soc, palette);
  // rfind with position 0 tests for a prefix.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:color-table ", 0), 0u);
  // The apostrophe may stay as it is, because the value is enclosed in double quotes.
  EXPECT_NE(text.find("<draw:color draw:name=\"a &amp; b &lt;c&gt; &quot;d&quot; 'e'\" draw:color=\"#010203\"/>"),
            std::string::npos);
  const TPalette back = Soc(text);
  // ASSERT keeps the loop below from indexing past a shorter list.
  ASSERT_EQ(back.Colors.size(), palette.Colors.size());
  for (std::size_t i = 0; i < palette.Colors.size(); ++i) {
    EXPECT_EQ(back.Colors[i].Name, palette.Colors[i].Name) << i;
    EXPECT_EQ(back.Colors[i].Value, palette.Colors[i].Value) << i;
  }
  // A control character XML cannot carry is written as a space.
  palette.Colors = {{std::string("bell\x07", 5), 0}};
  EXPECT_EQ(Soc(WritePalette(TPaletteFormat::Soc, palette)).Colors[0].Name, "bell ");
}

TEST(SocFile, BrokenOrHostileXmlIsRefusedWithItsLine) {
  std::string deep = Table("");
  // Puts 100 open elements before the root's end tag. They are not closed, but the depth limit of
  // 64 is passed before the parser meets a wrong end tag.
  for (int i = 0; i < 100; ++i) deep.insert(deep.find("</office"), "<a>");
  const std::string laughs =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;\">]>\n"
      "<office:color-table xmlns:office=\"http://openoffice.org/2000/office\"><draw:color draw:name=\"&lol2;\" "
      "draw:color=\"#000000\"/></office:color-table>";
  // An entity that names a local file is refused by the same rule, at its declaration.
  const std::string external =
      "<!DOCTYPE t [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><office:color-table/>";
  const struct {
    const char* Case;
    std::string Text;
    const char* Message;
  } cases[] = {
      {"empty", "  \n", "the file is empty"},
      {"other root", "<svg/>", "line 1: no LibreOffice palette: the root element is <svg>"},
      {"short color", Table("<draw:color draw:name=\"x\" draw:color=\"#12345\"/>\n"), "line 3: \"#12345\" is no color"},
      {"named color", Table("\n<draw:color draw:color=\"red\"/>"), "line 4: \"red\" is no color (a color is #rrggbb)"},
      {"no color", Table("<draw:color draw:name=\"x\"/>"), "line 3: the color element has no draw:color attribute"},
      {"unclosed", Table("<draw:color draw:color=\"#000000\">"), "the end tag </office:color-table> does not close <draw:color>"},
      {"cut short", Table("").substr(0, 120), "the file ends inside"},
      {"stray end tag", "<office:color-table>\n</b>", "line 2: the end tag </b> does not close <office:color-table>"},
      {"billion laughs", laughs, "line 2: the DOCTYPE declares entities"},
      {"external entity", external, "line 1: the DOCTYPE declares entities"},
      {"unknown entity", Table("<draw:color draw:name=\"&nbsp;\" draw:color=\"#000000\"/>"),
       "the entity \"&nbsp;\" is not one of XML's own"},
      {"bare ampersand", Table("<draw:color draw:name=\"a & b\" draw:color=\"#000000\"/>"), "an '&' that starts no reference"},
      {"reference to NUL", Table("<draw:color draw:name=\"&#0;\" draw:color=\"#000000\"/>"), "names a character XML does not allow"},
      {"huge reference", Table("<draw:color draw:name=\"&#99999999;\" draw:color=\"#000000\"/>"), "does not allow"},
      {"less-than in a value", Table("<draw:color draw:name=\"a<b\" draw:color=\"#000000\"/>"), "a '<' inside an attribute value"},
      {"control character", Table(std::string("<draw:color draw:name=\"a\x01\" draw:color=\"#000000\"/>")), "line 3: a control character"},
      {"unquoted value", Table("<draw:color draw:color=#000000/>"), "is not in quotes"},
      {"text outside the root", Table("") + "junk", "text outside the root element: \"junk\""},
      {"second root", Table("") + "<again/>", "a second root element"},
      {"other encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><office:color-table/>", "\"ISO-8859-1\", which this program does not read"},
      {"nested too deep", deep, "elements nest deeper than 64 levels"},
  };
  // The parse after the stream operator runs only when the check fails, to show the actual
  // message. EXPECT lets the remaining rows run.
  for (const auto& c : cases) EXPECT_NE(ErrorOf([&] { Soc(c.Text); }).find(c.Message), std::string::npos) << c.Case << ": " << ErrorOf([&] { Soc(c.Text); });
}
