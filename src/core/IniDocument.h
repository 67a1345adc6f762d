#pragma once
// The text of an INI file held line by line, so that writing a value changes only
// that value's line and everything else (comments, blank lines, unknown sections and
// keys, line ends) is written back byte for byte.
//
// Format: "[Name]" opens a section; "Key=Value" inside a section holds a value;
// lines starting with ';' or '#', blank lines and any other text are kept but mean
// nothing. Section and key names are matched without regard to ASCII case and with
// surrounding blanks ignored; where a name occurs twice the first one counts.
// Values are taken without their surrounding blanks.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TIniDocument {
 public:
  TIniDocument() = default;
  // Any bytes are accepted: text that is no INI syntax is kept as meaningless lines.
  explicit TIniDocument(const std::string& Text);

  // The value of Key in Section, or nothing when either is missing.
  std::optional<std::string> Value(const std::string& Section, const std::string& Key) const;

  // Sets the value in place when the key exists; otherwise appends the key at the end
  // of its section (after the section's last key), or appends the section with the
  // key at the end of the text. A new line takes the text's first line end (CR LF or
  // LF; LF for an empty text). Line breaks in Value are replaced by blanks so a value
  // stays one line.
  void SetValue(const std::string& Section, const std::string& Key, const std::string& Value);

  // The whole text, as it would be written to the file.
  std::string Text() const;

 private:
  struct TLine {
    std::string Text;  // without its line end
    std::string End;   // "\r\n", "\n", "\r" or "" (a last line without one)
  };
  // Index of the section's header line, or npos.
  std::size_t FindSection(const std::string& Section) const;
  // Index of the key's line within the section starting at Header, or npos.
  std::size_t FindKey(std::size_t Header, const std::string& Key) const;
  std::string NewLineEnd() const;

  std::vector<TLine> lines_;
};

// Whole numbers of INI values: decimal, or hexadecimal after "0x" or "$" (32 bits, so
// "0xFFFFFFFF" is -1); blanks around the number are allowed. Anything else, including
// numbers beyond the 32-bit range, gives Default.
int IniValueToInt(const std::optional<std::string>& Value, int Default);
