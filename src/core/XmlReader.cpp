/*
 * Reads XML text in one forward pass, reports its elements to callbacks, and has helpers for
 * qualified names and for writing attribute values. ReadXml runs a TXmlParser whose single cursor,
 * pos_, is moved on by the parsing methods; Run looks at what follows a '<' and hands over to the
 * method for that kind of markup. The stack of open element names ties start and end tags together
 * and gives the depth. Names are views into the input and last only as long as it does, while
 * attribute values are decoded copies. A fault throws through Fail, when callbacks for earlier
 * elements may already have run.
 */
#include "core/XmlReader.h"

#include <algorithm>
#include <cstdint>

#include "core/Exceptions.h"
#include "core/MessageQuote.h"
#include "core/UnicodeText.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsNameStart(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes from 0x80 up count as name characters, so names in other scripts pass as UTF-8 without
  // being decoded.
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A byte XML does not allow anywhere: the C0 controls but tab and the line breaks.
bool IsForbiddenControl(char c) {
  // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
  // without this cast.
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 && u != '\t' && u != '\n' && u != '\r';
}

// Code points XML's Char production allows.
bool IsXmlChar(std::uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

std::string Quote(std::string_view s) { return "\"" + QuoteStart(s) + "\""; }

class TXmlParser {
 public:
  // The parser keeps references to both handlers and a view of the text, so it must not outlive
  // the call that made it; ReadXml uses it as a temporary.
  TXmlParser(std::string_view Text, const std::function<void(const TXmlElement&)>& OnStart,
             const std::function<void(std::string_view, int)>& OnEnd)
      : t_(Text), onStart_(OnStart), onEnd_(OnEnd) {}

  void Run() {
    if (t_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    bool rootDone = false;
    while (pos_ < t_.size()) {
      const std::size_t lt = t_.find('<', pos_);
      const std::size_t textEnd = lt == std::string_view::npos ? t_.size() : lt;
      CheckText(pos_, textEnd, stack_.empty());
      pos_ = textEnd;
      if (lt == std::string_view::npos) break;
      const std::string_view rest = t_.substr(lt);
      // The longer prefixes must be tested first: "<!" is the catch-all for declarations that none
      // of the tests above it took.
      if (rest.substr(0, 4) == "<!--") {
        Skip("-->", "comment");
      } else if (rest.substr(0, 2) == "<?") {
        ProcessingInstruction();
      } else if (rest.substr(0, 9) == "<![CDATA[") {
        if (stack_.empty()) Fail(lt, "a CDATA section outside the root element");
        Skip("]]>", "CDATA section");
      } else if (rest.substr(0, 9) == "<!DOCTYPE") {
        if (rootDone || !stack_.empty()) Fail(lt, "a DOCTYPE after the root element started");
        Doctype();
      } else if (rest.substr(0, 2) == "<!") {
        Fail(lt, "an unknown markup declaration " + Quote(rest.substr(0, 12)));
      } else if (rest.substr(0, 2) == "</") {
        EndTag();
        // An end tag that empties the stack closed the root. A root that is an empty element never
        // enters the stack, so the start tag branch makes the same test.
        if (stack_.empty()) rootDone = true;
      } else {
        if (rootDone) Fail(lt, "a second root element");
        StartTag();
        if (stack_.empty()) rootDone = true;
      }
    }
    if (!stack_.empty()) Fail(t_.size(), "the file ends inside the element <" + std::string(stack_.back()) + ">");
    if (!rootDone) Fail(t_.size(), "no XML element in the file");
  }

 private:
  std::string_view t_;
  const std::function<void(const TXmlElement&)>& onStart_;
  const std::function<void(std::string_view, int)>& onEnd_;
  std::size_t pos_ = 0;
  // Names of the open elements, outermost first; its size is the depth of the next element.
  std::vector<std::string_view> stack_;
  std::size_t countedTo_ = 0, countedLine_ = 1;
  // Reused for each start tag, so a handler must copy what it wants to keep; clearing the
  // attributes keeps the vector's memory.
  TXmlElement element_;

  // The line of Pos; positions asked for only grow (but for an error's), so the
  // count goes over the text once.
  std::size_t LineOf(std::size_t Pos) {
    if (Pos < countedTo_) {
      countedTo_ = 0;
      countedLine_ = 1;
    }
    countedLine_ += static_cast<std::size_t>(std::count(t_.begin() + countedTo_, t_.begin() + Pos, '\n'));
    countedTo_ = Pos;
    return countedLine_;
  }

  [[noreturn]] void Fail(std::size_t Pos, const std::string& What) {
    throw EConvertError("line " + std::to_string(LineOf(std::min(Pos, t_.size()))) + ": " + What);
  }

  void CheckText(std::size_t From, std::size_t To, bool OutsideRoot) {
    for (std::size_t i = From; i < To; ++i) {
      if (IsForbiddenControl(t_[i])) Fail(i, "a control character, which XML does not allow");
      if (OutsideRoot && !IsSpace(t_[i])) Fail(i, "text outside the root element: " + Quote(t_.substr(i, To - i)));
    }
  }

  void Skip(std::string_view Terminator, const char* What) {
    const std::size_t end = t_.find(Terminator, pos_);
    if (end == std::string_view::npos) Fail(pos_, std::string("the file ends inside a ") + What);
    pos_ = end + Terminator.size();
  }

  void ProcessingInstruction() {
    const std::size_t start = pos_;
    Skip("?>", "processing instruction");
    const std::string_view body = t_.substr(start + 2, pos_ - start - 4);
    // Other targets are passed over: in "xml-stylesheet" the fourth character is no space, so it
    // is not taken for the XML declaration.
    if (body.substr(0, 3) != "xml" || (body.size() > 3 && !IsSpace(body[3]))) return;
    // The declaration may start at 0, or at 3 when a byte-order mark takes the first three bytes.
    if (start != 0 && !(start == 3 && t_.substr(0, 3) == "\xEF\xBB\xBF"))
      Fail(start, "the XML declaration is not at the start of the file");
    const std::size_t enc = body.find("encoding");
    if (enc == std::string_view::npos) return;
    std::size_t q = body.find_first_of("\"'", enc);
    if (q == std::string_view::npos) Fail(start, "the XML declaration's encoding has no value");
    const std::size_t qe = body.find(body[q], q + 1);
    if (qe == std::string_view::npos) Fail(start, "the XML declaration's encoding has no value");
    std::string name(body.substr(q + 1, qe - q - 1));
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (name != "utf-8" && name != "utf8")
      Fail(start, "the file is in the encoding " + Quote(body.substr(q + 1, qe - q - 1)) +
                      ", which this program does not read (only UTF-8)");
  }

  void Doctype() {
    const std::size_t start = pos_;
    std::size_t i = pos_ + 9;
    // Holds the open quote character, or 0 outside quotes; a '>' or '[' within a quoted identifier
    // neither ends the DOCTYPE nor counts as an internal subset.
    char quote = 0;
    for (; i < t_.size(); ++i) {
      const char c = t_[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '[') {
        Fail(start, "the DOCTYPE declares entities or other markup, which this program does not read");
      } else if (c == '>') {
        break;
      }
    }
    if (i >= t_.size()) Fail(start, "the file ends inside the DOCTYPE");
    pos_ = i + 1;
  }

  // Reads a name at pos_ and leaves pos_ on the first character after it; the result is a view
  // into the text and is never empty.
  std::string_view Name(const char* What) {
    const std::size_t start = pos_;
    if (pos_ >= t_.size() || !IsNameStart(t_[pos_]))
      Fail(pos_, std::string("no ") + What + " name at " + Quote(t_.substr(pos_, 20)));
    while (pos_ < t_.size() && IsNameChar(t_[pos_])) ++pos_;
    return t_.substr(start, pos_ - start);
  }

  void SkipSpace() {
    while (pos_ < t_.size() && IsSpace(t_[pos_])) ++pos_;
  }

  void Reference(std::string& Out) {
    const std::size_t start = pos_;  // at '&'
    const std::size_t semi = t_.find(';', start);
    // The limit of 12 keeps a stray '&' from pairing with a distant ';'. In "&#x10FFFF;", for
    // instance, the ';' is only 9 characters on.
    if (semi == std::string_view::npos || semi - start > 12)
      Fail(start, "an '&' that starts no reference (write it as &amp;): " + Quote(t_.substr(start, 16)));
    const std::string_view ref = t_.substr(start + 1, semi - start - 1);
    pos_ = semi + 1;
    if (ref == "amp") Out += '&';
    else if (ref == "lt") Out += '<';
    else if (ref == "gt") Out += '>';
    else if (ref == "quot") Out += '"';
    else if (ref == "apos") Out += '\'';
    else if (!ref.empty() && ref[0] == '#') {
      const bool hex = ref.size() > 1 && ref[1] == 'x';
      const std::string_view digits = ref.substr(hex ? 2 : 1);
      std::uint32_t c = 0;
      if (digits.empty()) Fail(start, "the character reference " + Quote(t_.substr(start, semi + 1 - start)) + " has no number");
      for (char d : digits) {
        int v;
        if (d >= '0' && d <= '9') v = d - '0';
        else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
        else Fail(start, "the character reference " + Quote(t_.substr(start, semi + 1 - start)) + " is no number");
        // For "&#x41;" c goes 0, 4, 65, which is 'A'.
        c = c * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
        // Stopping here keeps c from overflowing: a value up to 0x10FFFF times 16 plus 15 still
        // fits 32 bits, and IsXmlChar refuses the one that went over.
        if (c > 0x10FFFF) break;
      }
      if (!IsXmlChar(c))
        Fail(start, "the character reference " + Quote(t_.substr(start, semi + 1 - start)) +
                        " names a character XML does not allow");
      AppendUtf8(Out, c);
    } else {
      Fail(start, "the entity " + Quote(t_.substr(start, semi + 1 - start)) +
                      " is not one of XML's own (&amp; &lt; &gt; &quot; &apos;)");
    }
  }

  // Expects pos_ on the opening quote and leaves it behind the closing one. The other kind of
  // quote is plain text within the value.
  std::string AttributeValue() {
    const char quote = t_[pos_];
    const std::size_t start = pos_++;
    std::string value;
    for (;;) {
      if (pos_ >= t_.size()) Fail(start, "the file ends inside an attribute value");
      // The plain run up to the next character that needs a look, in one append.
      std::size_t run = pos_;
      while (run < t_.size() && t_[run] != quote && t_[run] != '&' && t_[run] != '<' &&
             static_cast<unsigned char>(t_[run]) >= 0x20)
        ++run;
      value.append(t_.data() + pos_, run - pos_);
      pos_ = run;
      if (pos_ >= t_.size()) Fail(start, "the file ends inside an attribute value");
      const char c = t_[pos_];
      if (c == quote) break;
      if (c == '<') Fail(pos_, "a '<' inside an attribute value (write it as &lt;)");
      if (IsForbiddenControl(c)) Fail(pos_, "a control character, which XML does not allow");
      if (c == '&') {
        // Decoded characters go straight into the value, past the white space rule below, so
        // "&#10;" stays a line break and a decoded '<' is accepted.
        Reference(value);
        continue;
      }
      // A CR LF pair is one line break, so it becomes one space, not two.
      if (c == '\r' && pos_ + 1 < t_.size() && t_[pos_ + 1] == '\n') ++pos_;
      value += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
      ++pos_;
    }
    ++pos_;
    return value;
  }

  void StartTag() {
    const std::size_t start = pos_++;
    element_.Name = Name("element");
    element_.Attributes.clear();
    element_.Depth = static_cast<int>(stack_.size());
    element_.Line = LineOf(start);
    // Tested before the push: with 64 elements open the next is refused, so the deepest Depth
    // reported is 63.
    if (stack_.size() >= static_cast<std::size_t>(kMaxXmlDepth))
      Fail(start, "elements nest deeper than " + std::to_string(kMaxXmlDepth) + " levels");
    for (;;) {
      const std::size_t before = pos_;
      SkipSpace();
      if (pos_ >= t_.size()) Fail(start, "the file ends inside the tag <" + std::string(element_.Name) + ">");
      const char c = t_[pos_];
      if (c == '>' || (c == '/' && pos_ + 1 < t_.size() && t_[pos_ + 1] == '>')) {
        const bool empty = c == '/';
        pos_ += empty ? 2 : 1;
        onStart_(element_);
        // An empty element gets both calls here, at the same depth; any other stays on the stack
        // until EndTag pops it.
        if (empty) {
          if (onEnd_) onEnd_(element_.Name, element_.Depth);
        } else {
          stack_.push_back(element_.Name);
        }
        return;
      }
      // No space was skipped, so this is neither the tag's end nor a separated attribute: in
      // a="1"b="2" the second name is refused here.
      if (pos_ == before) Fail(pos_, "the tag <" + std::string(element_.Name) + "> is broken at " + Quote(t_.substr(pos_, 20)));
      if (element_.Attributes.size() >= kMaxXmlAttributes)
        Fail(start, "more than " + std::to_string(kMaxXmlAttributes) + " attributes in one tag");
      TXmlAttribute a;
      a.Name = Name("attribute");
      SkipSpace();
      if (pos_ >= t_.size() || t_[pos_] != '=') Fail(pos_, "the attribute " + std::string(a.Name) + " has no value");
      ++pos_;
      SkipSpace();
      if (pos_ >= t_.size() || (t_[pos_] != '"' && t_[pos_] != '\''))
        Fail(pos_, "the value of the attribute " + std::string(a.Name) + " is not in quotes");
      a.Value = AttributeValue();
      element_.Attributes.push_back(std::move(a));
    }
  }

  void EndTag() {
    const std::size_t start = pos_;
    pos_ += 2;
    const std::string_view name = Name("element");
    SkipSpace();
    if (pos_ >= t_.size() || t_[pos_] != '>') Fail(start, "the end tag </" + std::string(name) + "> is not closed");
    ++pos_;
    if (stack_.empty()) Fail(start, "the end tag </" + std::string(name) + "> closes no element");
    if (stack_.back() != name)
      Fail(start, "the end tag </" + std::string(name) + "> does not close <" + std::string(stack_.back()) + ">");
    // Popped before the call, so the stack's size is the depth that OnStart was given for this
    // element: 0 for the root.
    stack_.pop_back();
    if (onEnd_) onEnd_(name, static_cast<int>(stack_.size()));
  }
};

}  // namespace

const std::string* TXmlElement::Attribute(std::string_view QualifiedName) const {
  // With a repeated name the first one wins; the pointer is into this element and lasts only as
  // long as its Attributes stay unchanged.
  for (const TXmlAttribute& a : Attributes)
    if (a.Name == QualifiedName) return &a.Value;
  return nullptr;
}

void ReadXml(std::string_view Text, const std::function<void(const TXmlElement&)>& OnStart,
             const std::function<void(std::string_view Name, int Depth)>& OnEnd) {
  TXmlParser(Text, OnStart, OnEnd).Run();
}

std::string_view XmlLocalName(std::string_view QualifiedName) {
  const std::size_t colon = QualifiedName.find(':');
  return colon == std::string_view::npos ? QualifiedName : QualifiedName.substr(colon + 1);
}

std::string_view XmlPrefix(std::string_view QualifiedName) {
  const std::size_t colon = QualifiedName.find(':');
  return colon == std::string_view::npos ? std::string_view() : QualifiedName.substr(0, colon);
}

void AppendXmlAttributeText(std::string& Out, std::string_view Text) {
  for (char c : Text) {
    switch (c) {
      case '&': Out += "&amp;"; break;
      case '<': Out += "&lt;"; break;
      case '>': Out += "&gt;"; break;
      case '"': Out += "&quot;"; break;
      // Written raw, these three would come back from AttributeValue as spaces; as references they
      // pass through Reference unchanged.
      case '\t': Out += "&#9;"; break;
      case '\n': Out += "&#10;"; break;
      case '\r': Out += "&#13;"; break;
      default: Out += IsForbiddenControl(c) ? ' ' : c;
    }
  }
}
