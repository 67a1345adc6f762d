#pragma once
// Quoting a piece of a user's file in a message: at most the first 40 characters
// (a damaged file may hold a line of megabytes, which no message box can show),
// with "..." when there was more, control characters shown as "?", and never a
// UTF-8 character cut in half.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxQuotedChars = 40;

std::string QuoteStart(std::string_view Text, std::size_t MaxChars = kMaxQuotedChars);
