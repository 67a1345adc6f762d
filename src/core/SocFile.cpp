/*
 * Turns LibreOffice's XML color table into a packed palette and a palette back into such a table.
 * Reading is one callback that ReadXml runs for the elements of the text: the root settles which
 * prefixes count, and the elements below it are matched against the names built from them. A fault
 * found on the way is thrown as EConvertError with its line, so a partly filled palette never
 * reaches the caller. Writing needs no such state: it appends a fixed root, one element per color
 * and the closing tag to one string.
 */
#include "core/SocFile.h"

#include <cstdio>

#include "core/Exceptions.h"
#include "core/HTMLColors.h"
#include "core/MessageQuote.h"
#include "core/XmlReader.h"

namespace {

// Compared whole with the declared value, so a file may bind either one to a prefix of its own
// choice.
constexpr std::string_view kOfficeNamespaces[] = {"http://openoffice.org/2000/office",
                                                  "urn:oasis:names:tc:opendocument:xmlns:office:1.0"};
constexpr std::string_view kDrawNamespaces[] = {"http://openoffice.org/2000/drawing",
                                                "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"};

// The root element's declarations as LibreOffice writes them, so that a file written
// here looks like one of its own palettes.
constexpr const char* kRootStart =
    "<office:color-table xmlns:office=\"http://openoffice.org/2000/office\" "
    "xmlns:style=\"http://openoffice.org/2000/style\" xmlns:text=\"http://openoffice.org/2000/text\" "
    "xmlns:table=\"http://openoffice.org/2000/table\" xmlns:draw=\"http://openoffice.org/2000/drawing\" "
    "xmlns:fo=\"http://www.w3.org/1999/XSL/Format\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:meta=\"http://openoffice.org/2000/meta\" "
    "xmlns:number=\"http://openoffice.org/2000/datastyle\" xmlns:svg=\"http://www.w3.org/2000/svg\" "
    "xmlns:chart=\"http://openoffice.org/2000/chart\" xmlns:dr3d=\"http://openoffice.org/2000/dr3d\" "
    "xmlns:math=\"http://www.w3.org/1998/Math/MathML\" xmlns:form=\"http://openoffice.org/2000/form\" "
    "xmlns:script=\"http://openoffice.org/2000/script\">\n";

template <std::size_t N>
bool OneOf(std::string_view Value, const std::string_view (&List)[N]) {
  for (std::string_view s : List)
    if (Value == s) return true;
  return false;
}

std::string LineError(std::size_t Line, const std::string& What) {
  return "line " + std::to_string(Line) + ": " + What;
}

}  // namespace

TPackedPalette ReadSocText(std::string_view Text) {
  // Blank text is caught before the XML reader sees it, so the message can say what kind of file
  // was expected.
  if (Text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    throw EConvertError("the file is empty: a LibreOffice palette is an XML color table");
  TPackedPalette palette;
  // These defaults stand when the root declares neither namespace.
  std::string office = "office", draw = "draw";
  // Filled at the root and read by the later calls of the callback, which is why they live outside
  // it.
  std::string colorTag, nameAttr, colorAttr;
  ReadXml(Text, [&](const TXmlElement& e) {
    if (e.Depth == 0) {
      for (const TXmlAttribute& a : e.Attributes) {
        if (XmlPrefix(a.Name) != "xmlns") continue;
        // With xmlns:d bound to a drawing namespace, draw becomes "d" and the elements looked for
        // are <d:color d:name=...>. If a root binds two prefixes to one namespace, the later one
        // wins.
        if (OneOf(a.Value, kOfficeNamespaces)) office = std::string(XmlLocalName(a.Name));
        if (OneOf(a.Value, kDrawNamespaces)) draw = std::string(XmlLocalName(a.Name));
      }
      if (e.Name != office + ":color-table")
        throw EConvertError(LineError(e.Line, "no LibreOffice palette: the root element is <" + std::string(e.Name) +
                                                  ">, not <office:color-table>"));
      // The element and its color attribute share one spelling, as in <draw:color
      // draw:color="#a51d2d"/>.
      colorTag = draw + ":color";
      nameAttr = draw + ":name";
      colorAttr = draw + ":color";
      return;
    }
    // Elements with another name are passed over without an error.
    if (e.Name != colorTag) return;
    const std::string* value = e.Attribute(colorAttr);
    if (!value) throw EConvertError(LineError(e.Line, "the color element has no " + colorAttr + " attribute"));
    TColor color = 0;
    if (!ParseHexColor(*value, color))
      throw EConvertError(LineError(e.Line, "\"" + QuoteStart(*value) + "\" is no color (a color is #rrggbb)"));
    const std::string* name = e.Attribute(nameAttr);
    palette.Colors.push_back(color);
    // A color without a name still adds an empty one, so that Names[i] keeps belonging to
    // Colors[i].
    palette.Names.push_back(name ? std::string_view(*name) : std::string_view());
  });
  // After this Names is either empty or as long as Colors; code that indexes it has to check
  // which.
  if (!palette.Names.AnyNamed()) palette.Names.clear();
  return palette;
}

std::string FormatSoc(const TPalette& Palette) {
  std::string out;
  // Only an estimate: long names cost a reallocation, nothing more.
  out.reserve(1200 + Palette.Colors.size() * 64);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += kRootStart;
  // Seven characters of "#rrggbb" and the terminating zero.
  char hex[8];
  for (const TColorListEntry& e : Palette.Colors) {
    out += "  <draw:color draw:name=\"";
    AppendXmlAttributeText(out, e.Name);
    // Red sits in the lowest byte: the value 0x2D1DA5 is written as "#a51d2d". Bits above the
    // third byte are masked away.
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", e.Value & 0xFF, (e.Value >> 8) & 0xFF, (e.Value >> 16) & 0xFF);
    out += "\" draw:color=\"";
    out += hex;
    out += "\"/>\n";
  }
  out += "</office:color-table>\n";
  return out;
}
