#pragma once
// The ICC profile a picture file carries, found in the file's own structure without
// decoding the picture: PNG's iCCP chunk, JPEG's APP2 "ICC_PROFILE" segments (joined
// in their sequence order) and WebP's ICCP chunk. Used when the picture decoder could
// not make sense of the profile, so the profile's bytes can still be read another way
// or reported.

#include <cstddef>
#include <string>

struct TEmbeddedProfile {
  std::string Bytes;        // the profile, or for PNG its zlib stream
  bool Compressed = false;  // Bytes is a zlib stream (PNG's iCCP)
};

// False when the data is none of these formats or carries no profile. Never reads
// outside Data[0, Size); a JPEG profile whose segments are missing or repeated is
// taken as absent.
bool FindEmbeddedProfile(const unsigned char* Data, std::size_t Size, TEmbeddedProfile& Profile);
