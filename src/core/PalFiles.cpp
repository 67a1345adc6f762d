/*
 * Decodes three palette formats from memory into colors, with thin wrappers that first load the
 * file through LoadFileBytes. The text format is split into lines and words, the swatch format is
 * walked by TByteReader, and the color table is read by fixed offsets after one size check. The
 * text and table readers build a list of values that ColorLines can turn into text, while swatches
 * go through AcoColorToColor. Results are built in locals, so an exception leaves the caller with
 * nothing half filled.
 */
#include "core/PalFiles.h"

#include "core/UserFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/ColorNames.h"
#include "core/Exceptions.h"
#include "core/IntText.h"
#include "core/MathUtils.h"
#include "core/RGBCIEUtils.h"
#include "core/RGBCMYKUtils.h"
#include "core/RGBHSVUtils.h"

const char* const kAcoVersionNotSupported =
    "The file you are trying to load is not (yet) supported.\r"
    "Please submit the file for testing to Orvex so loading of this version will be supported too";
const char* const kFileNotFound = "File not found";

namespace {

constexpr std::size_t kActBytes = 256 * 3;

std::string Truncated(const std::string& What) { return "Read beyond end of file: " + What; }

// Reads big-endian fields from a block of bytes; every read checks the remaining
// length first and reports the place it was reading when the data runs out.
class TByteReader {
 public:
  TByteReader(const void* Data, std::size_t Size) : data_(static_cast<const std::uint8_t*>(Data)), size_(Size) {}

  std::size_t Remaining() const { return size_ - pos_; }
  // Record is 1-based; 0 means the header.
  void SetPlace(std::size_t Record, std::size_t Count) {
    // The place only shapes the error message; it does not move the read position.
    record_ = Record;
    count_ = Count;
  }

  void Need(std::size_t Bytes) const {
    // Comparing with what remains, instead of adding to pos_, cannot wrap around for a huge Bytes.
    if (Bytes > Remaining()) Fail();
  }
  std::uint8_t U8() {
    Need(1);
    return data_[pos_++];
  }
  std::uint16_t U16() {
    Need(2);
    const std::uint16_t v = std::uint16_t((data_[pos_] << 8) | data_[pos_ + 1]);
    pos_ += 2;
    return v;
  }
  void Skip(std::size_t Bytes) {
    Need(Bytes);
    pos_ += Bytes;
  }
  // The pointer refers to the caller's block and is good only as long as that block lives.
  const std::uint8_t* Take(std::size_t Bytes) {
    Need(Bytes);
    const std::uint8_t* p = data_ + pos_;
    pos_ += Bytes;
    return p;
  }

 private:
  [[noreturn]] void Fail() const {
    if (record_ == 0) throw EInOutError(Truncated("the swatch file ends inside its header"));
    throw EInOutError(Truncated("the swatch file ends inside color " + std::to_string(record_) + " of " +
                                std::to_string(count_)));
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::size_t record_ = 0;
  std::size_t count_ = 0;
};

// A byte of ink coverage, 0..255, from a share of Full (clamped to it).
int InkByte(double Share, double Full) { return static_cast<int>(Round(std::min(Share, Full) * 255.0 / Full)); }

// The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
// blanks.
bool IsWordBreak(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Words of one line: runs of blanks and control characters separate them; a word
// that starts with a single or double quote runs to the matching quote (a doubled
// quote stands for one). Stops once more than three words are found: only lines of
// exactly three matter.
std::vector<std::string> FirstWords(const char* p, std::size_t n) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < n && IsWordBreak(p[i])) ++i;
  // The limit lets a fourth word in, so that a line with too many words can be told from one with
  // exactly three.
  while (i < n && words.size() <= 3) {
    std::string word;
    if (p[i] == '"' || p[i] == '\'') {
      const char quote = p[i++];
      while (i < n) {
        if (p[i] == quote) {
          // A doubled quote gives one and the word goes on: 'a''b' reads as a'b. Without a closing
          // quote the word runs to the end of the line.
          if (i + 1 < n && p[i + 1] == quote) {
            word += quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        word += p[i++];
      }
    } else {
      const std::size_t start = i;
      while (i < n && !IsWordBreak(p[i])) ++i;
      word.assign(p + start, i - start);
    }
    words.push_back(std::move(word));
    while (i < n && IsWordBreak(p[i])) ++i;
  }
  return words;
}

std::string ColorLines(const std::vector<TColor>& Colors) {
  std::string text;
  for (TColor c : Colors) {
    text += ColorToString(c);
    text += "\r\n";
  }
  return text;
}

}  // namespace

std::vector<std::uint8_t> LoadFileBytes(const std::string& FileName, std::int64_t MaxBytes) {
  std::vector<std::uint8_t> bytes;
  const TUserFileRead file = ReadUserFileInto(FileName, MaxBytes, bytes);
  switch (file.Status) {
    case TUserFileStatus::Read: break;
    // A missing file gets the fixed message that callers can recognise; the other failures carry
    // the file name and the reason.
    case TUserFileStatus::Missing: throw Exception(kFileNotFound);
    case TUserFileStatus::NotRegular:
    case TUserFileStatus::TooLarge:
    case TUserFileStatus::Failed: throw EInOutError("Cannot read file \"" + FileName + "\": " + file.Reason);
  }
  return bytes;
}

TColor AcoColorToColor(std::uint16_t Space, std::uint16_t W, std::uint16_t X, std::uint16_t Y, std::uint16_t Z) {
  switch (Space) {
    case 1:  // HSB
      // 65535 / 182.04 rounds to 360 degrees and 65535 / 257 is 255, so saturation and brightness
      // are passed on a 0..255 scale.
      return HSVToColor(static_cast<int>(Round(W / 182.04)), static_cast<int>(Round(X / 257.0)),
                        static_cast<int>(Round(Y / 257.0)));
    case 2:  // CMYK, 65535 = no ink
      // Subtracting turns the stored value into ink: 65535 becomes 0 and 0 becomes 255.
      return CMYKInksToColor(InkByte(65535 - W, 65535), InkByte(65535 - X, 65535), InkByte(65535 - Y, 65535),
                             InkByte(65535 - Z, 65535));
    case 7:  // Lab
      // The a and b words are reinterpreted as signed before dividing: 0xFB2E is -1234 and gives
      // -12.34.
      return LabToColor(W / 100.0, static_cast<std::int16_t>(X) / 100.0, static_cast<std::int16_t>(Y) / 100.0);
    case 8: {  // grayscale, 0 black .. 10000 white
      // 2000 gives 51; values above 10000 are clamped and give 255.
      const int g = InkByte(W, 10000);
      return RGB(g, g, g);
    }
    case 9:  // wide CMYK, 10000 = full ink
      return CMYKInksToColor(InkByte(W, 10000), InkByte(X, 10000), InkByte(Y, 10000), InkByte(Z, 10000));
    default:  // RGB, and spaces this reader does not know
      // The high byte of each 16-bit channel is kept, so 0xFF80 becomes 255.
      return RGB(W >> 8, X >> 8, Y >> 8);
  }
}

std::vector<TColor> ReadPalColors(const void* Data, std::size_t Size) {
  const char* p = static_cast<const char*>(Data);
  std::size_t n = Size;
  // A UTF-8 byte-order mark is not part of the first line.
  if (n >= 3 && static_cast<unsigned char>(p[0]) == 0xEF && static_cast<unsigned char>(p[1]) == 0xBB &&
      static_cast<unsigned char>(p[2]) == 0xBF) {
    p += 3;
    n -= 3;
  }
  std::vector<TColor> result;
  std::size_t i = 0;
  while (i < n) {
    const std::size_t start = i;
    while (i < n && p[i] != '\r' && p[i] != '\n') ++i;
    const std::size_t end = i;
    // A line ends with CR LF, a lone CR or a lone LF. The LF is taken only if no CR was skipped or
    // it directly follows one, so a pair counts as one ending.
    if (i < n && p[i] == '\r') ++i;
    if (i < n && p[i] == '\n' && (i == end || p[i - 1] == '\r')) ++i;
    if (end == start) continue;
    const std::vector<std::string> words = FirstWords(p + start, end - start);
    if (words.size() != 3) continue;
    const int r = StrToInt(words[0]);
    const int g = StrToInt(words[1]);
    const int b = StrToInt(words[2]);
    result.push_back(RGB(r, g, b));
  }
  return result;
}

std::string ReadPalData(const void* Data, std::size_t Size) { return ColorLines(ReadPalColors(Data, Size)); }

void ReadAcoData(const void* Data, std::size_t Size, AcoColors& Colors) {
  TByteReader in(Data, Size);
  // No place has been set yet, so running out of data here is reported as the header.
  const std::uint16_t version = in.U16();
  if (version >= 3) throw Exception(kAcoVersionNotSupported);
  const std::uint16_t count = in.U16();

  // The smallest record of the version: five fields, plus the shortest name.
  const std::size_t minRecord = version == 0 ? 11 : version == 2 ? 16 : 10;
  // Checked before anything is sized from the count. Version 0 adds a length byte to the ten bytes
  // of fields; version 2 adds two skipped bytes, a length and a terminator, making 16. A version 1
  // file claiming 3 colors with 25 bytes left fails, as it holds at most 2.
  if (std::size_t(count) * minRecord > in.Remaining())
    throw EInOutError(Truncated("the swatch file claims " + std::to_string(count) + " colors but holds at most " +
                                std::to_string(in.Remaining() / minRecord)));

  // Filled here and moved out at the very end, so a failure in a later record leaves Colors as it
  // was.
  AcoColors read;
  read.HasNames = version != 1;
  read.Colors.resize(count);
  if (read.HasNames) read.Names.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    in.SetPlace(i + 1, count);
    const std::uint16_t space = in.U16();
    const std::uint16_t w = in.U16();
    const std::uint16_t x = in.U16();
    const std::uint16_t y = in.U16();
    const std::uint16_t z = in.U16();
    read.Colors[i] = AcoColorToColor(space, w, x, y, z);
    if (version == 0) {
      const std::uint8_t len = in.U8();
      const std::uint8_t* text = in.Take(len);
      read.Names[i].assign(text, text + len);  // 8-bit text, widened byte by byte
    } else if (version == 2) {
      in.Skip(2);
      const std::uint16_t len = in.U16();  // characters including the terminating zero
      // Lengths 0 and 1 both mean an empty name, and the two terminator bytes are consumed in
      // either case.
      const std::size_t chars = len > 0 ? std::size_t(len) - 1 : 0;
      // The whole name is checked before it is allocated: length 5 means 4 characters, so 8 bytes
      // plus 2 for the terminator.
      in.Need(chars * 2 + 2);
      const std::uint8_t* text = in.Take(chars * 2);
      std::u16string& name = read.Names[i];
      name.resize(chars);
      for (std::size_t c = 0; c < chars; ++c) name[c] = char16_t((text[2 * c] << 8) | text[2 * c + 1]);
      in.Skip(2);
    }
  }
  Colors = std::move(read);
}

std::vector<TColor> ReadActColors(const void* Data, std::size_t Size) {
  if (Size < kActBytes)
    throw EInOutError(Truncated("a color table needs " + std::to_string(kActBytes) + " bytes, this file has " +
                                std::to_string(Size)));
  const auto* p = static_cast<const std::uint8_t*>(Data);
  std::vector<TColor> result;
  result.reserve(256);
  // The last triple starts at 765 and ends at byte 767, within the size checked above.
  for (std::size_t i = 0; i < kActBytes; i += 3) result.push_back(RGB(p[i], p[i + 1], p[i + 2]));
  return result;
}

std::string ReadActData(const void* Data, std::size_t Size) { return ColorLines(ReadActColors(Data, Size)); }

std::string ReadPalFile(const std::string& FileName) {
  const std::vector<std::uint8_t> bytes = LoadFileBytes(FileName);
  return ReadPalData(bytes.data(), bytes.size());
}

void ReadAcoFile(const std::string& FileName, AcoColors& Colors) {
  const std::vector<std::uint8_t> bytes = LoadFileBytes(FileName);
  ReadAcoData(bytes.data(), bytes.size(), Colors);
}

std::string ReadActFile(const std::string& FileName) {
  const std::vector<std::uint8_t> bytes = LoadFileBytes(FileName);
  return ReadActData(bytes.data(), bytes.size());
}
