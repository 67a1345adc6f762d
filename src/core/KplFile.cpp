/*
 * Reads a Krita palette, a ZIP archive with a mimetype entry and a colorset.xml, and writes one.
 * ReadKplData checks the archive and its type, then hands the unpacked XML to ReadXml, whose
 * callbacks drive a TColorSetReader: Start and End gather swatches in file order, and Finish,
 * called once after the last element, sorts them into grid order and fills the palette. FormatKpl
 * goes the other way, writing ungrouped sRGB entries with positions that bring them back in the
 * same order.
 */
#include "core/KplFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>

#include "core/ColorValue.h"
#include "core/Exceptions.h"
#include "core/MessageQuote.h"
#include "core/RGBCMYKUtils.h"
#include "core/UserFile.h"
#include "core/XmlReader.h"
#include "core/ZipArchive.h"

namespace {

constexpr std::string_view kMimeType = "krita/x-colorset";
// Accepted when reading; FormatKpl writes kMimeType.
constexpr std::string_view kOtherMimeType = "application/x-krita-palette";
constexpr std::size_t kMaxMimeTypeSize = 256;
constexpr int kDefaultColumns = 16;

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// Apart from blanks the whole text must be the number: "12px" fails, yet may leave 12 in Value, so
// use Value only after true. from_chars takes no plus sign, hence its removal.
bool ParseInt(std::string_view Text, long long& Value) {
  Text = Trim(Text);
  if (!Text.empty() && Text.front() == '+') Text.remove_prefix(1);
  const auto r = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  return !Text.empty() && r.ec == std::errc() && r.ptr == Text.data() + Text.size();
}

// One swatch as read, before the grid order is known.
struct TSwatch {
  std::size_t Group;  // 0 for the ungrouped colors, then groups in file order
  bool Placed;        // has a Position
  long long Row, Column;
  std::size_t Index;  // in file order
  TColor Color;
};

// Between callbacks group_ is the open group's number or 0, and inEntry_ marks an open
// ColorSetEntry, whose parts collect in swatch_ and entryName_ until its End. The palette is held
// by reference and must outlive the reader.
class TColorSetReader {
 public:
  explicit TColorSetReader(TPackedPalette& Palette) : palette_(Palette) {}

  void Start(const TXmlElement& e) {
    if (e.Depth == 0) {
      if (!SameLetters(e.Name, "ColorSet"))
        throw EConvertError("colorset.xml, line " + std::to_string(e.Line) + ": the root element is <" +
                            std::string(e.Name) + ">, not <ColorSet>");
      if (const std::string* name = e.Attribute("name")) palette_.Title = *name;
      long long columns = 0;
      // A missing, malformed or out-of-range count is ignored and leaves Columns as it was.
      if (const std::string* c = e.Attribute("columns"); c && ParseInt(*c, columns) && columns >= 0 && columns <= 256)
        palette_.Columns = static_cast<int>(columns);
      return;
    }
    if (inEntry_) {
      // Only direct children of the entry count; what they contain is skipped.
      if (e.Depth != entryDepth_ + 1) return;
      if (e.Name == "Position") {
        long long row = 0, column = 0;
        const std::string* r = e.Attribute("row");
        const std::string* c = e.Attribute("column");
        if (r && c && ParseInt(*r, row) && ParseInt(*c, column)) {
          swatch_.Placed = true;
          swatch_.Row = row;
          swatch_.Column = column;
        }
      } else if (!hasColor_) {
        // The first child that is not Position is taken as the color, so an unknown model fails in
        // EntryColor instead of being passed over; later ones are ignored.
        swatch_.Color = EntryColor(e);
        hasColor_ = true;
      }
      return;
    }
    if (e.Name == "Group" && e.Depth == 1) {
      group_ = ++groups_;
      return;
    }
    // Entries stand directly under the root or inside a Group; those in other elements are
    // skipped.
    if (e.Name == "ColorSetEntry" && (e.Depth == 1 || (e.Depth == 2 && group_ != 0))) {
      inEntry_ = true;
      entryDepth_ = e.Depth;
      entryLine_ = e.Line;
      hasColor_ = false;
      const std::string* name = e.Attribute("name");
      entryName_ = name ? *name : std::string();
      // Entries do not nest, so the current size is the index that this swatch and its name get
      // when End pushes both.
      swatch_ = TSwatch{e.Depth == 1 ? 0 : group_, false, 0, 0, swatches_.size(), 0};
    }
  }

  void End(std::string_view Name, int Depth) {
    if (inEntry_ && Depth == entryDepth_) {
      if (!hasColor_) Fail(entryLine_, "has no color");
      swatches_.push_back(swatch_);
      names_.push_back(entryName_);
      inEntry_ = false;
    } else if (Depth == 1 && Name == "Group") {
      group_ = 0;
    }
  }

  void Finish() {
    // The order is group, then placed before unplaced, then row and column: positions (1,0), none
    // and (0,5) come out as (0,5), (1,0), none. Unplaced swatches compare as equal, and the stable
    // sort leaves them, like those sharing a cell, in file order.
    std::stable_sort(swatches_.begin(), swatches_.end(), [](const TSwatch& a, const TSwatch& b) {
      if (a.Group != b.Group) return a.Group < b.Group;
      if (a.Placed != b.Placed) return a.Placed;
      if (!a.Placed) return false;
      return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    });
    palette_.Colors.reserve(swatches_.size());
    palette_.Names.reserve(swatches_.size(), names_.Bytes());
    for (const TSwatch& s : swatches_) {
      palette_.Colors.push_back(s.Color);
      // names_ is still in file order, so Index finds the swatch's name.
      palette_.Names.push_back(names_[s.Index]);
    }
    // With no name at all the list is emptied, so Names holds either one entry per color or none.
    if (!palette_.Names.AnyNamed()) palette_.Names.clear();
  }

 private:
  TPackedPalette& palette_;
  std::vector<TSwatch> swatches_;
  TPaletteNames names_;
  std::size_t groups_ = 0, group_ = 0;
  bool inEntry_ = false, hasColor_ = false;
  int entryDepth_ = 0;
  std::size_t entryLine_ = 0;
  std::string entryName_;
  TSwatch swatch_{};

  [[noreturn]] void Fail(std::size_t Line, const std::string& What) const {
    // The open entry is not yet in swatches_, so the size plus one is its number, counted from 1
    // in file order.
    throw EConvertError("colorset.xml, line " + std::to_string(Line) + ": the color " +
                        std::to_string(swatches_.size() + 1) + " (\"" + QuoteStart(entryName_) + "\") " + What);
  }

  double Number(const TXmlElement& e, const char* Attribute) const {
    const std::string* text = e.Attribute(Attribute);
    if (!text) Fail(e.Line, "has no " + std::string(Attribute) + " value in <" + std::string(e.Name) + ">");
    const std::string_view t = Trim(*text);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars also accepts "inf" and "nan", which isfinite turns away; a partly read value such
    // as "0.5x" is refused too.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
      Fail(e.Line, "has \"" + QuoteStart(*text) + "\" as its " + Attribute + " value, which is no number");
    return v;
  }

  // The profile's name decides: "g10" in it means linear channels, while the
  // "sRGB-elle-V2-srgbtrc.icc" that FormatKpl writes, or no name, means ordinary sRGB.
  bool Linear(const TXmlElement& e) const {
    const std::string* space = e.Attribute("space");
    return space && space->find("g10") != std::string::npos;
  }

  TColor Make(const TXmlElement& e, TValueSpace Space, double a, double b, double c) const {
    TColorValue v;
    if (!MakeColorValue(Space, a, b, c, v)) Fail(e.Line, "has channels no color conversion carries");
    return v.Color;
  }

  TColor EntryColor(const TXmlElement& e) const {
    const std::string_view model = e.Name;
    if (model == "RGB" || model == "sRGB") {
      const TValueSpace space = model == "RGB" && Linear(e) ? TValueSpace::SrgbLinear : TValueSpace::Srgb;
      return Make(e, space, Number(e, "r"), Number(e, "g"), Number(e, "b"));
    }
    if (SameLetters(model, "Lab")) return Make(e, TValueSpace::Lab, Number(e, "L"), Number(e, "a"), Number(e, "b"));
    if (SameLetters(model, "XYZ")) return Make(e, TValueSpace::XyzD50, Number(e, "x"), Number(e, "y"), Number(e, "z"));
    if (SameLetters(model, "Gray")) {
      const double g = Number(e, "g");
      return Make(e, Linear(e) ? TValueSpace::SrgbLinear : TValueSpace::Srgb, g, g, g);
    }
    if (SameLetters(model, "CMYK")) {
      auto ink = [&](const char* name) {
        // Clamping comes before scaling, so 1.2 gives 255 and not 306; 0.5 gives 127.5, rounded to
        // 128.
        return static_cast<int>(std::lround(std::clamp(Number(e, name), 0.0, 1.0) * 255));
      };
      const int c = ink("c"), m = ink("m"), y = ink("y"), k = ink("k");
      return CMYKInksToColor(c, m, y, k);
    }
    Fail(e.Line, "is in the color model <" + QuoteStart(model) +
                     ">, which this program does not read (RGB, sRGB, Lab, Gray, XYZ and CMYK are read)");
  }
};

// "0.5019607843": a byte as Krita's 0..1 channel, with digits enough to come back.
void AppendChannel(std::string& Out, const char* Name, int Byte) {
  // Room enough for the one-letter names in use: byte 1, among the longest, gives
  // r="0.003921568627", 19 characters with the leading space.
  char text[32];
  const int n = std::snprintf(text, sizeof text, " %s=\"%.10g\"", Name, Byte / 255.0);
  Out.append(text, static_cast<std::size_t>(n));
}

}  // namespace

TPackedPalette ReadKplData(const void* Data, std::size_t Size) {
  if (Size == 0) throw EConvertError("the file is empty");
  if (!IsZipStart(Data, Size)) throw EConvertError("no Krita palette: the file is no ZIP archive");
  const TZipReader zip(Data, Size);
  const TZipEntry* mime = zip.Find("mimetype");
  if (!mime) throw EConvertError("no Krita palette: the archive has no mimetype entry");
  const std::string type = zip.Extract(*mime, kMaxMimeTypeSize);
  if (Trim(type) != kMimeType && Trim(type) != kOtherMimeType)
    throw EConvertError("no Krita palette: the archive's mimetype is \"" + QuoteStart(type) + "\", not \"" +
                        std::string(kMimeType) + "\"");
  const TZipEntry* set = zip.Find("colorset.xml");
  if (!set) throw EConvertError("the Krita palette has no colorset.xml");
  const std::string xml = zip.Extract(*set, static_cast<std::size_t>(kMaxUserFileSize));
  TPackedPalette palette;
  TColorSetReader reader(palette);
  try {
    ReadXml(
        xml, [&](const TXmlElement& e) { reader.Start(e); },
        [&](std::string_view Name, int Depth) { reader.End(Name, Depth); });
  } catch (const EConvertError& e) {
    const std::string what = e.what();
    // Messages from TColorSetReader already name colorset.xml and go on unchanged; those without
    // it, such as ReadXml's own, get the prefix here, so it appears once.
    if (what.rfind("colorset.xml", 0) == 0) throw;
    throw EConvertError("colorset.xml, " + what);
  }
  reader.Finish();
  return palette;
}

std::string FormatKpl(const TPalette& Palette) {
  // A count outside 1 to 256 falls back to 16, which also keeps the divisor below positive.
  const int columns = Palette.Columns > 0 && Palette.Columns <= 256 ? Palette.Columns : kDefaultColumns;
  const std::size_t count = Palette.Colors.size();
  // Rounds up: 17 colors in 16 columns give (17 + 15) / 16 = 2 rows, and no colors give 0.
  const std::size_t rows = (count + columns - 1) / columns;
  std::string xml;
  xml.reserve(256 + count * 200);
  xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ColorSet version=\"2.0\" name=\"";
  AppendXmlAttributeText(xml, Palette.Title);
  xml += "\" comment=\"\" columns=\"" + std::to_string(columns) + "\" rows=\"" + std::to_string(rows) +
         "\" readonly=\"false\">\n";
  for (std::size_t i = 0; i < count; ++i) {
    const TColorListEntry& e = Palette.Colors[i];
    xml += " <ColorSetEntry name=\"";
    AppendXmlAttributeText(xml, e.Name);
    xml += "\" id=\"\" spot=\"false\" bitdepth=\"U8\">\n  <RGB space=\"sRGB-elle-V2-srgbtrc.icc\"";
    // Value holds red in its lowest byte, then green and blue: 0x0000FF is pure red.
    AppendChannel(xml, "r", e.Value & 0xFF);
    AppendChannel(xml, "g", (e.Value >> 8) & 0xFF);
    AppendChannel(xml, "b", (e.Value >> 16) & 0xFF);
    // With 16 columns, index 20 lands in row 1, column 4; Finish sorts by these numbers when the
    // file is read back.
    xml += "/>\n  <Position row=\"" + std::to_string(i / columns) + "\" column=\"" + std::to_string(i % columns) +
           "\"/>\n </ColorSetEntry>\n";
  }
  xml += "</ColorSet>\n";
  // The archive is small, but the reader unpacks the color set only up to the palette
  // ceiling: a palette that would not read back is not written.
  if (xml.size() > static_cast<std::size_t>(kMaxUserFileSize))
    throw EConvertError("too many colors for a Krita palette: its colorset.xml would take " + ByteSizeText(static_cast<std::int64_t>(xml.size())) +
                        ", above the " + ByteSizeText(kMaxUserFileSize) + " a palette may have");
  const std::string profiles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profiles/>\n";
  // The mimetype is listed first, as ZIP-based document formats do so that the type shows near the
  // start of the file.
  return WriteZip({{"mimetype", kMimeType, false}, {"colorset.xml", xml, true}, {"profiles.xml", profiles, true}});
}
