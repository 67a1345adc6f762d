#include "core/ColorHistory.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view kHeader = "Tintora color history 1";

bool IsPlainColor(TColor Color) { return Color >= 0 && Color <= 0xFFFFFF; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHexLine(std::string_view Line, TColor& Color) {
  if (Line.size() != 7 || Line[0] != '#') return false;
  int v[6];
  for (int i = 0; i < 6; ++i)
    if ((v[i] = HexDigit(Line[static_cast<std::size_t>(i) + 1])) < 0) return false;
  Color = RGB(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
  return true;
}

bool Contains(const std::vector<TColor>& List, TColor Color) {
  return std::find(List.begin(), List.end(), Color) != List.end();
}

}  // namespace

TColorHistory::TColorHistory(int Capacity) : capacity_(std::clamp(Capacity, 1, kMaxHistorySize)) {}

void TColorHistory::SetCapacity(int Value) {
  capacity_ = std::clamp(Value, 1, kMaxHistorySize);
  Trim();
}

bool TColorHistory::Add(TColor Color) {
  if (!IsPlainColor(Color)) return false;
  if (!colors_.empty() && colors_.front() == Color) return false;
  const auto it = std::find(colors_.begin(), colors_.end(), Color);
  if (it != colors_.end()) {
    std::rotate(colors_.begin(), it, it + 1);
  } else {
    colors_.insert(colors_.begin(), Color);
    Trim();
  }
  return true;
}

bool TColorHistory::RemoveAt(int Index) {
  if (Index < 0 || Index >= Count()) return false;
  colors_.erase(colors_.begin() + Index);
  return true;
}

void TColorHistory::Assign(const std::vector<TColor>& Colors) {
  colors_.clear();
  for (TColor c : Colors)
    if (IsPlainColor(c) && !Contains(colors_, c)) colors_.push_back(c);
  Trim();
}

void TColorHistory::Trim() {
  if (Count() > capacity_) colors_.resize(static_cast<std::size_t>(capacity_));
}

std::string HistoryFileText(const std::vector<TColor>& Colors) {
  std::string text(kHeader);
  text += '\n';
  text.reserve(text.size() + Colors.size() * 8);
  char line[9];
  for (TColor c : Colors) {
    std::snprintf(line, sizeof line, "#%02x%02x%02x\n", GetRValue(c), GetGValue(c), GetBValue(c));
    text.append(line, 8);
  }
  return text;
}

THistoryParse ParseHistoryFile(std::string_view Text) {
  THistoryParse r;
  int lineNo = 0;
  std::size_t at = 0;
  bool header = false;
  while (at < Text.size()) {
    std::size_t end = Text.find('\n', at);
    if (end == std::string_view::npos) end = Text.size();
    std::string_view line = Text.substr(at, end - at);
    at = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!header) {
      if (line != kHeader) {
        r.Colors.clear();
        r.BadLine = lineNo;
        return r;
      }
      header = true;
      continue;
    }
    if (line.empty()) continue;
    TColor c;
    if (!ParseHexLine(line, c)) {
      r.Colors.clear();
      r.BadLine = lineNo;
      return r;
    }
    r.Colors.push_back(c);
  }
  r.Valid = true;
  return r;
}

std::vector<TColor> MergeHistory(const std::vector<TColor>& Ours, const std::vector<TColor>& Base,
                                 const std::vector<TColor>& Disk, int Capacity) {
  std::vector<TColor> merged;
  for (TColor c : Disk)
    if (!Contains(Base, c) && !Contains(merged, c)) merged.push_back(c);
  for (TColor c : Ours)
    if (!Contains(merged, c)) merged.push_back(c);
  TColorHistory h(Capacity);
  h.Assign(merged);
  return h.Colors();
}
