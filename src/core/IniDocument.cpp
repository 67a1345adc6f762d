#include "core/IniDocument.h"

#include "core/IntText.h"

namespace {

constexpr std::size_t npos = std::string::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// The section name of a "[Name]" line, if the line is one.
std::optional<std::string> SectionName(const std::string& line) {
  const std::string t = Trim(line);
  if (t.empty() || t[0] != '[') return std::nullopt;
  const std::size_t close = t.find(']');
  if (close == npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

bool IsComment(const std::string& line) {
  for (char c : line) {
    if (IsBlank(c)) continue;
    return c == ';' || c == '#';
  }
  return false;
}

// Position of the '=' of a "Key=Value" line with a non-empty key, or npos.
std::size_t KeyEquals(const std::string& line) {
  if (IsComment(line) || SectionName(line)) return npos;
  const std::size_t eq = line.find('=');
  if (eq == npos || Trim(line.substr(0, eq)).empty()) return npos;
  return eq;
}

std::string OneLine(std::string v) {
  for (char& c : v)
    if (c == '\r' || c == '\n') c = ' ';
  return v;
}

}  // namespace

TIniDocument::TIniDocument(const std::string& Text) {
  std::size_t start = 0;
  const std::size_t n = Text.size();
  while (start < n) {
    std::size_t i = start;
    while (i < n && Text[i] != '\r' && Text[i] != '\n') ++i;
    TLine line{Text.substr(start, i - start), {}};
    if (i < n) {
      const std::size_t endLen = (Text[i] == '\r' && i + 1 < n && Text[i + 1] == '\n') ? 2 : 1;
      line.End = Text.substr(i, endLen);
      i += endLen;
    }
    lines_.push_back(std::move(line));
    start = i;
  }
}

std::size_t TIniDocument::FindSection(const std::string& Section) const {
  const std::string want = Trim(Section);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(lines_[i].Text);
    if (name && SameName(*name, want)) return i;
  }
  return npos;
}

std::size_t TIniDocument::FindKey(std::size_t Header, const std::string& Key) const {
  const std::string want = Trim(Key);
  for (std::size_t i = Header + 1; i < lines_.size(); ++i) {
    const std::string& text = lines_[i].Text;
    if (SectionName(text)) break;
    const std::size_t eq = KeyEquals(text);
    if (eq != npos && SameName(Trim(text.substr(0, eq)), want)) return i;
  }
  return npos;
}

std::optional<std::string> TIniDocument::Value(const std::string& Section, const std::string& Key) const {
  const std::size_t header = FindSection(Section);
  if (header == npos) return std::nullopt;
  const std::size_t k = FindKey(header, Key);
  if (k == npos) return std::nullopt;
  const std::string& text = lines_[k].Text;
  return Trim(text.substr(KeyEquals(text) + 1));
}

std::string TIniDocument::NewLineEnd() const {
  for (const TLine& l : lines_)
    if (!l.End.empty()) return l.End == "\r\n" ? "\r\n" : "\n";
  return "\n";
}

void TIniDocument::SetValue(const std::string& Section, const std::string& Key, const std::string& Value) {
  const std::string value = OneLine(Value);
  const std::string key = OneLine(Trim(Key));
  const std::string end = NewLineEnd();
  const std::size_t header = FindSection(Section);
  if (header != npos) {
    const std::size_t k = FindKey(header, Key);
    if (k != npos) {
      // Keep the key as the file spells it; only the value changes.
      std::string& text = lines_[k].Text;
      text = text.substr(0, KeyEquals(text) + 1) + value;
      return;
    }
    std::size_t at = header + 1;
    for (std::size_t i = header + 1; i < lines_.size() && !SectionName(lines_[i].Text); ++i)
      if (KeyEquals(lines_[i].Text) != npos) at = i + 1;
    if (lines_[at - 1].End.empty()) lines_[at - 1].End = end;
    lines_.insert(lines_.begin() + std::ptrdiff_t(at), TLine{key + "=" + value, end});
    return;
  }
  if (!lines_.empty() && lines_.back().End.empty()) lines_.back().End = end;
  lines_.push_back(TLine{"[" + OneLine(Trim(Section)) + "]", end});
  lines_.push_back(TLine{key + "=" + value, end});
}

std::string TIniDocument::Text() const {
  std::string out;
  for (const TLine& l : lines_) {
    out += l.Text;
    out += l.End;
  }
  return out;
}

int IniValueToInt(const std::optional<std::string>& Value, int Default) {
  if (!Value) return Default;
  int v = 0;
  return TryStrToInt(Trim(*Value), v) ? v : Default;
}
