/*
 * Keeps a bounded list of taken colors, newest first, and turns it to and from two text forms.
 * Text of the main form passes through THistoryReader, which cuts pieces into lines and gathers
 * entries; the values text is applied afterwards to entries already read, matched by color and
 * time. MergeHistory and TColorHistory::Assign both end in Newest, which settles duplicates, order
 * and size. TColorHistory holds entries_ and a parallel colors_, so a change to the first has to
 * be followed by SyncColors or a matching clear.
 */
#include "core/ColorHistory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <iterator>

#include "core/HTMLColors.h"

namespace {

constexpr std::string_view kHeader1 = "Tintora color history 1";
constexpr std::string_view kHeader2 = "Tintora color history 2";
// The longest line of either version, "#rrggbb " and 15 digits (a time good for
// thirty thousand years) with its carriage return: anything longer is no entry, and is
// never held whole.
constexpr std::size_t kMaxTimeDigits = 15;
constexpr std::size_t kMaxLine = 8 + kMaxTimeDigits + 1;
constexpr std::int64_t kLatestTime = 999'999'999'999'999;

bool IsPlainColor(TColor Color) { return Color >= 0 && Color <= 0xFFFFFF; }

// Takes digits only, so a sign or a blank is refused, and the limit of 15 digits keeps the sum far
// below the 64-bit range. Leading zeros count toward that limit. A failure partway leaves Time at
// the digits read so far, so a caller must drop it.
bool ParseTime(std::string_view Text, std::int64_t& Time) {
  if (Text.empty() || Text.size() > kMaxTimeDigits) return false;
  Time = 0;
  for (char c : Text) {
    if (c < '0' || c > '9') return false;
    Time = Time * 10 + (c - '0');
  }
  return true;
}

// Each plain color once at its newest time, newest first, entries of equal time in
// the order of List, at most Capacity of them. Linear but for the sort.
THistoryEntries Newest(const THistoryEntries& List, std::size_t Capacity) {
  // Maps a color to its place in out. The places hold because out only grows until the loop is
  // over; sorting any earlier would break them.
  std::unordered_map<TColor, std::size_t> at;
  at.reserve(List.size());
  THistoryEntries out;
  out.reserve(List.size());
  for (const THistoryEntry& e : List) {
    if (!IsPlainColor(e.Color)) continue;
    const auto [it, fresh] = at.emplace(e.Color, out.size());
    // The later test is strict, so of two takes at the same time the first one in List keeps its
    // value.
    if (fresh) {
      out.push_back(e);
    } else if (e.Time > out[it->second].Time) {
      // The newest take's value goes with its time.
      out[it->second].Time = e.Time;
      out[it->second].Value = e.Value;
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const THistoryEntry& a, const THistoryEntry& b) { return a.Time > b.Time; });
  if (out.size() > Capacity) out.resize(Capacity);
  return out;
}

constexpr std::string_view kValuesHeader = "Tintora color history values 1";
// "#rrggbb", a time, the longest space name and three channels of at most 24
// characters each: anything longer is no value line.
constexpr std::size_t kMaxValueLine = 160;

constexpr TValueSpace kSpaces[] = {TValueSpace::Srgb,   TValueSpace::SrgbLinear, TValueSpace::DisplayP3,
                                   TValueSpace::A98Rgb, TValueSpace::ProPhotoRgb, TValueSpace::Rec2020,
                                   TValueSpace::XyzD50, TValueSpace::XyzD65,      TValueSpace::Hsl,
                                   TValueSpace::Hwb,    TValueSpace::Lab,         TValueSpace::Lch,
                                   TValueSpace::OkLab,  TValueSpace::OkLch};

// Serves writing and reading alike, as ParseValueLine compares against these same names. Changing
// one makes lines already written with the old name bad lines.
const char* SpaceName(TValueSpace Space) {
  if (const char* name = ColorValueSpaceName(Space)) return name;
  switch (Space) {
    case TValueSpace::Hsl: return "hsl";
    case TValueSpace::Hwb: return "hwb";
    case TValueSpace::Lab: return "lab";
    case TValueSpace::Lch: return "lch";
    case TValueSpace::OkLab: return "oklab";
    case TValueSpace::OkLch: return "oklch";
    default: return "srgb";
  }
}

// The next blank-separated word of Text, taken off its front.
std::string_view Word(std::string_view& Text) {
  // Splits at a single blank: two in a row yield an empty word, which ParseTime and ParseNumber
  // refuse. Without a blank the whole rest is the word and Text becomes empty.
  const std::size_t end = Text.find(' ');
  const std::string_view w = Text.substr(0, end);
  Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
  return w;
}

bool ParseNumber(std::string_view Text, double& Value) {
  // from_chars reads as C does whatever the program's locale, and reads back exactly
  // what to_chars wrote.
  if (Text.empty()) return false;
  const auto r = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  return r.ec == std::errc() && r.ptr == Text.data() + Text.size() && std::isfinite(Value);
}

bool ParseValueLine(std::string_view Text, TColor& Color, std::int64_t& Time, TColorValue& Value) {
  // Each Word call eats the front of Text, so this depends on || running left to right: "#ff0000 5
  // oklch 0.6 0.2 30" gives the color, then 5, then the space and its three numbers.
  if (!ParseHexColor(Word(Text), Color) || !ParseTime(Word(Text), Time)) return false;
  const std::string_view space = Word(Text);
  const TValueSpace* found = std::find_if(std::begin(kSpaces), std::end(kSpaces),
                                          [space](TValueSpace s) { return space == SpaceName(s); });
  if (found == std::end(kSpaces)) return false;
  double c[3];
  for (double& x : c)
    if (!ParseNumber(Word(Text), x)) return false;
  // The sRGB color is worked out again: a value whose color differs from the line's
  // is not the one that was taken.
  return Text.empty() && MakeColorValue(*found, c[0], c[1], c[2], Value) && Value.Color == Color;
}

}  // namespace

std::int64_t HistoryNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TColorHistory::TColorHistory(int Capacity) : capacity_(std::clamp(Capacity, 1, kMaxHistorySize)) {}

void TColorHistory::SetCapacity(int Value) {
  capacity_ = std::clamp(Value, 1, kMaxHistorySize);
  Trim();
  SyncColors();
}

bool TColorHistory::Add(TColor Color, std::int64_t TimeMs) {
  if (!IsPlainColor(Color)) return false;
  return Add(ColorValueOf(Color), TimeMs);
}

// Recording a time later than the front entry's keeps entries_ sorted without a sort: with 5000 in
// front, a TimeMs of 4000 is stored as 5001. In an empty history a TimeMs of 0 becomes 1, as 0
// stands for an unknown time.
bool TColorHistory::Add(const TColorValue& Value, std::int64_t TimeMs) {
  const TColor Color = Value.Color;
  if (!IsPlainColor(Color)) return false;
  std::optional<TColorValue> value;
  if (!IsPlainColorValue(Value)) value = Value;
  // Never before the newest entry (a clock set back), never "unknown".
  // Capped where the file's times end, so a time read back is always one it can hold.
  const std::int64_t time = std::min(
      kLatestTime, std::max<std::int64_t>({TimeMs, entries_.empty() ? 1 : entries_.front().Time + 1, 1}));
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [Color](const THistoryEntry& e) { return e.Color == Color; });
  if (it != entries_.end()) {
    it->Time = time;
    it->Value = value;
    // Moves the entry to the front and shifts the ones before it back by one: A B C with C taken
    // again becomes C A B. The count stays the same, so no Trim is needed.
    std::rotate(entries_.begin(), it, it + 1);
  } else {
    // The list may exceed the capacity by one here; Trim then cuts from the back, where the oldest
    // entry is.
    entries_.insert(entries_.begin(), THistoryEntry{Color, time, value});
    Trim();
  }
  SyncColors();
  return true;
}

bool TColorHistory::RemoveAt(int Index) {
  if (Index < 0 || Index >= Count()) return false;
  entries_.erase(entries_.begin() + Index);
  SyncColors();
  return true;
}

void TColorHistory::Clear() {
  entries_.clear();
  colors_.clear();
}

void TColorHistory::Assign(const THistoryEntries& Entries) {
  // Newest builds a separate list before the assignment, so Entries may even be this history's
  // own.
  entries_ = Newest(Entries, static_cast<std::size_t>(capacity_));
  SyncColors();
}

// Leaves colors_ as it was, so the caller has to run SyncColors afterwards.
void TColorHistory::Trim() {
  if (Count() > capacity_) entries_.resize(static_cast<std::size_t>(capacity_));
}

void TColorHistory::SyncColors() {
  colors_.resize(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) colors_[i] = entries_[i].Color;
}

std::string HistoryFileText(const THistoryEntries& Entries) {
  std::string text(kHeader2);
  text += '\n';
  // Reserves 23 bytes an entry: eight for the color and blank, up to 14 digits, and the line feed.
  // Longer times only make the string grow.
  text.reserve(text.size() + Entries.size() * (kMaxLine - 1));
  // Holds 32 bytes. Even a 19-digit time needs just 8 + 19 + 1 and the closing NUL, 29 in all, so
  // n is the full length written.
  char line[kMaxLine + 8];
  for (const THistoryEntry& e : Entries) {
    const TColor c = e.Color;
    const int n = e.Time > 0 ? std::snprintf(line, sizeof line, "#%02x%02x%02x %lld\n", GetRValue(c), GetGValue(c),
                                             GetBValue(c), static_cast<long long>(e.Time))
                             : std::snprintf(line, sizeof line, "#%02x%02x%02x\n", GetRValue(c), GetGValue(c),
                                             GetBValue(c));
    text.append(line, static_cast<std::size_t>(n));
  }
  return text;
}

THistoryReader::THistoryReader(int MaxEntries)
    : maxEntries_(static_cast<std::size_t>(std::clamp(MaxEntries, 1, kMaxHistorySize))) {
  seen_.reserve(maxEntries_);
}

// Reports lineNo_ as the bad line, so the line must be counted before this is called. Entries
// gathered so far are dropped, because one bad line voids the whole text.
bool THistoryReader::Fail() {
  parse_.Entries.clear();
  parse_.BadLine = lineNo_;
  done_ = true;
  return false;
}

bool THistoryReader::Line(std::string_view Text) {
  ++lineNo_;
  if (!Text.empty() && Text.back() == '\r') Text.remove_suffix(1);
  if (version_ == 0) {
    if (Text == kHeader2) version_ = 2;
    else if (Text == kHeader1) version_ = 1;
    else return Fail();
    return true;
  }
  // Reached only after the header, so a blank line is skipped here while a blank first line fails
  // above.
  if (Text.empty()) return true;
  THistoryEntry e;
  if (!ParseHexColor(Text.substr(0, 7), e.Color)) return Fail();
  if (Text.size() > 7) {
    // Version 1 knows no times.
    if (version_ < 2 || Text[7] != ' ' || !ParseTime(Text.substr(8), e.Time)) return Fail();
  }
  // A repeated color keeps its first place and takes the later time: red at 5, blue at 9, red at
  // 12 gives red at 12, then blue at 9. Nothing is sorted here.
  const auto [it, fresh] = seen_.emplace(e.Color, parse_.Entries.size());
  if (!fresh) {
    THistoryEntry& first = parse_.Entries[it->second];
    first.Time = std::max(first.Time, e.Time);
    return true;
  }
  parse_.Entries.push_back(e);
  if (parse_.Entries.size() < maxEntries_) return true;
  done_ = true;
  return false;
}

bool THistoryReader::Feed(std::string_view Piece) {
  while (!done_ && !Piece.empty()) {
    const std::size_t end = Piece.find('\n');
    const std::string_view part = Piece.substr(0, end);
    // Checked before anything is appended, so partial_ never grows past kMaxLine even when a piece
    // holds no line end. Line is not called for such a line, hence the separate count.
    if (partial_.size() + part.size() > kMaxLine) {
      // Too long to be an entry: counted as the line it is.
      ++lineNo_;
      return Fail();
    }
    if (end == std::string_view::npos) {
      partial_.append(part);
      return true;
    }
    Piece.remove_prefix(end + 1);
    // A line lying whole within the piece is read in place; only one cut between pieces is joined
    // in partial_ first.
    if (partial_.empty()) {
      Line(part);
    } else {
      partial_.append(part);
      Line(partial_);
      partial_.clear();
    }
  }
  return !done_;
}

THistoryParse THistoryReader::Finish() {
  // After a stop, partial_ may still hold the start of a refused line, so done_ is tested first.
  // Swapping the text out leaves partial_ empty, and a second Finish reads nothing twice.
  if (!done_ && !partial_.empty()) {
    std::string last;
    last.swap(partial_);
    Line(last);
  }
  done_ = true;
  return Result();
}

THistoryParse THistoryReader::Result() const {
  THistoryParse r = parse_;
  // Validity rests on BadLine alone, which is why a text that never reached Line, an empty one,
  // counts as valid.
  r.Valid = r.BadLine == 0;
  return r;
}

THistoryParse ParseHistoryFile(std::string_view Text, int MaxEntries) {
  THistoryReader reader(MaxEntries);
  reader.Feed(Text);
  return reader.Finish();
}

THistoryEntries MergeHistory(const THistoryEntries& Ours, const THistoryEntries& Base, const THistoryEntries& Disk,
                             int Capacity) {
  std::unordered_map<TColor, std::int64_t> base;
  base.reserve(Base.size());
  for (const THistoryEntry& e : Base) base.emplace(e.Color, e.Time);
  THistoryEntries all;
  all.reserve(Disk.size() + Ours.size());
  for (const THistoryEntry& e : Disk) {
    const auto it = base.find(e.Color);
    // With red at 10 in Base, red at 10 on Disk is left out, so it survives only through Ours; red
    // at 20 on Disk was taken again and comes in.
    if (it == base.end() || e.Time > it->second) all.push_back(e);
  }
  // Ours goes in whole, so a color gone from Disk stays if Ours holds it. Disk stands first, so at
  // equal times its entry and value win in Newest.
  all.insert(all.end(), Ours.begin(), Ours.end());
  return Newest(all, static_cast<std::size_t>(std::clamp(Capacity, 1, kMaxHistorySize)));
}

std::string HistoryValuesFileName(const std::string& Path) { return Path + ".values"; }

std::string HistoryValuesText(const THistoryEntries& Entries) {
  std::string text(kValuesHeader);
  text += '\n';
  char number[64];
  for (const THistoryEntry& e : Entries) {
    // Entries without a known time are left out because ApplyHistoryValues matches by time and
    // ignores times of 0 or less.
    if (!e.Value || e.Time <= 0) continue;
    const TColor c = e.Color;
    char head[48];
    const int n = std::snprintf(head, sizeof head, "#%02x%02x%02x %lld %s", GetRValue(c), GetGValue(c),
                                GetBValue(c), static_cast<long long>(e.Time), SpaceName(e.Value->Space));
    text.append(head, static_cast<std::size_t>(n));
    for (double x : e.Value->C) {
      // The shortest text that reads back as the same double.
      const auto r = std::to_chars(number, number + sizeof number, x);
      text += ' ';
      text.append(number, r.ptr);
    }
    text += '\n';
  }
  return text;
}

THistoryValuesParse ApplyHistoryValues(std::string_view Text, THistoryEntries& Entries) {
  THistoryValuesParse r;
  std::unordered_map<TColor, std::size_t> at;
  at.reserve(Entries.size());
  // emplace keeps the first place of a color, so if Entries repeats one, only its first entry can
  // get a value.
  for (std::size_t i = 0; i < Entries.size(); ++i) at.emplace(Entries[i].Color, i);
  int lineNo = 0;
  while (!Text.empty()) {
    const std::size_t end = Text.find('\n');
    std::string_view line = Text.substr(0, end);
    Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNo == 1) {
      if (line == kValuesHeader) continue;
      r.BadLine = 1;
      return r;
    }
    if (line.empty()) continue;
    TColor color = 0;
    std::int64_t time = 0;
    TColorValue value;
    if (line.size() > kMaxValueLine || !ParseValueLine(line, color, time, value)) {
      // Only the first bad line is remembered; later lines are still read and applied.
      if (r.BadLine == 0) r.BadLine = lineNo;
      continue;
    }
    const auto it = at.find(color);
    if (it == at.end()) continue;
    THistoryEntry& e = Entries[it->second];
    // A value written for red at 10 is ignored once the entry says red at 20, since the later take
    // did not bring that value.
    if (e.Time != time || time <= 0 || IsPlainColorValue(value)) continue;
    // Counted only while the entry has no value, so two lines for one entry count once and the
    // later line wins.
    if (!e.Value) ++r.Applied;
    e.Value = value;
  }
  return r;
}
