/*
 * Turns swatch exchange bytes into a packed palette, and a palette back into such bytes. Reading
 * steps from block to block by the stated lengths and gives each payload to a bounded reader; what
 * that reader raises is fatal in an announced block, but only ends the walk in the bytes after
 * those. Writing gathers each payload in a scratch string first, because a block's length stands
 * before its content.
 */
#include "core/AseFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/BigEndian.h"
#include "core/CssColorSpaces.h"
#include "core/Exceptions.h"
#include "core/MathUtils.h"
#include "core/RGBCIEUtils.h"
#include "core/RGBCMYKUtils.h"
#include "core/UnicodeText.h"

namespace {

constexpr std::uint16_t kGroupStart = 0xC001;
constexpr std::uint16_t kGroupEnd = 0xC002;
constexpr std::uint16_t kColorEntry = 0x0001;
// Two bytes of type and four of length; the length in a block does not count them.
constexpr std::size_t kBlockHeader = 6;

// Copying the bits avoids reading the bytes through a float pointer, which would break C++'s
// aliasing and alignment rules.
float F32(const std::uint8_t* p) {
  const std::uint32_t bits = GetU32BE(p);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::string Place(std::size_t Block, std::uint32_t Count) {
  return "block " + std::to_string(Block) + " of " + std::to_string(Count);
}

// Reads the fields of one block's payload; every read stays inside it.
class TBlockReader {
 public:
  TBlockReader(const std::uint8_t* Data, std::size_t Size, std::string Where)
      : p_(Data), n_(Size), where_(std::move(Where)) {}

  // Every read calls this before it moves pos_, so pos_ stays at or below n_ and the subtraction
  // cannot wrap.
  void Need(std::size_t Bytes, const char* What) const {
    if (Bytes > n_ - pos_) throw EConvertError(where_ + ": the block ends inside its " + What);
  }
  std::uint16_t U16Field(const char* What) {
    Need(2, What);
    pos_ += 2;
    return GetU16BE(p_ + pos_ - 2);
  }
  std::string Name() {
    // The count is in 16-bit units, not bytes: a count of 4 takes 8 bytes. A count of 0 gives an
    // empty name.
    const std::uint16_t units = U16Field("name length");
    Need(std::size_t(units) * 2, "name");
    std::u16string name;
    name.reserve(units);
    for (std::size_t i = 0; i < units; ++i) name += static_cast<char16_t>(GetU16BE(p_ + pos_ + 2 * i));
    pos_ += std::size_t(units) * 2;
    while (!name.empty() && name.back() == u'\0') name.pop_back();  // the terminator
    return Utf16ToUtf8(name);
  }
  std::string Model() {
    Need(4, "color model");
    pos_ += 4;
    return std::string(reinterpret_cast<const char*>(p_ + pos_ - 4), 4);
  }
  double Component() {
    Need(4, "color values");
    const float f = F32(p_ + pos_);
    pos_ += 4;
    // A NaN would slip past both comparisons in Byte and reach the conversion to int; an infinity
    // would go unclamped into the Lab conversion.
    if (!std::isfinite(f)) throw EConvertError(where_ + ": a color value is no finite number");
    return f;
  }
  const std::string& Where() const { return where_; }

 private:
  const std::uint8_t* p_;
  std::size_t n_;
  std::size_t pos_ = 0;
  std::string where_;
};

// Shares outside 0..1 are clamped, not refused; 0.2 gives 51.
int Byte(double Share) {
  if (Share <= 0) return 0;
  if (Share >= 1) return 255;
  return static_cast<int>(Round(Share * 255.0));
}

TColorListEntry ReadColor(TBlockReader& In) {
  TColorListEntry entry;
  entry.Name = In.Name();
  const std::string model = In.Model();
  if (model == "RGB ") {
    // Declarators in one statement run from left to right, so the components are taken in file
    // order. As arguments of one call their order would not be fixed.
    const int r = Byte(In.Component()), g = Byte(In.Component()), b = Byte(In.Component());
    entry.Value = r | (g << 8) | (b << 16);
  } else if (model == "CMYK") {
    const int c = Byte(In.Component()), m = Byte(In.Component()), y = Byte(In.Component()), k = Byte(In.Component());
    entry.Value = CMYKInksToColor(c, m, y, k);
  } else if (model == "LAB ") {
    // Only lightness is scaled: a stored 0.5 becomes L* 50, while a* and b* pass through
    // unchanged.
    const double l = In.Component() * 100.0, a = In.Component(), b = In.Component();
    // Adobe's Lab is CIE's on D50: read as CSS's lab() reads it, so the swatch keeps
    // its color (a color outside sRGB becomes the nearest sRGB color).
    entry.Value = CieLabToColor({l, a, b});
  } else if (model == "Gray") {
    const int g = Byte(In.Component());
    entry.Value = g | (g << 8) | (g << 16);
  } else {
    std::string shown;
    // Control characters become question marks to keep the message readable. The cast matters
    // where char is signed: bytes from 0x80 up would be negative and be replaced too.
    for (char c : model) shown += static_cast<unsigned char>(c) >= 0x20 && c != 0x7F ? c : '?';
    throw EConvertError(In.Where() + ": the color model \"" + shown + "\" is none of RGB, CMYK, LAB and Gray");
  }
  // The color type (global, spot, normal) follows; it does not change the color, and
  // writers that leave it out are read as well.
  return entry;
}

void PutF32(std::string& Out, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  PutU32BE(Out, bits);
}

// Payload must be complete when this is called, since its size is written ahead of it.
void PutBlock(std::string& Out, std::uint16_t Type, const std::string& Payload) {
  PutU16BE(Out, Type);
  PutU32BE(Out, static_cast<std::uint32_t>(Payload.size()));
  Out += Payload;
}

}  // namespace

TPackedPalette ReadAseData(const void* Data, std::size_t Size) {
  const auto* p = static_cast<const std::uint8_t*>(Data);
  if (Size == 0) throw EConvertError("the file is empty: a swatch exchange file starts with \"ASEF\"");
  // The size test comes first so that memcmp does not read past a shorter buffer.
  if (Size < 4 || std::memcmp(p, "ASEF", 4) != 0)
    throw EConvertError("no swatch exchange file: it does not start with \"ASEF\"");
  if (Size < 12) throw EInOutError("the swatch exchange file ends inside its header");
  const std::uint16_t major = GetU16BE(p + 4), minor = GetU16BE(p + 6);
  if (major != 1)
    throw EConvertError("swatch exchange version " + std::to_string(major) + "." + std::to_string(minor) +
                        " is not supported (only 1.x)");
  const std::uint32_t count = GetU32BE(p + 8);

  TPackedPalette palette;
  // Set by the first group even when its name is empty, so a later group cannot supply the title.
  bool titled = false;
  std::size_t pos = 12;
  for (std::size_t block = 1;; ++block) {
    const bool announced = block <= count;
    // pos does not pass Size, because each step forward was checked against what was left.
    const std::size_t left = Size - pos;
    if (!announced && left == 0) break;
    if (left < kBlockHeader) {
      if (!announced) break;  // trailing bytes after the announced blocks
      if (left == 0)
        throw EInOutError("the swatch exchange file ends after " + std::to_string(block - 1) + " of its " +
                          std::to_string(count) + " blocks");
      throw EInOutError("the swatch exchange file ends inside the header of " + Place(block, count));
    }
    const std::uint16_t type = GetU16BE(p + pos);
    const std::uint32_t length = GetU32BE(p + pos + 2);
    // left is at least the header size here, so the subtraction cannot wrap; adding length to pos
    // instead could overflow where size_t has 32 bits.
    if (length > left - kBlockHeader) {
      if (!announced) break;
      throw EInOutError(Place(block, count) + " claims " + std::to_string(length) + " bytes, but only " +
                        std::to_string(left - kBlockHeader) + " are left in the file");
    }
    TBlockReader in(p + pos + kBlockHeader, length, Place(block, count));
    try {
      if (type == kColorEntry) {
        // Both lists grow only after the whole color has been read, so a block that fails leaves
        // no color without its name.
        const TColorListEntry entry = ReadColor(in);
        palette.Colors.push_back(entry.Value);
        palette.Names.push_back(entry.Name);
      } else if (type == kGroupStart) {
        // A group start without payload has no name count to read, and Name would raise an error
        // for it.
        std::string name = length > 0 ? in.Name() : std::string();
        if (!titled) palette.Title = std::move(name);
        titled = true;
      } else if (type != kGroupEnd && !announced) {
        break;  // no block: bytes after the announced ones
      }
    } catch (const EConvertError&) {
      if (announced) throw;
      break;  // bytes after the announced blocks that only look like one
    }
    // Steps by the stated length, not by what was read: a block at 12 with length 30 puts the next
    // at 48.
    pos += kBlockHeader + length;
  }
  // When no color has a name, the palette carries no names at all instead of an empty one for each
  // color.
  if (!palette.Names.AnyNamed()) palette.Names.clear();
  return palette;
}

TPalette ParseAse(const void* Data, std::size_t Size) { return Unpacked(ReadAseData(Data, Size)); }

// With no values given, every color takes the plain byte path below.
std::string FormatAse(const TPalette& Palette) { return FormatAse(Palette, {}); }

std::string FormatAse(const TPalette& Palette, const std::vector<TColorValue>& Values) {
  std::string out;
  // Only an estimate: an RGB block takes 28 bytes plus two for each unit of its name, so 48 fits
  // ten units.
  out.reserve(64 + Palette.Colors.size() * 48);
  out += "ASEF";
  PutU16BE(out, 1);
  PutU16BE(out, 0);
  PutU32BE(out, static_cast<std::uint32_t>(Palette.Colors.size() + 2));

  std::string payload;
  PutNameBE(payload, Utf8ToUtf16(Palette.Title));
  PutBlock(out, kGroupStart, payload);
  for (std::size_t i = 0; i < Palette.Colors.size(); ++i) {
    const TColorListEntry& e = Palette.Colors[i];
    // The buffer is reused for each swatch; without this a block would also hold the ones before
    // it.
    payload.clear();
    PutNameBE(payload, Utf8ToUtf16(e.Name));
    // Values may be shorter than the list, and an entry whose color differs from the swatch is
    // ignored, so the swatch's own bytes win.
    const bool own = i < Values.size() && Values[i].Color == e.Value && !IsPlainColorValue(Values[i]);
    if (own && Values[i].OutsideSrgb) {
      const TColorValue lab = ColorValueIn(Values[i], TValueSpace::Lab);
      payload += "LAB ";
      // The reader multiplies by 100 again: L* 50 is stored as 0.5.
      PutF32(payload, float(lab.C[0] / 100));
      PutF32(payload, float(lab.C[1]));
      PutF32(payload, float(lab.C[2]));
    } else if (own) {
      // Within half a byte step of sRGB: the channels may stray just past 0..1.
      const TColorValue rgb = ColorValueIn(Values[i], TValueSpace::Srgb);
      payload += "RGB ";
      for (double c : rgb.C) PutF32(payload, float(std::clamp(c, 0.0, 1.0)));
    } else {
      payload += "RGB ";
      // Dividing by 255 comes back to the same byte on reading: 51 is stored as 0.2, which Byte
      // turns into 51.
      PutF32(payload, float((e.Value & 0xFF) / 255.0));
      PutF32(payload, float(((e.Value >> 8) & 0xFF) / 255.0));
      PutF32(payload, float(((e.Value >> 16) & 0xFF) / 255.0));
    }
    PutU16BE(payload, 2);  // normal (neither global nor spot)
    PutBlock(out, kColorEntry, payload);
  }
  PutBlock(out, kGroupEnd, std::string());
  return out;
}
