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
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

  // Section alone, for reading later without the rest of the text: its first
  // occurrence's keys with the values they have now, so Value gives for them what it
  // gives here; comments and other sections are left out. Empty when it is missing.
  TIniDocument SectionOnly(const std::string& Section) const;

 private:
  // The text is kept once, as it was read; the document is a list of pieces over it.
  // A piece is one section header, one key line, or a run of any number of lines that
  // mean nothing (blank lines, comments, junk, keys no lookup reaches), so a file of
  // blank lines is one piece. Each piece costs a few bytes whatever its length.
  enum TKind : std::uint8_t { pkOther, pkSection, pkKey };
  struct TPiece {
    // Where it begins in text_ (low and high bits), or the index of its text in owned_.
    std::uint32_t BeginLow = 0;
    std::uint32_t Length = 0;  // with its line end, if any
    std::uint8_t BeginHigh = 0;
    TKind Kind = pkOther;
    bool Owned = false;  // written since the text was read
    std::size_t Begin() const { return std::size_t(BeginHigh) << 32 | BeginLow; }
    void SetBegin(std::size_t At) {
      BeginLow = static_cast<std::uint32_t>(At);
      BeginHigh = static_cast<std::uint8_t>(std::uint64_t(At) >> 32);
    }
  };
  static constexpr std::uint32_t kEnd = 0xFFFFFFFFu;  // pieces added after the last one
  // A name's place in a sorted table, so a lookup does not read every line: the hash
  // of the name (and, for a key, of its section's header), the piece it names, and for
  // a key its section's header (two sections' keys may share a hash).
  struct TNameEntry {
    std::uint32_t Hash;
    std::uint32_t Piece;
    std::uint32_t Header = kEnd;
  };

  std::string_view PieceText(std::uint32_t Piece) const;  // with the line end
  std::string_view PieceLine(std::uint32_t Piece) const;  // without it
  // The header piece of the section's first occurrence, or kEnd.
  std::uint32_t FindSection(const std::string& Section) const;
  // The key's line in the section whose header is Header, or kEnd.
  std::uint32_t FindKey(std::uint32_t Header, const std::string& Key) const;
  std::uint32_t Add(std::string Text, TKind Kind);
  bool Matches(std::uint32_t Piece, const std::string& Name) const;
  std::uint32_t Find(const std::vector<TNameEntry>& Table, std::uint32_t Hash, const std::string& Name,
                     std::uint32_t Header = kEnd) const;

  std::string text_;
  std::vector<TPiece> pieces_;  // those of text_ first, in its order, then the added ones
  std::uint32_t read_ = 0;      // how many pieces text_ made
  std::vector<std::string> owned_;
  // The pieces added after each read piece (kEnd: after all), in order.
  std::map<std::uint32_t, std::vector<std::uint32_t>> after_;
  std::vector<TNameEntry> sections_, keys_;  // sorted: the read pieces
  std::vector<TNameEntry> addedSections_, addedKeys_;  // in the order they were added
  // Per read section that was given a new key: its last read key (else its header).
  std::map<std::uint32_t, std::uint32_t> lastKey_;
  std::string newLineEnd_ = "\n";
};

// Whole numbers of INI values: decimal, or hexadecimal after "0x" or "$" (32 bits, so
// "0xFFFFFFFF" is -1); blanks around the number are allowed. Anything else, including
// numbers beyond the 32-bit range, gives Default.
int IniValueToInt(const std::optional<std::string>& Value, int Default);
