#pragma once
// Whole numbers read from text as users and other programs write them.

#include <string>

// Optional leading spaces, an optional sign, then either decimal digits or
// hexadecimal digits after "$" or "0x". Decimal must fit a 32-bit signed integer;
// hexadecimal may use all 32 bits ("$FFFFFFFF" is -1), as color values do.
// Anything else (empty text, trailing characters, overflow) gives false.
bool TryStrToInt(const std::string& S, int& Value);
// As TryStrToInt, raising EConvertError "'S' is not a valid integer value" on failure
// (S quoted as MessageQuote.h says).
int StrToInt(const std::string& S);
