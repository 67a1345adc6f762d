/*
 * Holds an INI text as a list of pieces, so that values can be looked up and changed while
 * comments, blank lines and spelling stay as they were. The constructor cuts the text into section
 * headers, key lines and runs of other lines, and builds hash-sorted tables of the names. Changed
 * and added lines live in owned_, and added pieces get indices from read_ upwards. Their place in
 * the output comes from after_, which maps an anchor piece, or kEnd for the end of the text, to
 * the pieces that follow it. Text and SectionOnly walk the read pieces and weave the added ones
 * in.
 */
#include "core/IniDocument.h"

#include <algorithm>

#include "core/IntText.h"

namespace {

constexpr std::size_t npos = std::string::npos;
// A run of meaningless lines is cut into pieces of at most this many bytes.
constexpr std::size_t kMaxRun = std::size_t(1) << 30;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result points into s and is valid only as long as the text behind it.
std::string_view TrimView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Only A to Z are folded; other bytes must match exactly. NameHash folds the same way, so names
// equal here have equal hashes.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// FNV-1a over the name without case, started from Seed. Equal hashes of other names
// only cost a comparison.
std::uint32_t NameHash(std::string_view Name, std::uint32_t Seed = 2166136261u) {
  std::uint32_t h = Seed;
  for (char c : Name) {
    h ^= static_cast<unsigned char>(Lower(c));
    h *= 16777619u;
  }
  return h;
}

// The header's piece index seeds the hash, which keeps equal keys of different sections apart. Its
// bytes are case-folded too, so headers 65 and 97 collide; Find and FindKey therefore compare the
// header as well.
std::uint32_t KeyHash(std::uint32_t Header, std::string_view Key) {
  return NameHash(Key, NameHash(std::string_view(reinterpret_cast<const char*>(&Header), sizeof Header)));
}

// The section name of a "[Name]" line, if the line is one.
std::optional<std::string_view> SectionName(std::string_view line) {
  // Text behind the first ']' is ignored: "[ A ] x" names "A". "[]" is a section with an empty
  // name, which differs from nullopt.
  const std::string_view t = TrimView(line);
  if (t.empty() || t[0] != '[') return std::nullopt;
  const std::size_t close = t.find(']');
  if (close == npos) return std::nullopt;
  return TrimView(t.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
  for (char c : line) {
    if (IsBlank(c)) continue;
    return c == ';' || c == '#';
  }
  return false;
}

// Position of the '=' of a "Key=Value" line with a non-empty key, or npos.
std::size_t KeyEquals(std::string_view line) {
  // Comments and headers are ruled out first, so neither ";a=b" nor "[a=b]" counts as a key.
  if (IsComment(line) || SectionName(line)) return npos;
  // The first '=' divides the line: "a=b=c" is key "a" with value "b=c".
  const std::size_t eq = line.find('=');
  if (eq == npos || TrimView(line.substr(0, eq)).empty()) return npos;
  return eq;
}

std::string_view KeyName(std::string_view line) { return TrimView(line.substr(0, KeyEquals(line))); }

// A line break inside a name or value would start a new line in the file, so each break character
// becomes a space.
std::string OneLine(std::string v) {
  for (char& c : v)
    if (c == '\r' || c == '\n') c = ' ';
  return v;
}

std::size_t LineEndLength(std::string_view Text) {
  if (Text.size() >= 2 && Text.substr(Text.size() - 2) == "\r\n") return 2;
  if (!Text.empty() && (Text.back() == '\n' || Text.back() == '\r')) return 1;
  return 0;
}

}  // namespace

TIniDocument::TIniDocument(const std::string& Text) : text_(Text) {
  const std::size_t n = text_.size();
  // Counted first, so the tables are made once at their size.
  std::size_t pieces = 0, sections = 0, keys = 0;
  bool inSection = false, inRun = false;
  // Calls Each with the line's start, the end of its content and the end including its break, for
  // both passes. "\r\n" counts as one break, and a last line without a break is still delivered.
  const auto lines = [&](auto&& Each) {
    std::size_t start = 0;
    while (start < n) {
      std::size_t i = start;
      while (i < n && text_[i] != '\r' && text_[i] != '\n') ++i;
      std::size_t end = i;
      if (i < n) end += (text_[i] == '\r' && i + 1 < n && text_[i + 1] == '\n') ? 2 : 1;
      Each(start, i, end);
      start = end;
    }
  };
  // Has to sort lines as the second pass does, or the reserved sizes would not fit; a run of other
  // lines counts as one piece.
  lines([&](std::size_t b, std::size_t e, std::size_t) {
    const std::string_view line(text_.data() + b, e - b);
    if (SectionName(line)) {
      inSection = true;
      ++sections;
      inRun = false;
    } else if (inSection && KeyEquals(line) != npos) {
      ++keys;
      inRun = false;
    } else if (!inRun) {
      ++pieces;
      inRun = true;
    }
  });
  pieces_.reserve(pieces + sections + keys + n / kMaxRun);
  sections_.reserve(sections);
  keys_.reserve(keys);
  // kEnd means no header has been seen yet. A "Key=Value" line above the first header is therefore
  // kept as other text and is not found by Value.
  std::uint32_t header = kEnd;
  lines([&](std::size_t b, std::size_t e, std::size_t end) {
    const std::string_view line(text_.data() + b, e - b);
    TKind kind = pkOther;
    if (const auto name = SectionName(line)) {
      kind = pkSection;
      // The index this line's piece is about to get, since it is pushed further down.
      header = static_cast<std::uint32_t>(pieces_.size());
      sections_.push_back({NameHash(*name), header});
    } else if (header != kEnd && KeyEquals(line) != npos) {
      kind = pkKey;
      keys_.push_back({KeyHash(header, KeyName(line)), static_cast<std::uint32_t>(pieces_.size()), header});
    }
    // Neighboring meaningless lines grow the previous piece, which keeps the list short for files
    // full of comments.
    if (kind == pkOther && !pieces_.empty() && pieces_.back().Kind == pkOther && !pieces_.back().Owned &&
        pieces_.back().Length + (end - b) <= kMaxRun) {
      pieces_.back().Length += static_cast<std::uint32_t>(end - b);
      return;
    }
    // A line longer than a run's bound is split; only meaningless lines are that long
    // in any file worth reading, and a split keeps every byte.
    std::size_t at = b;
    do {
      const std::size_t length = std::min(end - at, kMaxRun);
      TPiece piece;
      piece.SetBegin(at);
      piece.Length = static_cast<std::uint32_t>(length);
      piece.Kind = at == b ? kind : pkOther;
      pieces_.push_back(piece);
      at += length;
    } while (at < end);
  });
  // Added lines take the style of the first break in the text: "\r\n" if it is that pair, else
  // "\n".
  for (std::size_t i = 0; i < n; ++i)
    if (text_[i] == '\r' || text_[i] == '\n') {
      newLineEnd_ = (text_[i] == '\r' && i + 1 < n && text_[i + 1] == '\n') ? "\r\n" : "\n";
      break;
    }
  // The border between read and added pieces: an index below it has its place in the original
  // order, one from it upwards is placed through after_.
  read_ = static_cast<std::uint32_t>(pieces_.size());
  // Equal hashes are ordered by piece, so the first of several duplicates in the file is found
  // first.
  const auto byHash = [](const TNameEntry& a, const TNameEntry& b) {
    return a.Hash < b.Hash || (a.Hash == b.Hash && a.Piece < b.Piece);
  };
  std::sort(sections_.begin(), sections_.end(), byHash);
  std::sort(keys_.begin(), keys_.end(), byHash);
}

std::string_view TIniDocument::PieceText(std::uint32_t Piece) const {
  const TPiece& p = pieces_[Piece];
  // For an owned piece Begin is an index into owned_, not an offset into the text, and Length is
  // not used.
  if (p.Owned) return owned_[p.Begin()];
  return std::string_view(text_.data() + p.Begin(), p.Length);
}

std::string_view TIniDocument::PieceLine(std::uint32_t Piece) const {
  const std::string_view t = PieceText(Piece);
  return t.substr(0, t.size() - LineEndLength(t));
}

bool TIniDocument::Matches(std::uint32_t Piece, const std::string& Name) const {
  const std::string_view line = PieceLine(Piece);
  // The dereference relies on pkSection being given only to header lines.
  if (pieces_[Piece].Kind == pkSection) return SameName(*SectionName(line), Name);
  return SameName(KeyName(line), Name);
}

std::uint32_t TIniDocument::Find(const std::vector<TNameEntry>& Table, std::uint32_t Hash,
                                 const std::string& Name, std::uint32_t Header) const {
  // The table is sorted by hash, then by place: the first match is the first occurrence.
  auto it = std::lower_bound(Table.begin(), Table.end(), Hash,
                             [](const TNameEntry& e, std::uint32_t h) { return e.Hash < h; });
  for (; it != Table.end() && it->Hash == Hash; ++it)
    if (it->Header == Header && Matches(it->Piece, Name)) return it->Piece;
  return kEnd;
}

// Sections read from the text win over added ones. Of several with the same name only the first is
// found, and keys under the later ones stay out of reach.
std::uint32_t TIniDocument::FindSection(const std::string& Section) const {
  const std::string want = Trim(Section);
  const std::uint32_t read = Find(sections_, NameHash(want), want);
  if (read != kEnd) return read;
  for (const TNameEntry& e : addedSections_)
    if (Matches(e.Piece, want)) return e.Piece;
  return kEnd;
}

std::uint32_t TIniDocument::FindKey(std::uint32_t Header, const std::string& Key) const {
  const std::string want = Trim(Key);
  const std::uint32_t hash = KeyHash(Header, want);
  // An added section has no read keys, so only the added ones need searching.
  if (Header < read_) {
    const std::uint32_t read = Find(keys_, hash, want, Header);
    if (read != kEnd) return read;
  }
  for (const TNameEntry& e : addedKeys_)
    if (e.Hash == hash && e.Header == Header && Matches(e.Piece, want)) return e.Piece;
  return kEnd;
}

std::optional<std::string> TIniDocument::Value(const std::string& Section, const std::string& Key) const {
  const std::uint32_t header = FindSection(Section);
  if (header == kEnd) return std::nullopt;
  const std::uint32_t k = FindKey(header, Key);
  if (k == kEnd) return std::nullopt;
  const std::string_view line = PieceLine(k);
  // An existing key with nothing behind its '=' gives an empty string, while nullopt means the
  // section or key is absent.
  return Trim(line.substr(KeyEquals(line) + 1));
}

// Only stores the line. The caller must also enter the returned index in after_, or Text would not
// write it.
std::uint32_t TIniDocument::Add(std::string Text, TKind Kind) {
  owned_.push_back(std::move(Text));
  TPiece piece;
  piece.SetBegin(owned_.size() - 1);
  piece.Kind = Kind;
  piece.Owned = true;
  pieces_.push_back(piece);
  return static_cast<std::uint32_t>(pieces_.size() - 1);
}

// Changes the first matching key in place, or adds a key line and, if needed, its section. A
// changed piece keeps its index, so the tables and anchors that refer to it stay valid.
void TIniDocument::SetValue(const std::string& Section, const std::string& Key, const std::string& Value) {
  const std::string value = OneLine(Value);
  const std::string key = OneLine(Trim(Key));
  std::uint32_t header = FindSection(Section);
  if (header != kEnd) {
    const std::uint32_t k = FindKey(header, Key);
    if (k != kEnd) {
      // Keep the key as the file spells it; only the value changes.
      const std::string_view text = PieceText(k);
      const std::string_view line = PieceLine(k);
      // Everything up to the '=' and the old line end are kept: "Size = 3\r\n" set to 5 becomes
      // "Size =5\r\n". The new string is complete before the owned line it may view is replaced.
      std::string changed = std::string(line.substr(0, KeyEquals(line) + 1)) + value;
      changed += text.substr(line.size());
      if (pieces_[k].Owned) {
        owned_[pieces_[k].Begin()] = std::move(changed);
      } else {
        owned_.push_back(std::move(changed));
        pieces_[k].SetBegin(owned_.size() - 1);
        pieces_[k].Owned = true;
      }
      return;
    }
  }
  const std::uint32_t line = Add(key + "=" + value + newLineEnd_, pkKey);
  if (header == kEnd) {
    // The header gets a higher index than its key line; that does no harm, because the order in
    // after_ decides the output.
    header = Add("[" + OneLine(Trim(Section)) + "]" + newLineEnd_, pkSection);
    addedSections_.push_back({NameHash(Trim(Section)), header});
    after_[kEnd].push_back(header);
    after_[kEnd].push_back(line);
  } else if (header < read_) {
    // After the section's last read key (or its header), and after keys added there;
    // looked for once per section.
    auto known = lastKey_.find(header);
    // The anchor can be remembered because read pieces change neither index nor kind. With "[A]",
    // "x=1", a blank line and "[B]" as pieces 0 to 3, a new key in A is anchored to piece 1 and so
    // lands above the blank line.
    if (known == lastKey_.end()) {
      std::uint32_t last = header;
      for (std::uint32_t i = header + 1; i < read_ && pieces_[i].Kind != pkSection; ++i)
        if (pieces_[i].Kind == pkKey) last = i;
      known = lastKey_.emplace(header, last).first;
    }
    after_[known->second].push_back(line);
  } else {
    // A section added earlier: after its header and the keys added below it.
    std::vector<std::uint32_t>& list = after_[kEnd];
    // The end list holds each added header followed by its keys. For H1, k1, H2 a new key of H1
    // goes in before H2; appending it would put it in the wrong section.
    auto at = std::find(list.begin(), list.end(), header) + 1;
    while (at != list.end() && pieces_[*at].Kind == pkKey) ++at;
    list.insert(at, line);
  }
  // Registered so that the next SetValue or Value for this key finds the line rather than adding a
  // second one.
  addedKeys_.push_back({KeyHash(header, key), line, header});
}

std::string TIniDocument::Text() const {
  std::string out;
  out.reserve(text_.size());
  const auto put = [&](std::uint32_t Piece) {
    // Only the text's last line may lack a line end; a line put after it gets one.
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += newLineEnd_;
    out += PieceText(Piece);
  };
  const auto putAfter = [&](std::uint32_t Anchor) {
    const auto it = after_.find(Anchor);
    if (it == after_.end()) return;
    for (std::uint32_t p : it->second) put(p);
  };
  // Each read piece is followed at once by the lines anchored to it; new sections come last.
  for (std::uint32_t i = 0; i < read_; ++i) {
    put(i);
    putAfter(i);
  }
  putAfter(kEnd);
  return out;
}

// Copies the section's header and keys into a document of its own, with "\n" line ends and without
// comments or blank lines. An unknown section gives an empty document.
TIniDocument TIniDocument::SectionOnly(const std::string& Section) const {
  const std::uint32_t header = FindSection(Section);
  if (header == kEnd) return TIniDocument();
  std::string text = std::string(PieceLine(header)) + '\n';
  const auto put = [&](std::uint32_t Piece) {
    if (pieces_[Piece].Kind != pkKey) return;
    text += PieceLine(Piece);
    text += '\n';
  };
  const auto putAfter = [&](std::uint32_t Anchor) {
    const auto it = after_.find(Anchor);
    if (it == after_.end()) return;
    for (std::uint32_t p : it->second) put(p);
  };
  if (header < read_) {
    // Its read lines up to the next header, each with the keys written below it.
    putAfter(header);
    for (std::uint32_t i = header + 1; i < read_ && pieces_[i].Kind != pkSection; ++i) {
      put(i);
      putAfter(i);
    }
  } else {
    // A section added since: its keys follow its header at the end of the text.
    const std::vector<std::uint32_t>& added = after_.at(kEnd);
    // The keys of this section end at the next added header in the list.
    for (auto at = std::find(added.begin(), added.end(), header) + 1; at != added.end() && pieces_[*at].Kind == pkKey;
         ++at)
      put(*at);
  }
  return TIniDocument(text);
}

// Default stands in both for an absent value and for text that is no integer.
int IniValueToInt(const std::optional<std::string>& Value, int Default) {
  if (!Value) return Default;
  int v = 0;
  return TryStrToInt(Trim(*Value), v) ? v : Default;
}
