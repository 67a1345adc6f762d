// `tintora --convert IN OUT`: how the command line asks for it, and the conversion run
// in this process (the real program runs it in tests/e2e/test_convert.sh).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/CommandLine.h"
#include "app/ConvertCommand.h"
#include "core/PaletteFormats.h"

// These tests cover a conversion in two halves: ParseCommandLine turns arguments into a request
// with an action, two file names, an exit status and error text, and RunConvert carries out such a
// request and returns the status. The first test only parses and touches no files. The second
// fills in requests by hand, so it depends on the files and their extensions and not on the
// parser.
TEST(ConvertCommand, CommandLineNamesBothFilesOrIsAUsageError) {
  const TCommandLineRequest ok = ParseCommandLine({"tintora", "--convert", "in.gpl", "out dir/out.tokens.json"});
  EXPECT_EQ(ok.Action, TCommandLineRequest::caConvert);
  EXPECT_EQ(ok.ConvertInput, "in.gpl");
  EXPECT_EQ(ok.ConvertOutput, "out dir/out.tokens.json");
  EXPECT_EQ(ok.ExitStatus, 0);
  EXPECT_TRUE(ok.Errors.isEmpty());
  // The option may follow its files.
  EXPECT_EQ(ParseCommandLine({"tintora", "a.ase", "b.gpl", "--convert"}).ConvertOutput, "b.gpl");

  const struct {
    const char* name;
    QStringList arguments;
    const char* error;
  } cases[] = {
      {"no files", {"--convert"}, "--convert needs the file to read and the file to write"},
      {"one file", {"--convert", "in.gpl"}, "--convert needs the file to read and the file to write"},
      {"three files", {"--convert", "a.gpl", "b.ase", "c.aco"}, "unexpected argument 'c.aco'"},
      {"with pick", {"--convert", "a.gpl", "b.ase", "--pick"}, "--convert goes alone, without --pick or --extract"},
      {"with extract", {"--convert", "a.gpl", "b.ase", "--extract", "p.png"}, "--convert goes alone"},
      {"with a pick option", {"--convert", "a.gpl", "b.ase", "--no-copy"}, "go with --pick"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The program's name is put in front here, because the parser expects it as the first argument
    // and the rows leave it out.
    const TCommandLineRequest r = ParseCommandLine(QStringList{"tintora"} + c.arguments);
    EXPECT_EQ(r.Action, TCommandLineRequest::caExit);
    EXPECT_EQ(r.ExitStatus, kUsageExitStatus);
    // Looks for a part of the text, so a row may quote just the telling words; the usage lines
    // have to follow in the same output.
    EXPECT_TRUE(r.Errors.contains(QLatin1String(c.error))) << r.Errors.toStdString();
    EXPECT_TRUE(r.Errors.contains(QLatin1String("Usage: tintora [options]"))) << r.Errors.toStdString();
  }
  // Help is a normal answer and arrives in Output, while usage errors arrive in Errors.
  const QString help = ParseCommandLine({"tintora", "--help"}).Output;
  for (const char* text : {"--convert", ".tokens.json", ".tailwind.css", ".scss"})
    EXPECT_TRUE(help.contains(QLatin1String(text))) << text;
}

TEST(ConvertCommand, WritesTheFormatOfTheOutputsExtensionOrFailsWithStatusOne) {
  QTemporaryDir dir;
  const QString gpl = dir.filePath("in.gpl");
  {
    // The inner scope closes the file at its end, which writes the buffered text to disk before
    // the conversion reads it.
    QFile f(gpl);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("GIMP Palette\nName: Brand\n#\n30 144 255\tbrand/primary\n");
  }
  const auto convert = [](const QString& In, const QString& Out) {
    TCommandLineRequest r;
    r.Action = TCommandLineRequest::caConvert;
    r.ConvertInput = In;
    r.ConvertOutput = Out;
    return RunConvert(r);
  };
  const QString tokens = dir.filePath("out.tokens.json"), scss = dir.filePath("out.scss");
  // The two runs form a chain: the token file written by the first is the input of the second, so
  // that format is tested in both directions.
  EXPECT_EQ(convert(gpl, tokens), 0);
  EXPECT_EQ(convert(tokens, scss), 0);
  QFile written(scss);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // 30 144 255 becomes 1e 90 ff, the slash in the color's name becomes a hyphen, and the palette's
  // name survives the detour as the leading comment.
  EXPECT_EQ(written.readAll(), QByteArray("// Brand\n$brand-primary: #1e90ff;\n"));

  // Each failure leaves the output as it was.
  EXPECT_EQ(convert(gpl, dir.filePath("out.txt")), 1);
  EXPECT_EQ(convert(gpl, dir.filePath("out.act")), 1);  // read, but not written
  EXPECT_EQ(convert(dir.filePath("missing.gpl"), scss), 1);
  EXPECT_EQ(convert(scss, dir.filePath("again.gpl")), 1);  // written, but not read
  EXPECT_EQ(convert(gpl, dir.filePath("no folder/out.gpl")), 1);
  // Three files are expected: the input, the tokens and the SCSS. One more would mean that a
  // failed conversion had left a file behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}
