// The command line: what each kind of argument list asks for, and what it prints.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// One argument list and what parsing it must give. The rows cover requests to start the window,
// pick, extract or exit, including the refusals.
struct TCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores, as GoogleTest requires.
  const char* Name;
  QStringList Arguments;  // after the program's name
  TCommandLineRequest::TAction Action;
  // 0 when the request is accepted and 2 when the arguments are refused.
  int ExitStatus;
  // An empty string means that nothing at all may be printed there.
  const char* OutputStart;  // the start of what goes to standard output
  const char* ErrorsHold;   // a text standard error holds ("" for none at all)
};

// A refused list gives caExit with status 2, no standard output and a message on standard error.
// Help and version also give caExit, but with status 0 and their text on standard output. A
// refusal outranks help, as the row with both shows.
const TCase kCases[] = {
    {"NoArguments", {}, TCommandLineRequest::caStartWindow, 0, "", ""},
    {"Help", {"--help"}, TCommandLineRequest::caExit, 0, "Usage: tintora [options]\n", ""},
    {"ShortHelp", {"-h"}, TCommandLineRequest::caExit, 0, "Usage: tintora [options]\n", ""},
    {"Version", {"--version"}, TCommandLineRequest::caExit, 0, "Tintora 1.0\n", ""},
    {"ShortVersion", {"-v"}, TCommandLineRequest::caExit, 0, "Tintora 1.0\n", ""},
    {"UnknownOption", {"--colour"}, TCommandLineRequest::caExit, 2, "", "tintora: Unknown option 'colour'."},
    {"UnknownShortOption", {"-x"}, TCommandLineRequest::caExit, 2, "", "Usage: tintora [options]\n"},
    {"UnknownBeatsHelp", {"--help", "--nonsense"}, TCommandLineRequest::caExit, 2, "", "Unknown option 'nonsense'"},
    {"StrayArgument", {"picture.png"}, TCommandLineRequest::caExit, 2, "", "unexpected argument 'picture.png'"},
    {"MissingValue", {"-platform"}, TCommandLineRequest::caExit, 2, "", "Missing value after '-platform'"},
    // The toolkit's own options are left for the application object.
    {"QtPlatform", {"-platform", "offscreen"}, TCommandLineRequest::caStartWindow, 0, "", ""},
    {"QtStyleWithEquals", {"-style=Fusion", "-reverse"}, TCommandLineRequest::caStartWindow, 0, "", ""},
    {"QtDisplay", {"--display", ":3", "-sync"}, TCommandLineRequest::caStartWindow, 0, "", ""},
    // Picking: --format and --no-copy only with --pick.
    {"Pick", {"--pick"}, TCommandLineRequest::caPick, 0, "", ""},
    {"PickFormatNoCopy", {"--pick", "--format", "%r %g %b", "--no-copy"}, TCommandLineRequest::caPick, 0, "", ""},
    {"FormatWithoutPick", {"--format", "hex"}, TCommandLineRequest::caExit, 2, "", "go with --pick"},
    {"NoCopyWithoutPick", {"--no-copy"}, TCommandLineRequest::caExit, 2, "", "go with --pick"},
    {"PickRaw", {"--pick", "--raw", "--format=p3"}, TCommandLineRequest::caPick, 0, "", ""},
    {"RawWithoutPick", {"--raw"}, TCommandLineRequest::caExit, 2, "", "--raw go with --pick"},
    {"EmptyFormat", {"--pick", "--format="}, TCommandLineRequest::caExit, 2, "", "needs a format"},
    {"FormatWithoutValue", {"--pick", "--format"}, TCommandLineRequest::caExit, 2, "", "Missing value after '--format'"},
    // A word that is neither a named form nor a template is refused before the pick.
    {"FormatTypo", {"--pick", "--format", "rbg"}, TCommandLineRequest::caExit, 2, "",
     "tintora: unknown format \"rbg\"; known: hex, HEX, rgb, hsl, oklch, lab, lch, oklab, hwb, hsl-exact, p3, or a template"},
    {"FormatNamesKeepTheirCase", {"--pick", "--format=OKLCH"}, TCommandLineRequest::caExit, 2, "", "unknown format \"OKLCH\""},
    {"FormatCssColor4", {"--pick", "--format=p3"}, TCommandLineRequest::caPick, 0, "", ""},
    {"FormatNoPlaceholder", {"--pick", "--no-copy", "--format", "100%"}, TCommandLineRequest::caExit, 2, "", "unknown format"},
    {"FormatTemplate", {"--pick", "--format", "%HEX"}, TCommandLineRequest::caPick, 0, "", ""},
    // A picture's palette: --colors and --format go with it, --no-copy and --raw do not.
    {"Extract", {"--extract", "a.png"}, TCommandLineRequest::caExtract, 0, "", ""},
    {"ExtractColorsFormat", {"--extract=a.png", "--colors", "32", "--format", "oklch"}, TCommandLineRequest::caExtract, 0, "", ""},
    {"ExtractWithoutPicture", {"--extract"}, TCommandLineRequest::caExit, 2, "", "Missing value after '--extract'"},
    {"ExtractEmptyPicture", {"--extract="}, TCommandLineRequest::caExit, 2, "", "--extract needs a picture file"},
    {"ExtractTooFewColors", {"--extract", "a.png", "--colors", "1"}, TCommandLineRequest::caExit, 2, "", "from 2 to 32, not '1'"},
    {"ExtractTooManyColors", {"--extract", "a.png", "--colors=33"}, TCommandLineRequest::caExit, 2, "", "not '33'"},
    {"ExtractColorsNoNumber", {"--extract", "a.png", "--colors", "8x"}, TCommandLineRequest::caExit, 2, "", "not '8x'"},
    {"ColorsWithoutExtract", {"--colors", "4"}, TCommandLineRequest::caExit, 2, "", "--colors goes with --extract"},
    {"ExtractAndPick", {"--extract", "a.png", "--pick"}, TCommandLineRequest::caExit, 2, "", "cannot go together"},
    {"ExtractNoCopy", {"--extract", "a.png", "--no-copy"}, TCommandLineRequest::caExit, 2, "", "--raw go with --pick"},
    {"ExtractFormatTypo", {"--extract", "a.png", "--format", "rbg"}, TCommandLineRequest::caExit, 2, "", "unknown format \"rbg\""},
};

// GoogleTest finds this through the parameter's namespace and prints the case's name in messages;
// otherwise it would fall back to dumping the structure's bytes.
void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

class CommandLineTest : public ::testing::TestWithParam<TCase> {};

TEST_P(CommandLineTest, AsksForWhatItSays) {
  const TCase& c = GetParam();
  // The parser expects the program's own path as the first element, as in argv, so it is put in
  // front of each row's arguments.
  const TCommandLineRequest r = ParseCommandLine(QStringList{"/usr/bin/tintora"} + c.Arguments);
  EXPECT_EQ(r.Action, c.Action);
  EXPECT_EQ(r.ExitStatus, c.ExitStatus);
  // Every text starts with an empty string, so an empty expectation needs its own test that
  // nothing was printed.
  if (*c.OutputStart == '\0') {
    EXPECT_TRUE(r.Output.isEmpty()) << r.Output.toStdString();
  } else {
    EXPECT_TRUE(r.Output.startsWith(QLatin1String(c.OutputStart))) << r.Output.toStdString();
  }
  // The same holds for searching: an empty string is found in any text, so silence has to be
  // tested for directly.
  if (*c.ErrorsHold == '\0') {
    EXPECT_TRUE(r.Errors.isEmpty()) << r.Errors.toStdString();
  } else {
    EXPECT_TRUE(r.Errors.contains(QLatin1String(c.ErrorsHold))) << r.Errors.toStdString();
  }
}

// The generator uses the row's name in place of a running number, so a failing case can be
// recognised and filtered by name.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The toolkit's options are accepted, as the table shows, yet stay out of the usage text.
TEST(CommandLine, HelpListsTheProgramsOptionsButNotTheToolkits) {
  const QString help = ParseCommandLine({"tintora", "--help"}).Output;
  EXPECT_TRUE(help.contains(QLatin1String("-h, --help"))) << help.toStdString();
  EXPECT_TRUE(help.contains(QLatin1String("-v, --version"))) << help.toStdString();
  EXPECT_FALSE(help.contains(QLatin1String("platform"))) << help.toStdString();
  // A sample of pieces from the text: options, the word about a cancelled pick and an example
  // template.
  for (const char* option : {"--pick", "--format <F>", "--no-copy", "cancelled", "'%cieL %cieA %cieB'"})
    EXPECT_TRUE(help.contains(QLatin1String(option))) << option << "\n" << help.toStdString();
  // An unknown option shows the same usage, on standard error.
  EXPECT_TRUE(ParseCommandLine({"tintora", "--x"}).Errors.endsWith(help));
}

TEST(CommandLine, PickTakesTheUsersOwnFormatsByName) {
  // Counts how often the parser asks for the user's formats, which are passed as a function so
  // that they are fetched only when needed.
  int asked = 0;
  const auto user = [&asked] {
    ++asked;
    return TCopyTemplates{{"tw", "oklch(%oklchL %oklchC %oklchH)"}};
  };
  const TCommandLineRequest own = ParseCommandLine({"tintora", "--pick", "--format", "tw"}, user);
  EXPECT_EQ(own.Action, TCommandLineRequest::caPick);
  // A user's name is replaced by its template during parsing, so whoever uses PickFormat needs no
  // further lookup. A built-in name such as "p3" is kept as it is.
  EXPECT_EQ(own.PickFormat, "oklch(%oklchL %oklchC %oklchH)");
  EXPECT_EQ(asked, 1);
  // Built-in names and templates never read the settings file.
  EXPECT_EQ(ParseCommandLine({"tintora", "--pick", "--format", "p3"}, user).PickFormat, "p3");
  EXPECT_EQ(ParseCommandLine({"tintora", "--pick", "--format", "%lab"}, user).PickFormat, "%lab");
  // Still one call: neither the built-in name nor the template needed the user's list.
  EXPECT_EQ(asked, 1);
  // An unknown name is looked up among the user's formats before it is refused, and the message
  // lists them after the built-in ones.
  const TCommandLineRequest typo = ParseCommandLine({"tintora", "--pick", "--format", "tww"}, user);
  EXPECT_EQ(typo.ExitStatus, 2);
  EXPECT_TRUE(typo.Errors.contains("hwb, hsl-exact, p3, tw, or a template")) << typo.Errors.toStdString();
}

// The extraction shares PickFormat with picking, including its default.
TEST(CommandLine, ExtractKeepsItsPictureCountAndFormat) {
  // The blank belongs to the file name: the list is already split into arguments and must not be
  // split again.
  const TCommandLineRequest plain = ParseCommandLine({"tintora", "--extract", "photo one.jpg"});
  EXPECT_EQ(plain.ExtractFile, QStringLiteral("photo one.jpg"));
  // The count used when --colors is absent; "hex" below is likewise the default format.
  EXPECT_EQ(plain.ExtractColors, 8);
  EXPECT_EQ(plain.PickFormat, QStringLiteral("hex"));
  // Two is the lowest count accepted, the edge opposite the row that refuses 1. Here --format is
  // written with an equals sign and --colors with a separate value, and both forms must work.
  const TCommandLineRequest custom = ParseCommandLine({"tintora", "--extract", "a.png", "--colors", "2", "--format=rgb"});
  EXPECT_EQ(custom.ExtractColors, 2);
  EXPECT_EQ(custom.PickFormat, QStringLiteral("rgb"));
  const QString help = ParseCommandLine({"tintora", "--help"}).Output;
  EXPECT_TRUE(help.contains(QLatin1String("--extract <PICTURE>"))) << help.toStdString();
  EXPECT_TRUE(help.contains(QLatin1String("--colors <N>"))) << help.toStdString();
}

TEST(CommandLine, PickKeepsItsFormatAndCopyChoice) {
  // With nothing else given, the pick is written as hex and copied, and the raw choice is off.
  const TCommandLineRequest plain = ParseCommandLine({"tintora", "--pick"});
  EXPECT_EQ(plain.PickFormat, QStringLiteral("hex"));
  EXPECT_TRUE(plain.PickCopy);
  EXPECT_FALSE(plain.PickRaw);
  EXPECT_TRUE(ParseCommandLine({"tintora", "--pick", "--raw"}).PickRaw);
  // The template's blanks, commas and parentheses have to come through unchanged after the equals
  // sign, and --no-copy must not disturb the format.
  const TCommandLineRequest custom = ParseCommandLine({"tintora", "--pick", "--no-copy", "--format=rgb(%r, %g, %b)"});
  EXPECT_EQ(custom.PickFormat, QStringLiteral("rgb(%r, %g, %b)"));
  EXPECT_FALSE(custom.PickCopy);
}

}  // namespace
