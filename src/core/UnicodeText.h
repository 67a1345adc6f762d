#pragma once
// Names in palette files come as UTF-16 (Adobe's formats) or as 8-bit text; inside
// the program they are UTF-8.

#include <string>
#include <string_view>

// Appends CodePoint (at most U+10FFFF) as UTF-8.
void AppendUtf8(std::string& Out, char32_t CodePoint);
// UTF-16 code units to UTF-8. An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view Text);
// UTF-8 to UTF-16 code units. A byte that does not start a well-formed UTF-8 sequence
// is taken as a Latin-1 character, so text of an 8-bit file keeps every letter.
std::u16string Utf8ToUtf16(std::string_view Text);
// Text with every byte that is not part of well-formed UTF-8 read as Latin-1.
std::string ValidUtf8(std::string_view Text);
