/*
 * Turns JSON text into a tree of TJsonValue by recursive descent. ParseJson makes one TJsonParser
 * per call; its methods share the position pos_ and fill values their callers have already placed
 * in the tree. Value picks a reader by the first character, and Object and Array call it back for
 * what they hold. The first error ends the parse with an exception whose line and column are
 * worked out from pos_.
 */
#include "core/JsonReader.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Exceptions.h"
#include "core/UnicodeText.h"

const TJsonValue* TJsonValue::Find(std::string_view Name) const {
  if (Kind != TJsonKind::Object) return nullptr;
  // Searching from the back makes the last of repeated names win; Members keeps them all.
  for (auto it = Members.rbegin(); it != Members.rend(); ++it)
    if (it->first == Name) return &it->second;
  return nullptr;
}

namespace {

class TJsonParser {
 public:
  TJsonParser(std::string_view Text, std::size_t MaxValues) : s_(Text), maxValues_(MaxValues) {
    if (s_.size() >= 3 && s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  TJsonValue Document() {
    SkipBlanks();
    TJsonValue v;
    Value(v, 0);
    SkipBlanks();
    if (pos_ < s_.size()) Fail("more text after the end of the JSON value");
    return v;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
  std::size_t values_ = 0;
  std::size_t maxValues_;

  // Line and column are counted only when an error occurs, so a caller first sets pos_ to the
  // place to report. Bytes of the form 10xxxxxx continue a UTF-8 character and add no column, so a
  // two-byte letter moves the column by one.
  [[noreturn]] void Fail(const std::string& What) const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) {
      if (s_[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(s_[i]) & 0xC0) != 0x80) {
        ++column;
      }
    }
    throw EConvertError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + What);
  }

  void SkipBlanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
  }

  bool Take(char C) {
    if (pos_ < s_.size() && s_[pos_] == C) {
      ++pos_;
      return true;
    }
    return false;
  }

  void Expect(char C, const char* What) {
    SkipBlanks();
    if (!Take(C)) Fail(pos_ < s_.size() ? std::string("expected ") + What : std::string("the text ends inside a value"));
  }

  // Reads the value at pos_, where blanks must already be skipped. V must be fresh: false sets
  // only the kind, and text, items and members are appended to what V holds.
  void Value(TJsonValue& V, int Depth) {
    if (++values_ > maxValues_)
      Fail("more than " + std::to_string(maxValues_) + " values, more than this program reads");
    if (pos_ >= s_.size()) Fail("the text ends where a value should be");
    const char c = s_[pos_];
    if (c == '{' || c == '[') {
      // Depth counts the containers around this value: the outermost bracket is met at 0, the 64th
      // at 63, and a 65th is refused before the recursion goes further.
      if (Depth >= kMaxJsonDepth) Fail("values nested more than " + std::to_string(kMaxJsonDepth) + " deep");
      ++pos_;
      if (c == '{')
        Object(V, Depth + 1);
      else
        Array(V, Depth + 1);
    } else if (c == '"') {
      V.Kind = TJsonKind::String;
      String(V.Text);
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      V.Kind = TJsonKind::Number;
      Number(V.Number);
    } else if (Word("true")) {
      V.Kind = TJsonKind::Bool;
      V.Bool = true;
    } else if (Word("false")) {
      V.Kind = TJsonKind::Bool;
    } else if (Word("null")) {
      V.Kind = TJsonKind::Null;
    } else {
      Fail("not a JSON value");
    }
  }

  bool Word(std::string_view W) {
    if (s_.substr(pos_, W.size()) != W) return false;
    pos_ += W.size();
    return true;
  }

  void Object(TJsonValue& V, int Depth) {
    V.Kind = TJsonKind::Object;
    SkipBlanks();
    if (Take('}')) return;
    for (;;) {
      SkipBlanks();
      if (pos_ >= s_.size() || s_[pos_] != '"') Fail(pos_ >= s_.size() ? "the text ends inside an object" : "expected a member name in double quotes");
      std::string name;
      String(name);
      Expect(':', "':' after a member name");
      SkipBlanks();
      V.Members.emplace_back(std::move(name), TJsonValue());
      // The reference stays good during the recursion, since nested values are appended to the
      // member's own lists and not to V's.
      Value(V.Members.back().second, Depth);
      SkipBlanks();
      if (Take('}')) return;
      if (!Take(',')) Fail(pos_ >= s_.size() ? "the text ends inside an object" : "expected ',' or '}' in an object");
    }
  }

  void Array(TJsonValue& V, int Depth) {
    V.Kind = TJsonKind::Array;
    SkipBlanks();
    // An empty array is settled here; after a comma the loop insists on a value, so "[1,]" fails
    // at the bracket.
    if (Take(']')) return;
    for (;;) {
      SkipBlanks();
      V.Items.emplace_back();
      Value(V.Items.back(), Depth);
      SkipBlanks();
      if (Take(']')) return;
      if (!Take(',')) Fail(pos_ >= s_.size() ? "the text ends inside an array" : "expected ',' or ']' in an array");
    }
  }

  void Number(double& Out) {
    const std::size_t start = pos_;
    Take('-');
    // A leading zero stands alone: of "01" only the 0 is taken, and the caller then fails on the
    // 1.
    if (Take('0')) {
    } else if (pos_ < s_.size() && s_[pos_] >= '1' && s_[pos_] <= '9') {
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
    } else {
      Fail("a number needs a digit after '-'");
    }
    if (Take('.')) {
      if (!Digits()) Fail("a number needs a digit after '.'");
    }
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) Fail("a number needs a digit in its exponent");
    }
    // from_chars reads as JSON writes whatever the program's locale.
    const auto r = std::from_chars(s_.data() + start, s_.data() + pos_, Out);
    if (r.ec == std::errc::result_out_of_range) {
      // Too small a number is zero; too large is no number this program can hold.
      bool tiny = false;
      for (std::size_t i = start; i < pos_; ++i)
        if (s_[i] == 'e' || s_[i] == 'E') tiny = s_[i + 1] == '-';
      if (!tiny) {
        // The number is copied before pos_ moves back to its start for the message, and cut to 40
        // characters so a long one cannot fill it.
        const std::string number(s_.substr(start, std::min<std::size_t>(pos_ - start, 40)));
        pos_ = start;
        Fail("the number " + number + " is too large");
      }
      Out = 0;
    } else if (r.ec != std::errc() || !std::isfinite(Out)) {
      pos_ = start;
      Fail("not a number");
    }
  }

  bool Digits() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
    return pos_ > start;
  }

  unsigned Hex4() {
    // pos_ never passes the end, so the subtraction cannot wrap.
    if (s_.size() - pos_ < 4) Fail("a \\u escape needs four hexadecimal digits");
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = s_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<unsigned>(c - 'A' + 10);
      else
        Fail("a \\u escape needs four hexadecimal digits");
    }
    return v;
  }

  // Appends the decoded text to Out; pos_ must be on the opening quote and ends up after the
  // closing one.
  void String(std::string& Out) {
    ++pos_;  // the opening quote
    for (;;) {
      if (pos_ >= s_.size()) Fail("the text ends inside a string");
      const char c = s_[pos_];
      if (c == '"') {
        ++pos_;
        return;
      }
      // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as a control
      // character.
      if (static_cast<unsigned char>(c) < 0x20) Fail("a control character inside a string");
      if (c != '\\') {
        Out += c;
        ++pos_;
        continue;
      }
      ++pos_;
      if (pos_ >= s_.size()) Fail("the text ends inside a string");
      const char e = s_[pos_++];
      switch (e) {
        case '"': Out += '"'; break;
        case '\\': Out += '\\'; break;
        case '/': Out += '/'; break;
        case 'b': Out += '\b'; break;
        case 'f': Out += '\f'; break;
        case 'n': Out += '\n'; break;
        case 'r': Out += '\r'; break;
        case 't': Out += '\t'; break;
        case 'u': {
          std::uint32_t cp = Hex4();
          // A character above 0xFFFF comes as two escapes: D83D and DE00 give 0x10000 + (0x3D <<
          // 10) + 0x200 = 0x1F600. When the second is no low surrogate, pos_ returns to its
          // backslash and it is read as an escape of its own, so D83D followed by 0041 gives the
          // replacement character and "A".
          if (cp >= 0xD800 && cp <= 0xDBFF && s_.substr(pos_, 2) == "\\u") {
            const std::size_t back = pos_;
            pos_ += 2;
            const std::uint32_t low = Hex4();
            if (low >= 0xDC00 && low <= 0xDFFF)
              cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            else
              pos_ = back;
          }
          // A lone surrogate has no UTF-8 form: the replacement character stands for it.
          if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
          AppendUtf8(Out, cp);
          break;
        }
        default:
          // Steps back onto the unknown letter so that the reported column is its own.
          --pos_;
          Fail(std::string("'\\") + e + "' is no escape JSON knows");
      }
    }
  }
};

}  // namespace

TJsonValue ParseJson(std::string_view Text, std::size_t MaxValues) { return TJsonParser(Text, MaxValues).Document(); }
