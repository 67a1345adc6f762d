/*
 * Converts palettes to and from design tokens JSON. Writing splits each color name at "/" into
 * nested groups, builds a tree of TTokenNode in one vector and prints it recursively. Reading goes
 * the other way: Collect flattens the parsed JSON into a token list with an index by alias path,
 * then each token's aliases are followed to a value, and those of type "color" join the palette.
 * Tree nodes refer to each other by index because the vector grows while it is built. Input that
 * cannot be read as tokens ends in EConvertError.
 */
#include "core/DesignTokens.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/ColorText.h"
#include "core/ColorValue.h"
#include "core/Exceptions.h"
#include "core/JsonReader.h"
#include "core/MessageQuote.h"
#include "core/UnicodeText.h"

// Braces and dots build alias references such as "{group.token}", and a leading "$" marks the
// format's own members, so none of these may stay in a name: " $a.b " becomes "_a_b". The result
// can be empty, which the caller has to handle.
std::string DesignTokenName(std::string_view Name) {
  const std::string text = ValidUtf8(Name);
  std::size_t first = 0, last = text.size();
  while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
  while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) --last;
  std::string out = text.substr(first, last - first);
  for (char& c : out)
    if (c == '{' || c == '}' || c == '.') c = '_';
  if (!out.empty() && out[0] == '$') out[0] = '_';
  return out;
}

namespace {

// The longest chain of aliases followed for one token; a file with fewer tokens has that smaller
// number as its limit.
constexpr std::size_t kMaxAliasChain = 256;

// ---- writing ----

struct TTokenNode {
  // The name as written to the file, with any "-2" already added.
  std::string Name;
  bool Group = false;
  // Printed for tokens alone; a token turned into a group hands its color to a "$root" child.
  TColor Color = 0;
  // Indexes into the node vector, in the order they are written.
  std::vector<std::size_t> Children;
  std::unordered_set<std::string> Taken;                   // the names of the children
  // The name asked for can differ from the one given. If a second "red" already took "red-2", the
  // group of "red-2/x" is written as "red-2-2", and a later "red-2/y" still finds it under
  // "red-2".
  std::unordered_map<std::string, std::size_t> GroupsAsked;  // a group's name as asked -> its child
  std::unordered_map<std::string, std::size_t> TokensAsked;  // a token that has its name as asked -> its child
};

void AppendJsonString(std::string& Out, std::string_view Text) {
  Out += '"';
  for (char ch : Text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      Out += '\\';
      Out += ch;
    } else if (c < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", c);
      Out += esc;
    } else {
      Out += ch;
    }
  }
  Out += '"';
}

// A channel byte as a fraction of 1, six decimals at most: enough to give the byte back.
void AppendChannel(std::string& Out, unsigned Byte) {
  char digits[32];
  // std::to_chars ignores the locale, so the decimal separator stays a point, as JSON needs. 128
  // gives "0.501961", 51 gives "0.200000" cut to "0.2", and 255 ends as "1".
  const auto r = std::to_chars(digits, digits + sizeof digits, Byte / 255.0, std::chars_format::fixed, 6);
  std::string_view text(digits, static_cast<std::size_t>(r.ptr - digits));
  while (text.back() == '0') text.remove_suffix(1);
  if (text.back() == '.') text.remove_suffix(1);
  Out += text;
}

// Finds a free name without reserving it; the caller has to add it to Taken, or the next child
// could get the same one.
std::string UniqueChild(const TTokenNode& Parent, const std::string& Base) {
  std::string name = Base;
  for (int n = 2; Parent.Taken.count(name); ++n) name = Base + "-" + std::to_string(n);
  return name;
}

// Writes one member without a comma or line break after it, since the caller knows whether another
// follows. The recursion goes as deep as the groups are nested.
void WriteNode(std::string& Out, const std::vector<TTokenNode>& Nodes, std::size_t Index, int Indent) {
  const TTokenNode& node = Nodes[Index];
  const std::string pad(static_cast<std::size_t>(Indent) * 2, ' ');
  Out += pad;
  AppendJsonString(Out, node.Name);
  if (node.Group) {
    Out += ": {\n";
    for (std::size_t i = 0; i < node.Children.size(); ++i) {
      WriteNode(Out, Nodes, node.Children[i], Indent + 1);
      Out += i + 1 < node.Children.size() ? ",\n" : "\n";
    }
    Out += pad + "}";
    return;
  }
  // Red is the low byte of the color, blue the third.
  const unsigned r = node.Color & 0xFF, g = (node.Color >> 8) & 0xFF, b = (node.Color >> 16) & 0xFF;
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", r, g, b);
  Out += ": {\n" + pad + "  \"$type\": \"color\",\n" + pad + "  \"$value\": {\"colorSpace\": \"srgb\", \"components\": [";
  AppendChannel(Out, r);
  Out += ", ";
  AppendChannel(Out, g);
  Out += ", ";
  AppendChannel(Out, b);
  Out += "], \"alpha\": 1, \"hex\": \"";
  Out += hex;
  Out += "\"}\n" + pad + "}";
}

// ---- reading ----

struct TTokenRef {
  std::string Path;         // names joined with "/", as the palette names it
  std::string Type;         // its own $type or its group's, empty when none says
  // Points into the parsed JSON, which has to outlive the token set.
  const TJsonValue* Value;  // its $value
};

struct TTokenSet {
  std::vector<TTokenRef> Tokens;
  std::unordered_map<std::string, std::size_t> ByAlias;  // "group.token" -> index
};

void Collect(const TJsonValue& Group, const std::string& Path, const std::string& Alias, const std::string& Type,
             TTokenSet& Set) {
  // A group's own $type replaces the inherited one for all below it, unless a nearer group or the
  // token itself names another.
  std::string type = Type;
  if (const TJsonValue* t = Group.Find("$type"); t && t->IsString()) type = t->Text;
  for (const auto& [name, member] : Group.Members) {
    // Plain members such as a description text are no objects and drop out here.
    if (!member.IsObject()) continue;
    // A group's own token ("$root") is named as the group; elsewhere "$" starts the
    // format's own members, no tokens.
    const bool root = name == "$root" && !Path.empty();
    if ((!name.empty() && name[0] == '$' && !root) || (root && !member.Find("$value"))) continue;
    // The palette name of a "$root" token is its group's path, "brand", while its alias keeps the
    // member's name, "brand.$root".
    const std::string path = root ? Path : Path.empty() ? name : Path + "/" + name;
    const std::string alias = Alias.empty() ? name : Alias + "." + name;
    if (const TJsonValue* value = member.Find("$value")) {
      const TJsonValue* own = member.Find("$type");
      // The index is taken before the token is appended, so it is the token's own. Should two
      // tokens share an alias path, the later one answers to it.
      Set.ByAlias[alias] = Set.Tokens.size();
      Set.Tokens.push_back({path, own && own->IsString() ? own->Text : type, value});
    } else {
      // The nesting is bounded by the JSON reader's depth ceiling.
      Collect(member, path, alias, type, Set);
    }
  }
}

bool IsAlias(const TJsonValue& V) {
  // The size test comes first because front() and back() need a text that is not empty. "{}"
  // passes and then refers to an empty path.
  return V.IsString() && V.Text.size() >= 2 && V.Text.front() == '{' && V.Text.back() == '}';
}

// A piece of the file in a message: quoted, and cut where it is long.
std::string Quoted(std::string_view Text) { return "\"" + QuoteStart(Text) + "\""; }

std::string TokenError(const std::string& Path, const std::string& What) {
  return "the token " + Quoted(Path) + " " + What;
}

// Scale is the factor for the second and third components; the first, a hue in hsl and hwb, is
// taken as it stands. Space and Scale keep their values when the name is unknown.
bool SpaceOfName(const std::string& Name, TValueSpace& Space, double& Scale) {
  static const std::pair<const char*, TValueSpace> kSpaces[] = {
      {"srgb", TValueSpace::Srgb},          {"srgb-linear", TValueSpace::SrgbLinear},
      {"hsl", TValueSpace::Hsl},            {"hwb", TValueSpace::Hwb},
      {"lab", TValueSpace::Lab},            {"lch", TValueSpace::Lch},
      {"oklab", TValueSpace::OkLab},        {"oklch", TValueSpace::OkLch},
      {"display-p3", TValueSpace::DisplayP3}, {"a98-rgb", TValueSpace::A98Rgb},
      {"prophoto-rgb", TValueSpace::ProPhotoRgb}, {"rec2020", TValueSpace::Rec2020},
      {"xyz-d65", TValueSpace::XyzD65},     {"xyz-d50", TValueSpace::XyzD50},
      {"xyz", TValueSpace::XyzD65},
  };
  for (const auto& [name, space] : kSpaces)
    if (Name == name) {
      Space = space;
      // The format gives the second and third channels of hsl and hwb in percent.
      Scale = space == TValueSpace::Hsl || space == TValueSpace::Hwb ? 0.01 : 1.0;
      return true;
    }
  return false;
}

bool HexColor(const TJsonValue* Hex, TColor& Color) {
  // Takes exactly "#" and six more characters, so a short form such as "#abc" is refused before
  // the parser sees it.
  if (!Hex || !Hex->IsString() || Hex->Text.size() != 7 || Hex->Text[0] != '#') return false;
  const TColorText parsed = ParseColorText(Hex->Text);
  if (!parsed.Ok) return false;
  Color = parsed.Color;
  return true;
}

// The sRGB color of a color token's value; Why says what is wrong when there is none.
bool ColorOfValue(const TJsonValue& Value, TColor& Color, std::string& Why) {
  if (Value.IsString()) {
    // The length is tested before parsing, and the long text itself stays out of the message.
    if (Value.Text.size() > kMaxColorText) {
      Why = "has a color text too long to be one";
      return false;
    }
    const TColorText parsed = ParseColorText(Value.Text);
    if (!parsed.Ok) {
      Why = "has " + Quoted(Value.Text) + ", which is no color";
      return false;
    }
    Color = parsed.Color;
    return true;
  }
  if (!Value.IsObject()) {
    Why = "has a value that is neither a color object nor a color text";
    return false;
  }
  // Each failure from here on sets Why and falls through to the "hex" fallback at the end. Why can
  // therefore be filled although a color was found, and counts just when the result is false.
  const TJsonValue* space = Value.Find("colorSpace");
  const TJsonValue* components = Value.Find("components");
  TValueSpace valueSpace = TValueSpace::Srgb;
  double scale = 1;
  if (!space || !space->IsString()) {
    Why = "has a color without a \"colorSpace\"";
  } else if (!SpaceOfName(space->Text, valueSpace, scale)) {
    Why = "is in the color space " + Quoted(space->Text) + ", which this program does not know, and has no \"hex\"";
  } else if (!components || !components->IsArray() || components->Items.size() != 3) {
    Why = "needs three \"components\"";
  } else {
    double c[3];
    bool ok = true;
    // With a scale of 0.01, hsl components 210, 50, 40 become 210, 0.5, 0.4, and "none" counts as
    // 0. The loop ends at the first bad item, leaving the rest of c unset; ok then keeps it from
    // being used.
    for (int i = 0; i < 3 && ok; ++i) {
      const TJsonValue& item = components->Items[static_cast<std::size_t>(i)];
      if (item.IsNumber())
        c[i] = item.Number * (i > 0 ? scale : 1.0);
      else if (item.IsString() && item.Text == "none")
        c[i] = 0;
      else
        ok = false;
    }
    TColorValue v;
    if (!ok)
      Why = "has a component that is neither a number nor \"none\"";
    else if (!MakeColorValue(valueSpace, c[0], c[1], c[2], v))
      Why = "has components no color can be made of";
    else {
      Color = v.Color;
      return true;
    }
  }
  // The format's fallback for a reader that cannot place the components.
  return HexColor(Value.Find("hex"), Color);
}

}  // namespace

std::string FormatDesignTokens(const TPalette& Palette) {
  // Node 0 is the nameless outermost group; its children become the members of the JSON object.
  std::vector<TTokenNode> nodes(1);
  nodes[0].Group = true;
  for (const TColorListEntry& e : Palette.Colors) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
      const std::size_t slash = e.Name.find('/', start);
      std::string part = DesignTokenName(std::string_view(e.Name).substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      // Empty pieces are dropped, so "/a//b" is the same as "a/b". A name with no piece left is
      // called "color".
      if (!part.empty()) parts.push_back(std::move(part));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    if (parts.empty()) parts.push_back("color");
    std::size_t at = 0;
    // Walks down through all pieces but the last, with at as the index of the group reached so
    // far, creating groups where none is found.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      if (auto found = nodes[at].GroupsAsked.find(parts[i]); found != nodes[at].GroupsAsked.end()) {
        at = found->second;
        continue;
      }
      // A token of that name becomes the group's own token ("$root"): "brand" and
      // "brand/light" are the group brand with its root and its light.
      if (auto token = nodes[at].TokensAsked.find(parts[i]); token != nodes[at].TokensAsked.end()) {
        // The token's node keeps its index and its place among its siblings and turns into the
        // group; its color moves to a new first child. The two maps are updated with it, so later
        // colors find a group under this name and no token.
        const std::size_t group = token->second;
        nodes[at].GroupsAsked.emplace(parts[i], group);
        nodes[at].TokensAsked.erase(token);
        TTokenNode root;
        root.Name = "$root";
        root.Color = nodes[group].Color;
        nodes[group].Group = true;
        nodes[group].Taken.insert(root.Name);
        // The child's index is the vector's size before the push_back that adds it; the two lines
        // must stay in this order.
        nodes[group].Children.push_back(nodes.size());
        nodes.push_back(std::move(root));
        at = group;
        continue;
      }
      TTokenNode group;
      group.Group = true;
      // Gets a number when the name is taken by a token that was itself renamed.
      group.Name = UniqueChild(nodes[at], parts[i]);
      const std::size_t index = nodes.size();
      nodes[at].Taken.insert(group.Name);
      nodes[at].GroupsAsked.emplace(parts[i], index);
      nodes[at].Children.push_back(index);
      nodes.push_back(std::move(group));
      at = index;
    }
    TTokenNode token;
    token.Color = e.Value;
    const std::string& asked = parts.back();
    auto group = nodes[at].GroupsAsked.find(asked);
    // The reverse of the case above: a token named like an existing group becomes its "$root", if
    // that is still free. For "brand/light", "brand", "brand" the second color is the root and the
    // third becomes "brand-2" beside the group.
    if (group != nodes[at].GroupsAsked.end() && !nodes[group->second].Taken.count("$root")) {
      at = group->second;
      token.Name = "$root";
    } else {
      token.Name = UniqueChild(nodes[at], asked);
      // A token that was given a number is not recorded, as it does not hold the name it asked for
      // and must not be turned into that group.
      if (token.Name == asked) nodes[at].TokensAsked.emplace(asked, nodes.size());
    }
    // at may have moved into the group just above, so the name is booked in the node that really
    // holds the token.
    nodes[at].Taken.insert(token.Name);
    nodes[at].Children.push_back(nodes.size());
    nodes.push_back(std::move(token));
  }
  std::string out = "{\n";
  out.reserve(64 + Palette.Colors.size() * 160);
  if (!Palette.Title.empty()) {
    out += "  \"$description\": ";
    AppendJsonString(out, ValidUtf8(Palette.Title));
    // JSON allows no comma after the last member, so an empty palette with a title ends without
    // one.
    out += nodes[0].Children.empty() ? "\n" : ",\n";
  }
  for (std::size_t i = 0; i < nodes[0].Children.size(); ++i) {
    WriteNode(out, nodes, nodes[0].Children[i], 1);
    out += i + 1 < nodes[0].Children.size() ? ",\n" : "\n";
  }
  out += "}\n";
  return out;
}

TPackedPalette ReadDesignTokens(std::string_view Text) {
  // Must stay alive through the whole function, as the tokens in set point into it.
  const TJsonValue root = ParseJson(Text);
  if (!root.IsObject()) throw EConvertError("not a design tokens file: its JSON value is no object");
  TTokenSet set;
  Collect(root, std::string(), std::string(), std::string(), set);
  TPackedPalette palette;
  if (const TJsonValue* title = root.Find("$description"); title && title->IsString()) palette.Title = title->Text;
  for (const TTokenRef& token : set.Tokens) {
    // Follow the aliases to a value; the type is the first one the chain names.
    std::string type = token.Type;
    const TJsonValue* value = token.Value;
    std::size_t steps = 0;
    bool broken = false;
    while (IsAlias(*value)) {
      const std::string target = value->Text.substr(1, value->Text.size() - 2);
      const auto found = set.ByAlias.find(target);
      if (found == set.ByAlias.end()) {
        // A broken reference in a token known to be of another type, such as a dimension, is no
        // concern of a palette and is skipped. With type "color", or none known yet, it is an
        // error.
        if (!type.empty() && type != "color") {
          broken = true;
          break;
        }
        throw EConvertError(TokenError(token.Path, "refers to " + Quoted(value->Text) + ", which is no token in the file"));
      }
      // More steps than tokens: the chain has come back to one it passed. Real chains
      // are a few steps long; the cap keeps a file of many circling tokens quick.
      if (++steps > std::min<std::size_t>(set.Tokens.size(), kMaxAliasChain)) {
        if (!type.empty() && type != "color") {
          broken = true;
          break;
        }
        throw EConvertError(TokenError(token.Path, "is part of a circle of aliases (or of a chain longer than " +
                                                       std::to_string(kMaxAliasChain) + ")"));
      }
      const TTokenRef& next = set.Tokens[found->second];
      // A token without a type that refers to one of type "color" counts as a color; a type
      // already found is kept.
      if (type.empty()) type = next.Type;
      value = next.Value;
    }
    // A token for which no type was found anywhere along the chain is left out as well.
    if (broken || type != "color") continue;
    TColor color = 0;
    std::string why;
    // One unreadable color gives up the whole file instead of returning a palette with a gap.
    if (!ColorOfValue(*value, color, why)) throw EConvertError(TokenError(token.Path, why));
    // Color and name are added together, so equal positions in the two lists belong to the same
    // token.
    palette.Colors.push_back(color);
    palette.Names.push_back(token.Path);
  }
  if (!palette.Names.AnyNamed()) palette.Names.clear();
  return palette;
}
