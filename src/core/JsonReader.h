#pragma once
// A JSON text (RFC 8259) as a tree, for the formats that come as JSON (design tokens).
//
// Strict where a wrong reading would pass unnoticed (no comments, no trailing commas, no
// single quotes, strings of valid escapes), bounded where a file could exhaust the
// program: values nest at most kMaxJsonDepth deep (the parser's recursion follows the
// nesting, so this bounds its stack too) and a text holds at most kMaxJsonValues values
// (some 100 MB held; a design token of a palette takes ten).
// A number that does not fit a double (1e400) is refused rather than read as infinity.
// A leading UTF-8 byte-order mark is skipped. No Qt here: the fuzz target links this alone.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr int kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonValues = std::size_t(1) << 20;

enum class TJsonKind { Null, Bool, Number, String, Array, Object };

struct TJsonValue {
  TJsonKind Kind = TJsonKind::Null;
  bool Bool = false;
  double Number = 0;
  std::string Text;                                       // a string's text, UTF-8
  std::vector<TJsonValue> Items;                          // an array's values
  std::vector<std::pair<std::string, TJsonValue>> Members;  // an object's members, in file order

  bool IsObject() const { return Kind == TJsonKind::Object; }
  bool IsString() const { return Kind == TJsonKind::String; }
  bool IsNumber() const { return Kind == TJsonKind::Number; }
  bool IsArray() const { return Kind == TJsonKind::Array; }
  // The member named Name of an object (the last one when a name repeats, as most
  // readers take it); null for a missing member or when this is no object.
  const TJsonValue* Find(std::string_view Name) const;
};

// The text's one value. Raises EConvertError "line L, column C: ..." naming what is wrong.
// MaxValues lowers the ceiling on values (for tests).
TJsonValue ParseJson(std::string_view Text, std::size_t MaxValues = kMaxJsonValues);
