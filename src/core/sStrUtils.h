#pragma once
// Text helpers that match ASCII letters without case (hint texts, color names).

#include <string>

// S with every occurrence of OldPattern replaced by NewPattern, matching ASCII letters
// without case. Scanning resumes behind each match in S, so inserted text is never
// matched again. An empty OldPattern leaves S as it is.
std::string ReplaceAllNoCase(const std::string& S, const std::string& OldPattern, const std::string& NewPattern);

// Whether A and B are the same text but for the case of ASCII letters.
bool SameTextAscii(const std::string& A, const char* B);
