#include "core/ColorHistory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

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

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHex(std::string_view Text, TColor& Color) {
  if (Text.size() != 7 || Text[0] != '#') return false;
  int v[6];
  for (int i = 0; i < 6; ++i)
    if ((v[i] = HexDigit(Text[static_cast<std::size_t>(i) + 1])) < 0) return false;
  Color = RGB(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
  return true;
}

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
  std::unordered_map<TColor, std::size_t> at;
  at.reserve(List.size());
  THistoryEntries out;
  out.reserve(List.size());
  for (const THistoryEntry& e : List) {
    if (!IsPlainColor(e.Color)) continue;
    const auto [it, fresh] = at.emplace(e.Color, out.size());
    if (fresh)
      out.push_back(e);
    else
      out[it->second].Time = std::max(out[it->second].Time, e.Time);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const THistoryEntry& a, const THistoryEntry& b) { return a.Time > b.Time; });
  if (out.size() > Capacity) out.resize(Capacity);
  return out;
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
  // Never before the newest entry (a clock set back), never "unknown".
  // Capped where the file's times end, so a time read back is always one it can hold.
  const std::int64_t time = std::min(
      kLatestTime, std::max<std::int64_t>({TimeMs, entries_.empty() ? 1 : entries_.front().Time + 1, 1}));
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [Color](const THistoryEntry& e) { return e.Color == Color; });
  if (it != entries_.end()) {
    it->Time = time;
    std::rotate(entries_.begin(), it, it + 1);
  } else {
    entries_.insert(entries_.begin(), THistoryEntry{Color, time});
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
  entries_ = Newest(Entries, static_cast<std::size_t>(capacity_));
  SyncColors();
}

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
  text.reserve(text.size() + Entries.size() * (kMaxLine - 1));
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
  if (Text.empty()) return true;
  THistoryEntry e;
  if (!ParseHex(Text.substr(0, 7), e.Color)) return Fail();
  if (Text.size() > 7) {
    // Version 1 knows no times.
    if (version_ < 2 || Text[7] != ' ' || !ParseTime(Text.substr(8), e.Time)) return Fail();
  }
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
    if (it == base.end() || e.Time > it->second) all.push_back(e);
  }
  all.insert(all.end(), Ours.begin(), Ours.end());
  return Newest(all, static_cast<std::size_t>(std::clamp(Capacity, 1, kMaxHistorySize)));
}
