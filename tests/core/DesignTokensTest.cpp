// Design tokens (read and written), the Tailwind and SCSS exports, and the JSON reader
// under them: a hand-written file with the format's features, the file a real token
// tool read back, name rules, and damage each must refuse with a message.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/DesignTokens.h"
#include "core/Exceptions.h"
#include "core/JsonReader.h"
#include "core/PaletteFormats.h"
#include "core/StyleExports.h"

namespace {

constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

std::string DataFile(const std::string& Name) {
  std::ifstream in(std::string(TINTORA_TEST_DATA) + "/tokens/" + Name, std::ios::binary);
  EXPECT_TRUE(in) << Name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TPalette ReadTokens(const std::string& Text) { return ReadPalette(TPaletteFormat::Tokens, Text.data(), Text.size()); }

std::string DeepObjects(int Depth) {
  std::string text;
  for (int i = 0; i < Depth; ++i) text += "{\"a\": ";
  return text + "1" + std::string(static_cast<std::size_t>(Depth), '}');
}

std::string ErrorOf(const std::string& Text) {
  try {
    ReadTokens(Text);
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "(read without an error)";
}

}  // namespace

// Groups and a group's own token, $type from the group, aliases and their chains, an
// untyped alias, the color
// spaces mapped into sRGB (bytes from tests/reference/design_tokens.mjs), "none", the
// hex fallback, the older string form; the dimension token is skipped.
TEST(DesignTokens, ReadsGroupsAliasesAndColorSpaces) {
  const TPalette p = ReadTokens(DataFile("handwritten.tokens.json"));
  EXPECT_EQ(p.Title, "Handwritten");
  const std::vector<TColorListEntry> expected = {
      {"color/base/sky", Rgb(59, 172, 218)},   {"color/base/leaf", Rgb(0, 205, 68)},
      {"color/base/sun", Rgb(255, 191, 0)},    {"color/base/ink", Rgb(0, 51, 102)},
      {"color/base/fog", Rgb(226, 226, 226)},  {"color/base/future", Rgb(0xab, 0xcd, 0xef)},
      {"color/base/old", Rgb(255, 0x88, 0)},   {"color/brand", Rgb(255, 0x88, 0)},
      {"color/brand/primary", Rgb(59, 172, 218)}, {"color/brand/accent", Rgb(59, 172, 218)},
      {"untyped/link", Rgb(255, 191, 0)},      {"untyped/root", Rgb(255, 0x88, 0)},
  };
  ASSERT_EQ(p.Colors.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(p.Colors[i].Name, expected[i].Name) << i;
    EXPECT_EQ(p.Colors[i].Value, expected[i].Value) << expected[i].Name;
  }
  // Both of the format's extensions, and no other .json, name it.
  EXPECT_EQ(PaletteFormatOfName("/a/Brand.TOKENS.json"), TPaletteFormat::Tokens);
  EXPECT_EQ(PaletteFormatOfName("brand.tokens"), TPaletteFormat::Tokens);
  EXPECT_EQ(PaletteFormatOfName("package.json"), TPaletteFormat::Unknown);
  EXPECT_EQ(PaletteFormatOfName("site.tailwind.css"), TPaletteFormat::Tailwind);
  EXPECT_EQ(PaletteFormatOfName("site.css"), TPaletteFormat::Css);
  EXPECT_EQ(PaletteFormatOfName("vars.SCSS"), TPaletteFormat::Scss);
  EXPECT_EQ(PaletteFormatOfName("tokens.d/x"), TPaletteFormat::Unknown);
}

// style-dictionary 5 read a file this writer made and wrote CSS variables from it
// (tests/data/tokens/README.md says how); its colors and names are the palette's.
TEST(DesignTokens, WhatARealTokenToolReadsFromTheWriter) {
  const TPalette source = ReadPalette(TPaletteFormat::Gpl, DataFile("source.gpl").data(), DataFile("source.gpl").size());
  const std::string written = WritePalette(TPaletteFormat::Tokens, source);
  EXPECT_EQ(written, DataFile("source.tokens.json"));  // the file the tool read is still what the writer makes

  const std::string css = DataFile("source.style-dictionary.css");
  const std::regex variable("--([^:]+): (#[0-9a-f]{6});");
  std::vector<std::pair<std::string, std::string>> emitted;
  for (auto it = std::sregex_iterator(css.begin(), css.end(), variable); it != std::sregex_iterator(); ++it)
    emitted.emplace_back((*it)[1], (*it)[2]);
  const TPalette back = ReadTokens(written);
  ASSERT_EQ(emitted.size(), source.Colors.size());
  ASSERT_EQ(back.Colors.size(), source.Colors.size());
  char hex[8];
  for (std::size_t i = 0; i < source.Colors.size(); ++i) {
    const TColor c = source.Colors[i].Value;
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    EXPECT_EQ(emitted[i].second, hex) << emitted[i].first;
    EXPECT_EQ(back.Colors[i].Value, c) << i;
  }
  EXPECT_EQ(back.Title, source.Title);
}

// Names become token names and groups; the path read back is the name written, where
// the name was a valid one.
TEST(DesignTokens, NamesBecomeGroupsAndValidUniqueTokens) {
  const struct {
    const char* name;
    const char* back;
  } cases[] = {
      {"brand/primary", "brand/primary"},
      {"brand/secondary", "brand/secondary"},
      {"brand", "brand"},                      // the group's own token, "$root"
      {"brand.primary", "brand_primary"},     // "." is the alias separator
      {"{x}", "_x_"},                          // braces mark aliases
      {"$value", "_value"},                    // "$" starts the format's own members
      {"", "color"},
      {"  ", "color-2"},
      {"a", "a"},
      {"a/b", "a/b"},                           // "a" becomes a group with its own token
      {"a", "a-2"},
      {"//deep//er/", "deep/er"},
      {"Gr\xC3\xBCn \xE8\x97\x8D", "Gr\xC3\xBCn \xE8\x97\x8D"},
      {"quote\" back\\slash", "quote\" back\\slash"},
  };
  TPalette p;
  p.Title = "Names \"quoted\"";
  int i = 0;
  for (const auto& c : cases) {
    p.Colors.push_back({c.name, Rgb(i, 255 - i, i * 7 % 256)});
    ++i;
  }
  const TPalette back = ReadTokens(WritePalette(TPaletteFormat::Tokens, p));
  EXPECT_EQ(back.Title, p.Title);
  ASSERT_EQ(back.Colors.size(), p.Colors.size());
  // Groups gather their tokens: "brand/secondary" comes back right after "brand/primary",
  // and here nothing is out of order, so the file order is the palette's.
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(back.Colors[k].Name, cases[k].back) << cases[k].name;
    EXPECT_EQ(back.Colors[k].Value, p.Colors[k].Value) << cases[k].name;
  }
  TPalette one;
  one.Colors = {{"brand/sky", Rgb(30, 144, 255)}};
  EXPECT_EQ(WritePalette(TPaletteFormat::Tokens, one),
            "{\n"
            "  \"brand\": {\n"
            "    \"sky\": {\n"
            "      \"$type\": \"color\",\n"
            "      \"$value\": {\"colorSpace\": \"srgb\", \"components\": [0.117647, 0.564706, 1], \"alpha\": 1, "
            "\"hex\": \"#1e90ff\"}\n"
            "    }\n"
            "  }\n"
            "}\n");
  EXPECT_EQ(WritePalette(TPaletteFormat::Tokens, TPalette()), "{\n}\n");
}

// Every failure raises with what is wrong (and where); nothing half-read comes back.
TEST(DesignTokens, DamageIsRefusedWithAClearMessage) {
  const auto token = [](const std::string& Value) {
    return "{\"a\": {\"$type\": \"color\", \"b\": {\"$value\": " + Value + "}}}";
  };
  const struct {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      {"empty", "", "empty"},
      {"blank", "  \n", "line 2, column 1: the text ends where a value should be"},
      {"trailing comma", "{\"a\": 1,}", "line 1, column 9: expected a member name"},
      {"unclosed string", "{\"a\": \"b", "ends inside a string"},
      {"unclosed object", "{\"a\": {", "the text ends"},
      {"comment", "{} // note", "more text after the end"},
      {"bad escape", "{\"a\\q\": 1}", "'\\q' is no escape"},
      {"control character", "{\"a\tb\": 1}", "control character"},
      {"single quotes", "{'a': 1}", "member name in double quotes"},
      {"leading zero", "[01]", "expected ',' or ']'"},
      {"huge number", token("{\"colorSpace\": \"srgb\", \"components\": [1e400, 0, 0]}"), "1e400 is too large"},
      {"top level array", "[1, 2]", "its JSON value is no object"},
      {"deep nesting", std::string(100000, '['), "nested more than 64 deep"},
      {"deep objects", DeepObjects(100), "nested more than 64 deep"},
      {"alias cycle", "{\"a\": {\"$type\": \"color\", \"x\": {\"$value\": \"{a.y}\"}, \"y\": {\"$value\": \"{a.x}\"}}}",
       "the token \"a/x\" is part of a circle of aliases"},
      {"self alias", token("\"{a.b}\""), "circle of aliases"},
      {"dangling alias", token("\"{a.missing}\""), "the token \"a/b\" refers to \"{a.missing}\", which is no token"},
      {"value of no type", token("5"), "neither a color object nor a color text"},
      {"components no array", token("{\"colorSpace\": \"srgb\", \"components\": 1}"), "needs three \"components\""},
      {"two components", token("{\"colorSpace\": \"srgb\", \"components\": [1, 0]}"), "needs three"},
      {"component text", token("{\"colorSpace\": \"srgb\", \"components\": [\"x\", 0, 0]}"), "neither a number nor \"none\""},
      {"unknown space", token("{\"colorSpace\": \"cmyk\", \"components\": [0, 0, 0]}"), "\"cmyk\", which this program does not know"},
      {"no space", token("{\"components\": [0, 0, 0]}"), "without a \"colorSpace\""},
      {"bad text color", token("\"#12345\""), "\"#12345\", which is no color"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string error = ErrorOf(c.text);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // An alias of another type is no color's business: skipped, however broken.
  const TPalette p = ReadTokens("{\"s\": {\"$type\": \"dimension\", \"x\": {\"$value\": \"{nowhere}\"}}, "
                                "\"c\": {\"$type\": \"color\", \"$value\": \"#010203\"}}");
  ASSERT_EQ(p.Colors.size(), 1u);
  EXPECT_EQ(p.Colors[0].Value, Rgb(1, 2, 3));
  // The exports are written only.
  EXPECT_THROW(ReadPalette(TPaletteFormat::Tailwind, "x", 1), EConvertError);
}

TEST(JsonReader, ReadsWhatTheStandardAllows) {
  const TJsonValue v = ParseJson(
      "\xEF\xBB\xBF { \"s\": \"\\u00e9\\ud83d\\ude00\\/\\n\", \"n\": [-0.5e2, 0, 1E-400, 12], \"t\": true,"
      " \"f\": false, \"z\": null, \"dup\": 1, \"dup\": 2 }");
  ASSERT_TRUE(v.IsObject());
  EXPECT_EQ(v.Find("s")->Text, "\xC3\xA9\xF0\x9F\x98\x80/\n");
  const TJsonValue& n = *v.Find("n");
  ASSERT_EQ(n.Items.size(), 4u);
  EXPECT_EQ(n.Items[0].Number, -50);
  EXPECT_EQ(n.Items[2].Number, 0);  // below the smallest double: zero, not an error
  EXPECT_TRUE(v.Find("t")->Bool);
  EXPECT_EQ(v.Find("z")->Kind, TJsonKind::Null);
  EXPECT_EQ(v.Find("dup")->Number, 2);  // the last of a repeated name
  EXPECT_EQ(v.Find("missing"), nullptr);
  // Exactly at the depth ceiling reads; one more does not.
  EXPECT_NO_THROW(ParseJson(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']')));
  EXPECT_THROW(ParseJson(std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']')), EConvertError);
  // A lone surrogate becomes the replacement character, so the text stays UTF-8.
  EXPECT_EQ(ParseJson("\"\\ud800x\"").Text, "\xEF\xBF\xBDx");
  // The value ceiling: the array and its items count; one more is refused, not held.
  EXPECT_NO_THROW(ParseJson("[0, [1], 2]", 5));
  EXPECT_THROW(ParseJson("[0, [1], 2, 3]", 5), EConvertError);
}

// The exports' names: blanks, case, unicode, duplicates and leading digits.
TEST(StyleExports, NamesBecomeKebabCaseIdentifiers) {
  const struct {
    const char* name;
    const char* ident;  // after "--color-" and "$" (SCSS adds "color-" before a digit)
  } cases[] = {
      {"Sky Blue", "sky-blue"},
      {"SkyBlue", "sky-blue-2"},
      {"  spaced   out ", "spaced-out"},
      {"brand/primary_dark", "brand-primary-dark"},
      {"HTML5Blue", "html5-blue"},
      {"Gr\xC3\xBCn \xE8\x97\x8D", "gr\xC3\xBCn-\xE8\x97\x8D"},
      {"", "color"},
      {"!!!", "color-2"},
      {"1st choice", "1st-choice"},
  };
  TPalette p;
  p.Title = "Brand */ colors\nnext";
  for (const auto& c : cases) p.Colors.push_back({c.name, Rgb(0x87, 0xce, 0xeb)});
  std::string tailwind = "/* Brand * / colors next */\n@theme {\n", scss = "// Brand */ colors next\n";
  for (const auto& c : cases) {
    tailwind += std::string("  --color-") + c.ident + ": #87ceeb;\n";
    scss += std::string(c.ident[0] == '1' ? "$color-" : "$") + c.ident + ": #87ceeb;\n";
  }
  tailwind += "}\n";
  EXPECT_EQ(WritePalette(TPaletteFormat::Tailwind, p), tailwind);
  EXPECT_EQ(WritePalette(TPaletteFormat::Scss, p), scss);
  // A digit-led name and the same name with "color-" are still two variables in SCSS.
  TPalette clash;
  clash.Colors = {{"1a", 0}, {"color 1a", 0}};
  EXPECT_EQ(WritePalette(TPaletteFormat::Scss, clash), "$color-1a: #000000;\n$color-1a-2: #000000;\n");
}
