#pragma once
// Splitting a text into lines the way every text reader here does: CR LF, a lone CR
// and a lone LF each end a line, and a final line break does not start an empty line.

#include <cstddef>
#include <string_view>

// Calls Visit(line) for every line of Text, without its line break; stops early when
// Visit returns false.
template <typename F>
void ForEachLine(std::string_view Text, F Visit) {
  std::size_t start = 0;
  const std::size_t n = Text.size();
  while (start < n) {
    std::size_t end = start;
    while (end < n && Text[end] != '\r' && Text[end] != '\n') ++end;
    if (!Visit(Text.substr(start, end - start))) return;
    if (end < n && Text[end] == '\r' && end + 1 < n && Text[end + 1] == '\n')
      start = end + 2;
    else
      start = end + 1;
  }
}
