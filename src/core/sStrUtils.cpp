/*
 * Compares text byte by byte, folding only A to Z to lower case, so the bytes of UTF-8 letters
 * must match exactly.
 */
#include "core/sStrUtils.h"

namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool MatchesAt(const std::string& s, std::size_t pos, const std::string& pattern) {
  // Needs pos <= s.size(), or the subtraction would wrap; the caller's loop stays below the size.
  if (s.size() - pos < pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (FoldAscii(s[pos + i]) != FoldAscii(pattern[i])) return false;
  return true;
}

}  // namespace

std::string ReplaceAllNoCase(const std::string& S, const std::string& OldPattern, const std::string& NewPattern) {
  if (OldPattern.empty()) return S;
  std::string result;
  result.reserve(S.size());
  std::size_t pos = 0;
  while (pos < S.size()) {
    if (MatchesAt(S, pos, OldPattern)) {
      result += NewPattern;
      pos += OldPattern.size();
    } else {
      result += S[pos++];
    }
  }
  return result;
}

bool SameTextAscii(const std::string& A, const char* B) {
  std::size_t i = 0;
  for (; i < A.size() && B[i] != '\0'; ++i)
    if (FoldAscii(A[i]) != FoldAscii(B[i])) return false;
  // Both must end together: "red" and "redder" agree up to i = 3 but are not the same.
  return i == A.size() && B[i] == '\0';
}
