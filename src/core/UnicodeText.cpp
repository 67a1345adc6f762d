/*
 * Converts between UTF-8 and UTF-16 one code point at a time, with bad input replaced or
 * reinterpreted instead of refused. ValidUtf8 chains the two directions, so whatever bytes go in,
 * well-formed UTF-8 comes out.
 */
#include "core/UnicodeText.h"

namespace {


// The code point of the well-formed UTF-8 sequence at Text[i], and its length; 0 as
// the length when the bytes there are no such sequence (overlong forms, surrogates
// and values above U+10FFFF included).
std::size_t DecodeUtf8(std::string_view Text, std::size_t i, char32_t& c) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(Text[k]); };
  const unsigned char lead = b(i);
  std::size_t len = 0;
  // The smallest value that needs this length: C0 80 decodes to 0, which is below 0x80, and is
  // refused as overlong.
  char32_t min = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    len = 2, c = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3, c = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4, c = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text; this also keeps the loop below inside Text.
  if (i + len > Text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    // E2 82 AC runs through 0x2, 0x82 and 0x20AC.
    c = (c << 6) | (b(i + k) & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

// Surrogates are not checked for here; Utf16ToUtf8 replaces them before it calls.
void AppendUtf8(std::string& Out, char32_t c) {
  if (c < 0x80) {
    Out += static_cast<char>(c);
  } else if (c < 0x800) {
    Out += static_cast<char>(0xC0 | (c >> 6));
    Out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    Out += static_cast<char>(0xE0 | (c >> 12));
    Out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (c >> 18));
    Out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf16ToUtf8(std::u16string_view Text) {
  std::string out;
  out.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size(); ++i) {
    char32_t c = Text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 && Text[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (Text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view Text) {
  std::u16string out;
  out.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size();) {
    char32_t c = 0;
    std::size_t len = DecodeUtf8(Text, i, c);
    if (len == 0) {
      // Only this one byte is consumed, so decoding resumes at the very next one: E9 followed by
      // "t" gives "ét".
      c = static_cast<unsigned char>(Text[i]);
      len = 1;
    }
    i += len;
    if (c >= 0x10000) {
      // Twenty bits remain, ten for each surrogate.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string ValidUtf8(std::string_view Text) { return Utf16ToUtf8(Utf8ToUtf16(Text)); }
