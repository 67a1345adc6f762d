/*
 * Copies text bytewise, counting a character at each byte that is not a UTF-8 continuation, so a
 * cut falls only before a new character.
 */
#include "core/MessageQuote.h"

std::string QuoteStart(std::string_view Text, std::size_t MaxChars) {
  std::string q;
  std::size_t chars = 0, i = 0;
  for (; i < Text.size(); ++i) {
    const auto c = static_cast<unsigned char>(Text[i]);
    const bool continuation = (c & 0xC0) == 0x80;
    if (!continuation) {
      if (chars == MaxChars) break;
      ++chars;
    }
    q += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
  }
  if (i < Text.size()) q += "...";
  return q;
}
