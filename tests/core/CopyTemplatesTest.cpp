// The user's own copy formats: which entries may be saved, and how they are kept in
// the settings file.
#include <gtest/gtest.h>

#include "core/CopyTemplates.h"
#include "core/IniDocument.h"

namespace {

// Each row gives one entry and the exact message that refuses it. The lengths sit just past the
// limits: a name of 41 characters against 40, and a template of 403 against 400. A "%" before a
// blank is plain text, as in "100% of %hex", while one before a letter must begin a known
// placeholder.
TEST(CopyTemplates, WhatMayBeSavedAndWhyNot) {
  const TCopyTemplates others = {{"tw", "%oklch"}};
  const struct {
    std::string name, templ;
    const char* why;  // "" when it may be saved
  } cases[] = {
      {"css-rgb", "rgb(%r %g %b)", ""},
      {"Tail_2", " %oklchL %oklchC %oklchH ", ""},
      {"pct", "100% of %hex", ""},
      {"", "%r", "the name is empty"},
      {"a b", "%r", "a name is made of letters, digits, \"-\" and \"_\""},
      {"-x", "%r", "a name does not start with \"-\""},
      {std::string(41, 'n'), "%r", "the name is longer than 40 characters"},
      {"hex", "%r", "\"hex\" is a built-in format"},
      {"p3", "%r", "\"p3\" is a built-in format"},
      {"tw", "%r", "another format is named \"tw\""},
      {"x", "", "the template is empty"},
      {"x", "a\nb %r", "the template is one line"},
      {"x", "rgb(r, g, b)", "the template holds no placeholder (%r, %hex, %oklch, ...)"},
      {"x", "%r %q", "no placeholder is named \"%q\""},
      {"x", "%oklchZ", ""},  // %oklch then the letter Z: a placeholder and text
      {"x", "%zeta %r", "no placeholder is named \"%zeta\""},
      {"x", "%r" + std::string(401, 'a'), "the template is longer than 400 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.templ);
    // The entry is judged against the other saved formats, so "tw" is refused only because others
    // already holds that name.
    EXPECT_EQ(CopyTemplateError({c.name, c.templ}, others), c.why);
  }
}

TEST(CopyTemplates, KeptInTheSettingsSectionAndReadBack) {
  const TCopyTemplates templates = {{"tw", " oklch(%oklchL %oklchC %oklchH) "}, {"list", "%r;%g;%b"}};
  // The section starts with three entries, of which the third is stale, and next to an unrelated
  // section that must come through untouched.
  TIniDocument ini("[Settings]\nShowLoupe=1\n[Copy Formats]\nCount=3\nName3=old\nTemplate3=\"%r\"\n");
  // The 3 is the number of entries stored before. Only two are written now, so the keys of the
  // third have to be blanked too, or Name3 would keep "old".
  for (const auto& [key, value] : CopyTemplateValues(templates, 3)) ini.SetValue(kCopyFormatsSection, key, value);
  const auto value = [&ini](const std::string& Key) { return ini.Value(kCopyFormatsSection, Key); };
  const TCopyTemplates back = ReadCopyTemplates(value);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].Name, "tw");
  EXPECT_EQ(back[0].Template, " oklch(%oklchL %oklchC %oklchH) ");  // blanks at the ends kept
  EXPECT_EQ(back[1].Template, "%r;%g;%b");
  EXPECT_EQ(ini.Value(kCopyFormatsSection, "Name3"), "");
  EXPECT_EQ(ini.Value("Settings", "ShowLoupe"), "1");

}

TEST(CopyTemplates, EntriesTheProgramCannotUseAreKeptNotOffered) {
  // A hand-edited file, or one of another version: every entry is kept, and written
  // back as it was, but only those the program can use are found by name.
  const std::string longTemplate = "%r" + std::string(500, 'a');
  TIniDocument ini("[Copy Formats]\nCount=5\nName1=hex\nTemplate1=%r\nName2=ok\nTemplate2=%g\n"
                   "Name3=ok\nTemplate3=%b\nName4=bad name\nTemplate4=%r\nName5=long\nTemplate5=\"" +
                   longTemplate + "\"\n");
  const auto value = [&ini](const std::string& Key) { return ini.Value(kCopyFormatsSection, Key); };
  const TCopyTemplates kept = ReadCopyTemplates(value);
  ASSERT_EQ(kept.size(), 5u);
  // The expected reasons follow the order in the file. Of two entries with the same name the first
  // stays usable and the second is marked, so the order must survive reading.
  const struct {
    std::string name, why;
  } rows[] = {
      {"hex", "\"hex\" is a built-in format"},
      {"ok", ""},
      {"ok", "another format is named \"ok\""},
      {"bad name", "a name is made of letters, digits, \"-\" and \"_\""},
      {"long", "the template is longer than 400 characters"},
  };
  for (std::size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kept[i].Name, rows[i].name);
    EXPECT_EQ(kept[i].Unusable, rows[i].why);
  }
  // The first "ok" is found, with "%g" and not the "%b" of its duplicate.
  EXPECT_EQ(FindCopyTemplate(kept, "ok")->Template, "%g");
  // An unusable entry is still in the list, but a search by name gives null for it.
  EXPECT_EQ(FindCopyTemplate(kept, "long"), nullptr);

  // Writing must not drop or shorten the unusable entries, or saving the settings would lose what
  // the user typed by hand.
  for (const auto& [key, v] : CopyTemplateValues(kept, 5)) ini.SetValue(kCopyFormatsSection, key, v);
  const TCopyTemplates again = ReadCopyTemplates(value);
  ASSERT_EQ(again.size(), 5u);
  EXPECT_EQ(again[4].Template, longTemplate);
  EXPECT_EQ(again[3].Name, "bad name");
}

}  // namespace
