#pragma once
// A small XML reader for the palette formats that are XML (LibreOffice's color tables,
// Krita's colorset.xml): it reports elements with their attributes and nothing else,
// which is all those files carry.
//
// It reads UTF-8 (an optional byte-order mark, an encoding declaration of UTF-8 or
// none) and checks what a broken or hostile file could exploit: tags must nest and
// close, names and attribute values are well formed, at most kMaxXmlDepth elements
// nest and an element has at most kMaxXmlAttributes attributes. The five predefined
// entities and numeric character references are decoded; no other entity exists, so
// a DOCTYPE that declares any (the "billion laughs" and external-entity attacks) is
// refused, and nothing is ever fetched. Text between tags, comments, processing
// instructions and CDATA sections are passed over. Attribute values are normalized as
// XML says: a literal tab or line break becomes a space, a referenced one stays.
// Every fault raises EConvertError "line N: ..." naming what is wrong.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMaxXmlDepth = 64;
inline constexpr std::size_t kMaxXmlAttributes = 256;

struct TXmlAttribute {
  std::string_view Name;  // qualified, as written ("draw:name")
  std::string Value;      // references decoded
};

struct TXmlElement {
  std::string_view Name;  // qualified, as written ("office:color-table")
  std::vector<TXmlAttribute> Attributes;
  int Depth = 0;     // 0 for the root
  std::size_t Line = 1;  // where its tag starts

  // The value of the attribute of that qualified name, or null.
  const std::string* Attribute(std::string_view QualifiedName) const;
};

// Calls OnStart for each element's start tag (an empty element too) and OnEnd with
// its name when it closes, in document order; a handler may throw to stop.
void ReadXml(std::string_view Text, const std::function<void(const TXmlElement&)>& OnStart,
             const std::function<void(std::string_view Name, int Depth)>& OnEnd = nullptr);

// The part of a qualified name after its prefix ("color" for "draw:color").
std::string_view XmlLocalName(std::string_view QualifiedName);
// The prefix ("draw"), empty when there is none.
std::string_view XmlPrefix(std::string_view QualifiedName);

// Text as an attribute value between double quotes: & < > " escaped, tabs and line
// breaks as character references so that they survive a read, other control
// characters (which XML cannot carry) as spaces.
void AppendXmlAttributeText(std::string& Out, std::string_view Text);
