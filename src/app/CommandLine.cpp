/*
 * Turns the arguments into one TCommandLineRequest, which the caller then acts on; nothing is
 * printed while parsing. ParseCommandLine declares the options, lets QCommandLineParser split the
 * list, and walks one if/else chain in which the first matching branch decides the outcome. Help,
 * version and most refusals come early, so the branches at the end can rely on a consistent set of
 * options. CommandLineArguments prepares its input from argv, and FinishCommandLine prints the
 * texts of a request that only ends the program.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <optional>

#include "app/ProgramIdentity.h"
#include "core/PickText.h"

namespace {

// Options QGuiApplication and QApplication read themselves; true when one takes a value.
struct TQtOption {
  // Without dashes: the parser accepts both "-platform" and "--platform" for it.
  const char* Name;
  // Must be right for each entry: with false for "platform", the "xcb" of "-platform xcb" would be
  // left over as a positional argument and be refused.
  bool TakesValue;
};
// The names are listed only so that the parser does not reject them as unknown; their values are
// not read here. A name may not repeat one of the program's own options, since the parser refuses
// a second option of the same name.
constexpr TQtOption kQtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},  {"reverse", false},
    {"session", true},    {"display", true},            {"geometry", true},      {"name", true},
    {"title", true},      {"visual", true},             {"ncols", true},         {"cmap", false},
    {"dograb", false},    {"nograb", false},            {"sync", false},         {"style", true},
    {"stylesheet", true}, {"widgetcount", false},       {"qmljsdebugger", true},
};

// Usage line, summary and the options. QCommandLineParser's own help names the
// executable only when an application object exists, and there is none yet.
QString HelpText(const QString& executable, const QCommandLineParser& parser) {
  QString options = parser.helpText();
  // Without a line break indexOf gives -1, so zero characters are removed and the text stays
  // whole.
  options.remove(0, options.indexOf(QLatin1Char('\n')) + 1);  // its usage line
  // The options are appended after arg() has run, so the percent signs in their texts, such as
  // '%r', are not searched for place markers.
  return QStringLiteral("Usage: %1 [options]\n").arg(executable) + options;
}

// --colors' value: a whole number in the extraction's range, else nothing.
std::optional<int> ColorCountOf(const QString& Text) {
  // toInt leaves ok false for an empty text, for "8.5" and for a number too large for an int. With
  // the range 2 to 32, " 8 " gives 8, while "1" and "33" give nothing.
  bool ok = false;
  const int n = Text.trimmed().toInt(&ok);
  if (!ok || n < kMinExtractColors || n > kMaxExtractColors) return std::nullopt;
  return n;
}

}  // namespace

// The order of the branches is part of the behavior: it decides which message a command line with
// several mistakes gets, and later branches depend on what earlier ones have ruled out. A new
// check belongs before the branch that would otherwise accept the combination.
TCommandLineRequest ParseCommandLine(const QStringList& Arguments, const std::function<TCopyTemplates()>& UserFormats) {
  QCommandLineParser parser;
  // Qt's options are single words after one dash ("-platform xcb").
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(ProgramTitle() + QStringLiteral(
      ": choose, convert and keep colors.\n"
      "Without options it opens its window. The manual page, tintora(1), says where it\n"
      "keeps its settings and its color repository."));
  // Help and version are ordinary options: parse() just records them, and the branches below make
  // the text, so nothing exits from inside the parser.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the program's name and version and exit."));
  const QCommandLineOption pick(
      QStringLiteral("pick"),
      QStringLiteral("Pick one color from the screen and print it; also put it on the clipboard, where it "
                     "stays after the program ends. Exit status: 0 when a color was taken, 1 when the "
                     "pick was cancelled, 2 when the screen cannot be read."));
  // The value name "F" is what makes the option take a value. "--format" as the last argument is
  // then a parse error, while "--format=" parses with an empty value and is caught by a branch of
  // its own.
  const QCommandLineOption format(
      QStringLiteral("format"),
      QStringLiteral("With --pick or --extract: how colors are written. hex (#1e90ff, the default), HEX (#1E90FF), "
                     "rgb (rgb(30, 144, 255)), hsl (hsl(210, 100%, 56%)), hsl-exact (hsl(209.6 100% 55.8824%)), "
                     "oklch, lab, lch, oklab, hwb, "
                     "p3 (color(display-p3 r g b)), the name of one of your copy formats, or a template "
                     "with the tooltips' placeholders, such as 'rgb(%r, %g, %b)' or '%cieL %cieA %cieB'."),
      QStringLiteral("F"));
  const QCommandLineOption noCopy(QStringLiteral("no-copy"),
                                  QStringLiteral("With --pick: only print the color; leave the clipboard alone."));
  // The help lists the options in the order in which they are added.
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(pick);
  parser.addOption(format);
  const QCommandLineOption raw(
      QStringLiteral("raw"),
      QStringLiteral("With --pick: the pixel's own values, as the screen holds them, instead of the color the "
                     "display shows for them through its color profile."));
  parser.addOption(noCopy);
  parser.addOption(raw);
  const QCommandLineOption extract(
      QStringLiteral("extract"),
      QStringLiteral("Print the dominant colors of a picture (PNG, GIF, JPEG, BMP, ICO, WMF, EMF), one a "
                     "line, the largest part of the picture first. Fully transparent pixels do not count. "
                     "Exit status: 0 when colors were printed, 1 when the picture cannot be read."),
      QStringLiteral("PICTURE"));
  const QCommandLineOption colors(
      QStringLiteral("colors"),
      QStringLiteral("With --extract: how many colors, 2 to 32 (8 if not given). A picture with fewer "
                     "colors gives fewer."),
      QStringLiteral("N"));
  parser.addOption(extract);
  parser.addOption(colors);
  // No value name here: to the parser --convert is a plain flag, and IN and OUT arrive as
  // positional arguments, wherever they stand on the line.
  const QCommandLineOption convert(
      QStringLiteral("convert"),
      QStringLiteral("Usage: --convert IN OUT. Convert the palette file IN into OUT, in the format OUT's "
                     "extension names, and exit; no window opens. Reads .cls, .gpl, .ase, .aco, .act, .pal "
                     "and .tokens.json (or .tokens, design tokens); writes .cls, .gpl, .ase, .aco, .css, "
                     ".tokens.json, .tailwind.css (a Tailwind theme) and .scss. Exit status: 0 when OUT was "
                     "written, 1 when IN cannot be read or OUT cannot be written."));
  parser.addOption(convert);
  for (const TQtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.Name));
    if (qt.TakesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  // The settings file is read only for a format that is no built-in name, and once.
  std::optional<TCopyTemplates> userFormats;
  // The first call fills userFormats and later ones return the same object, so checking a format
  // and then looking up its template see the same set. Without a UserFormats function the set is
  // empty.
  const auto user = [&]() -> const TCopyTemplates& {
    if (!userFormats) userFormats = UserFormats ? UserFormats() : TCopyTemplates();
    return *userFormats;
  };
  // An empty result means the format is accepted. Built-in names and templates are tested first,
  // so that user() is not called for them.
  const auto formatError = [&](const QString& Format) {
    const std::string f = Format.toStdString();
    return IsNamedPickFormat(f) || IsPickTemplate(f) ? std::string() : PickFormatError(f, user());
  };
  // Only the file name is kept: "/usr/bin/tintora" gives "tintora".
  const QString executable =
      Arguments.isEmpty() ? QStringLiteral("tintora") : QFileInfo(Arguments.first()).fileName();
  TCommandLineRequest request;
  // parse() expects the program's name as the first entry, so an empty list is replaced by one
  // holding just that name. It returns false for an unknown option or a missing value, and does
  // not end the program.
  if (!parser.parse(Arguments.isEmpty() ? QStringList{executable} : Arguments)) {
    request.Action = TCommandLineRequest::caExit;
    request.ExitStatus = kUsageExitStatus;
    request.Errors = executable + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') +
                     HelpText(executable, parser);
    return request;
  }
  // Help wins over whatever else parsed, even a combination refused below. ExitStatus stays 0 and
  // the text goes to standard output.
  if (parser.isSet(help)) {
    request.Action = TCommandLineRequest::caExit;
    request.Output = HelpText(executable, parser);
  } else if (parser.isSet(version)) {
    request.Action = TCommandLineRequest::caExit;
    request.Output = ProgramTitle() + QLatin1Char('\n');
  } else if (parser.isSet(pick) && parser.isSet(extract)) {
    request.Action = TCommandLineRequest::caExit;
    request.ExitStatus = kUsageExitStatus;
    request.Errors = executable + QStringLiteral(": --pick and --extract cannot go together.\n") +
                     HelpText(executable, parser);
  } else if (!parser.isSet(extract) && parser.isSet(colors)) {
    // Tested before the number itself, so "--colors x" alone is told about --extract and not about
    // its value.
    request.Action = TCommandLineRequest::caExit;
    request.ExitStatus = kUsageExitStatus;
    request.Errors = executable + QStringLiteral(": --colors goes with --extract.\n") + HelpText(executable, parser);
  } else if (parser.isSet(extract) && (parser.isSet(noCopy) || parser.isSet(raw))) {
    request.Action = TCommandLineRequest::caExit;
    request.ExitStatus = kUsageExitStatus;
    request.Errors = executable + QStringLiteral(": --no-copy and --raw go with --pick.\n") +
                     HelpText(executable, parser);
  } else if (parser.isSet(extract) && parser.value(extract).isEmpty()) {
    request.Action = TCommandLineRequest::caExit;
    request.ExitStatus = kUsageExitStatus;
    request.Errors = executable + QStringLiteral(": --extract needs a picture file.\n") + HelpText(executable, parser);
  } else if (parser.isSet(colors) && !ColorCountOf(parser.value(colors))) {
    request.Action = TCommandLineRequest::caExit;
    request.ExitStatus = kUsageExitStatus;
    // The user's text is put in last; a "%2" inside it is therefore printed as it is and not
    // replaced.
    request.Errors = executable + QStringLiteral(": --colors takes a number from %1 to %2, not '%3'.\n")
                                      .arg(kMinExtractColors).arg(kMaxExtractColors).arg(parser.value(colors));
  } else if (!parser.isSet(pick) && !parser.isSet(extract) &&
             (parser.isSet(format) || parser.isSet(noCopy) || parser.isSet(raw))) {
    // Also reached with --convert: "--convert a.gpl b.css --format hex" ends here.
    request.Action = TCommandLineRequest::caExit;
    request.ExitStatus = kUsageExitStatus;
    request.Errors = executable + QStringLiteral(": --format goes with --pick or --extract; --no-copy and --raw go with --pick.\n") +
                     HelpText(executable, parser);
  } else if (parser.isSet(format) && parser.value(format).isEmpty()) {
    request.Action = TCommandLineRequest::caExit;
    request.ExitStatus = kUsageExitStatus;
    request.Errors = executable + QStringLiteral(": --format needs a format or a template.\n") +
                     HelpText(executable, parser);
  } else if ((parser.isSet(pick) || parser.isSet(extract)) && parser.isSet(format) &&
             !formatError(parser.value(format)).empty()) {
    request.Action = TCommandLineRequest::caExit;
    request.ExitStatus = kUsageExitStatus;
    request.Errors = executable + QStringLiteral(": ") +
                     QString::fromStdString(formatError(parser.value(format))) +
                     QLatin1Char('\n');
  } else if (parser.isSet(convert)) {
    const QStringList files = parser.positionalArguments();
    request.Action = TCommandLineRequest::caExit;
    // Counts as a usage error until the file names have been checked; the branch that accepts them
    // starts over.
    request.ExitStatus = kUsageExitStatus;
    if (parser.isSet(pick) || parser.isSet(extract))
      request.Errors = executable + QStringLiteral(": --convert goes alone, without --pick or --extract.\n");
    else if (files.size() < 2)
      request.Errors = executable + QStringLiteral(": --convert needs the file to read and the file to write.\n");
    else if (files.size() > 2)
      request.Errors = executable + QStringLiteral(": unexpected argument '") + files[2] + QStringLiteral("'.\n");
    if (!request.Errors.isEmpty()) {
      request.Errors += HelpText(executable, parser);
    } else {
      // A fresh request drops the caExit action and the usage status set above, which would
      // otherwise travel along with a valid conversion.
      request = TCommandLineRequest();
      request.Action = TCommandLineRequest::caConvert;
      request.ConvertInput = files[0];
      request.ConvertOutput = files[1];
    }
  } else if (!parser.positionalArguments().isEmpty()) {
    // Only --convert takes loose arguments, so "--pick red" is refused for its "red".
    request.Action = TCommandLineRequest::caExit;
    request.ExitStatus = kUsageExitStatus;
    request.Errors = executable + QStringLiteral(": unexpected argument '") +
                     parser.positionalArguments().first() + QStringLiteral("'.\n") +
                     HelpText(executable, parser);
  } else if (parser.isSet(pick) || parser.isSet(extract)) {
    request.Action = parser.isSet(pick) ? TCommandLineRequest::caPick : TCommandLineRequest::caExtract;
    if (parser.isSet(extract)) {
      request.ExtractFile = parser.value(extract);
      // ColorCountOf has a value here, since a bad number was refused above. Without --colors the
      // default count of the request stays.
      if (parser.isSet(colors)) request.ExtractColors = *ColorCountOf(parser.value(colors));
    }
    if (parser.isSet(format)) {
      request.PickFormat = parser.value(format);
      const std::string name = request.PickFormat.toStdString();
      // A built-in name or a template is kept as typed, so a user's format with a built-in name
      // does not replace it. Otherwise the name gives way to the template it stands for, and
      // whoever reads PickFormat need not know the user's formats.
      if (!IsNamedPickFormat(name) && !IsPickTemplate(name))
        if (const TCopyTemplate* own = FindCopyTemplate(user(), name))
          request.PickFormat = QString::fromStdString(own->Template);
    }
    // With --extract both keep their defaults, because --no-copy and --raw were refused for it.
    request.PickCopy = !parser.isSet(noCopy);
    request.PickRaw = parser.isSet(raw);
  }
  // When no branch applied, this is still the default request, which opens the window.
  return request;
}

// With argc 0 the list is empty, which ParseCommandLine accepts.
QStringList CommandLineArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// fputs adds no line break, so the texts carry their own; an empty one prints nothing.
int FinishCommandLine(const TCommandLineRequest& Request) {
  std::fputs(Request.Output.toLocal8Bit().constData(), stdout);
  std::fputs(Request.Errors.toLocal8Bit().constData(), stderr);
  return Request.ExitStatus;
}
