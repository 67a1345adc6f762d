/*
 * Reads and writes ZIP archives held in memory, with zlib doing the deflate work. The TZipReader
 * constructor finds the end record from the back, checks it and copies the central directory into
 * entries_; Find then picks an entry, and Extract follows its offset to the local header and
 * unpacks the data behind it. The reader keeps only a pointer to the caller's bytes, and takes
 * sizes, method and CRC from the directory, not the local header. WriteZip puts out each file's
 * local header and data, then a directory repeating the values kept from that pass, then the end
 * record.
 */
#include "core/ZipArchive.h"

#include <zlib.h>

#include <cstring>
#include <limits>

#include "core/Exceptions.h"
#include "core/MessageQuote.h"

namespace {

// ZIP numbers are stored low byte first, so this one is the bytes 50 4B 03 04 in the file.
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::size_t kLocalHeader = 30, kCentralHeader = 46, kEndRecord = 22;
// Deflate's best case packs 258 bytes into a little over 2 bits: an entry stating
// more than this many bytes for each packed byte is a lie.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

void Put16(std::string& Out, std::uint32_t v) {
  Out += static_cast<char>(v & 0xFF);
  Out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& Out, std::uint32_t v) {
  Put16(Out, v & 0xFFFF);
  Put16(Out, v >> 16);
}

[[noreturn]] void Fail(const std::string& What) { throw EConvertError(What); }

std::string EntryName(const TZipEntry& Entry) { return "the entry \"" + QuoteStart(Entry.Name) + "\""; }

std::uint32_t Crc32(const void* Data, std::size_t Size) {
  uLong crc = crc32(0, Z_NULL, 0);
  const auto* p = static_cast<const Bytef*>(Data);
  while (Size > 0) {
    const uInt n = static_cast<uInt>(std::min<std::size_t>(Size, 1u << 30));
    crc = crc32(crc, p, n);
    p += n;
    Size -= n;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace

bool IsZipStart(const void* Data, std::size_t Size) {
  // An archive without entries begins with its end record and so gives false.
  return Size >= 4 && U32(static_cast<const std::uint8_t*>(Data)) == kLocalSignature;
}

TZipReader::TZipReader(const void* Data, std::size_t Size) : data_(static_cast<const std::uint8_t*>(Data)), size_(Size) {
  if (size_ < kEndRecord) Fail("no ZIP archive: the file is too short to hold one");
  // The end record is the last thing in the file but for a comment of up to 64 KiB.
  std::size_t end = size_ - kEndRecord;
  // Farthest back the record can start, as its comment length is a 16-bit field; 0 for files too
  // small for that, which keeps end from wrapping below 0.
  const std::size_t lowest = size_ - kEndRecord > 0xFFFF ? size_ - kEndRecord - 0xFFFF : 0;
  for (;; --end) {
    // The comment must reach exactly to the end of the file, so the signature bytes alone, say
    // inside a comment, are not enough. In a 1000-byte file with a 10-byte comment the record is
    // at 968, as 968 + 22 + 10 = 1000.
    if (U32(data_ + end) == kEndSignature && end + kEndRecord + U16(data_ + end + 20) == size_) break;
    if (end == lowest) Fail("no ZIP archive: its directory's end record is missing (the file may be cut short)");
  }
  const std::uint8_t* e = data_ + end;
  const std::uint16_t disk = U16(e + 4), cdDisk = U16(e + 6), onDisk = U16(e + 8), count = U16(e + 10);
  const std::uint32_t cdSize = U32(e + 12), cdOffset = U32(e + 16);
  if (count == 0xFFFF || cdSize == 0xFFFFFFFF || cdOffset == 0xFFFFFFFF)
    Fail("a ZIP64 archive, which a palette never needs and this program does not read");
  if (disk != 0 || cdDisk != 0 || onDisk != count) Fail("a ZIP archive split over several files, which this program does not read");
  if (count > kMaxZipEntries)
    Fail("the ZIP archive lists " + std::to_string(count) + " entries; a palette has a few (at most " +
         std::to_string(kMaxZipEntries) + " are read)");
  // The sum is taken in 64 bits, as two 32-bit values can overflow; the directory has to end at or
  // before the end record, which bounds the reads in the loop below.
  if (std::uint64_t(cdOffset) + cdSize > end) Fail("the ZIP archive's directory lies outside the file (it may be cut short)");
  entries_.reserve(count);
  std::size_t p = cdOffset;
  const std::size_t cdEnd = std::size_t(cdOffset) + cdSize;
  for (std::uint16_t i = 0; i < count; ++i) {
    // The size test comes first so that the signature and the fixed fields are read only when all
    // 46 bytes are inside the directory.
    if (p + kCentralHeader > cdEnd || U32(data_ + p) != kCentralSignature)
      Fail("the ZIP archive's directory is damaged at entry " + std::to_string(i + 1));
    const std::uint8_t* c = data_ + p;
    TZipEntry entry;
    entry.Flags = U16(c + 8);
    entry.Method = U16(c + 10);
    entry.Crc = U32(c + 16);
    entry.CompressedSize = U32(c + 20);
    entry.Size = U32(c + 24);
    entry.LocalOffset = U32(c + 42);
    const std::size_t nameLength = U16(c + 28), extra = U16(c + 30), comment = U16(c + 32);
    if (p + kCentralHeader + nameLength + extra + comment > cdEnd)
      Fail("the ZIP archive's directory is damaged at entry " + std::to_string(i + 1));
    entry.Name.assign(reinterpret_cast<const char*>(c + kCentralHeader), nameLength);
    p += kCentralHeader + nameLength + extra + comment;
    entries_.push_back(std::move(entry));
  }
}

const TZipEntry* TZipReader::Find(std::string_view Name) const {
  // The first entry wins when a name is repeated; the pointer is into entries_, which does not
  // change after construction, so it is good while the reader lives.
  for (const TZipEntry& e : entries_)
    if (e.Name == Name) return &e;
  return nullptr;
}

std::string TZipReader::Extract(const TZipEntry& Entry, std::size_t MaxSize) const {
  if (Entry.Flags & 1) Fail(EntryName(Entry) + " is encrypted");
  if (Entry.Method != 0 && Entry.Method != 8)
    Fail(EntryName(Entry) + " is packed by method " + std::to_string(Entry.Method) +
         ", which this program does not read (only stored and deflate)");
  // Refused on the stated size, before memory is set aside for it.
  if (Entry.Size > MaxSize)
    Fail(EntryName(Entry) + " unpacks to " + std::to_string(Entry.Size) + " bytes, above the " +
         std::to_string(MaxSize) + " bytes such an entry may have");
  const std::size_t local = Entry.LocalOffset;
  if (std::uint64_t(local) + kLocalHeader > size_ || U32(data_ + local) != kLocalSignature)
    Fail(EntryName(Entry) + " is damaged: its header is missing");
  // The local header has name and extra lengths of its own, which may differ from the directory's,
  // so the data's start is worked out from these: 30 bytes, an 8-byte name and no extra field put
  // it 38 bytes after the header's start.
  const std::uint64_t start = std::uint64_t(local) + kLocalHeader + U16(data_ + local + 26) + U16(data_ + local + 28);
  if (start + Entry.CompressedSize > size_) Fail(EntryName(Entry) + " is cut short");
  const std::uint8_t* packed = data_ + start;

  std::string out;
  if (Entry.Method == 0) {
    if (Entry.CompressedSize != Entry.Size) Fail(EntryName(Entry) + " is damaged: its stored and stated sizes differ");
    out.assign(reinterpret_cast<const char*>(packed), Entry.Size);
  } else {
    // The 64 bytes are slack for tiny entries: 10 packed bytes may state up to 10 * 1032 + 64 =
    // 10384.
    if (Entry.Size > std::uint64_t(Entry.CompressedSize) * kMaxDeflateRatio + 64)
      Fail(EntryName(Entry) + " states " + std::to_string(Entry.Size) + " bytes from " +
           std::to_string(Entry.CompressedSize) + " packed bytes, more than deflate can give: the archive is damaged or hostile");
    // One byte of room beyond the stated size tells a stream that would go on.
    out.resize(std::size_t(Entry.Size) + 1);
    z_stream z{};
    // The negative window size selects raw deflate, as ZIP data has no zlib header or checksum.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) Fail("the deflate decoder did not start");
    z.next_in = const_cast<Bytef*>(packed);
    z.avail_in = Entry.CompressedSize;
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // All input and all the room are given at once, so one call has to end the stream; whatever
    // else it returns is sorted out below.
    const int status = inflate(&z, Z_FINISH);
    const std::size_t produced = out.size() - z.avail_out;
    // Freed before the checks, since Fail throws.
    inflateEnd(&z);
    // Tested before the status: a stream that fills the extra byte and goes on does not reach
    // Z_STREAM_END and would otherwise be reported as cut short.
    if (produced > Entry.Size)
      Fail(EntryName(Entry) + " unpacks to more than its stated " + std::to_string(Entry.Size) + " bytes");
    if (status == Z_DATA_ERROR || status == Z_NEED_DICT) Fail(EntryName(Entry) + " is damaged: its deflate data is broken");
    if (status != Z_STREAM_END) Fail(EntryName(Entry) + " is cut short: its deflate data ends early");
    if (produced != Entry.Size)
      Fail(EntryName(Entry) + " unpacks to " + std::to_string(produced) + " bytes, not its stated " +
           std::to_string(Entry.Size));
    out.resize(produced);
  }
  if (Crc32(out.data(), out.size()) != Entry.Crc) Fail(EntryName(Entry) + " is damaged: its CRC does not match");
  return out;
}

std::string WriteZip(const std::vector<TZipFile>& Files) {
  struct TWritten {
    std::uint32_t Crc, Packed, Size, Offset;
    std::uint16_t Method;
  };
  std::vector<TWritten> written;
  std::string out;
  // 1980-01-01 00:00, the first moment a ZIP time stamp can say.
  constexpr std::uint16_t kTime = 0, kDate = (1 << 5) | 1;
  for (const TZipFile& f : Files) {
    // Half the 32-bit range, so that the packed size still fits its 32-bit field when deflate
    // makes the data slightly larger.
    if (f.Bytes.size() > std::numeric_limits<std::uint32_t>::max() / 2) throw EConvertError("the palette is too large to pack");
    std::string packed;
    std::uint16_t method = 0;
    if (f.Deflate) {
      z_stream z{};
      if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw EConvertError("the deflate encoder did not start");
      packed.resize(deflateBound(&z, static_cast<uLong>(f.Bytes.size())));
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(f.Bytes.data()));
      z.avail_in = static_cast<uInt>(f.Bytes.size());
      z.next_out = reinterpret_cast<Bytef*>(packed.data());
      z.avail_out = static_cast<uInt>(packed.size());
      const int status = deflate(&z, Z_FINISH);
      packed.resize(packed.size() - z.avail_out);
      deflateEnd(&z);
      if (status != Z_STREAM_END) throw EConvertError("the deflate encoder failed");
      method = 8;
    } else {
      packed.assign(f.Bytes);
    }
    // out.size() is the file's offset here, so this must come before its header is appended.
    const TWritten w{Crc32(f.Bytes.data(), f.Bytes.size()), static_cast<std::uint32_t>(packed.size()),
                     static_cast<std::uint32_t>(f.Bytes.size()), static_cast<std::uint32_t>(out.size()), method};
    Put32(out, kLocalSignature);
    Put16(out, method == 8 ? 20 : 10);  // version needed
    Put16(out, 0);                      // flags
    Put16(out, method);
    Put16(out, kTime);
    Put16(out, kDate);
    Put32(out, w.Crc);
    Put32(out, w.Packed);
    Put32(out, w.Size);
    Put16(out, static_cast<std::uint32_t>(f.Name.size()));
    Put16(out, 0);  // extra field
    out += f.Name;
    out += packed;
    written.push_back(w);
  }
  // Offset and size are each taken at the moment out ends there: the offset before the first
  // directory record, the size before the end record.
  const auto cdOffset = static_cast<std::uint32_t>(out.size());
  for (std::size_t i = 0; i < Files.size(); ++i) {
    const TWritten& w = written[i];
    Put32(out, kCentralSignature);
    Put16(out, 20);  // made by: MS-DOS, version 2.0
    Put16(out, w.Method == 8 ? 20 : 10);
    Put16(out, 0);
    Put16(out, w.Method);
    Put16(out, kTime);
    Put16(out, kDate);
    Put32(out, w.Crc);
    Put32(out, w.Packed);
    Put32(out, w.Size);
    Put16(out, static_cast<std::uint32_t>(Files[i].Name.size()));
    Put16(out, 0);  // extra
    Put16(out, 0);  // comment
    Put16(out, 0);  // disk
    Put16(out, 0);  // internal attributes
    Put32(out, 0);  // external attributes
    Put32(out, w.Offset);
    out += Files[i].Name;
  }
  const auto cdSize = static_cast<std::uint32_t>(out.size() - cdOffset);
  Put32(out, kEndSignature);
  Put16(out, 0);
  Put16(out, 0);
  // Entries on this disk, then entries in total: the same number, as the reader demands.
  Put16(out, static_cast<std::uint32_t>(Files.size()));
  Put16(out, static_cast<std::uint32_t>(Files.size()));
  Put32(out, cdSize);
  Put32(out, cdOffset);
  Put16(out, 0);
  return out;
}
