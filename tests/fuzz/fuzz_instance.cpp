// The message a later start sends the running window: any bytes, cut into pieces
// anywhere, decide the same way as when they come at once, and only the request
// itself (followed by anything) asks for the window.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>

#include "core/InstanceRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const char* bytes = reinterpret_cast<const char*>(Data);
  TInstanceRequestReader whole;
  whole.Feed(bytes, Size);
  const auto end = whole.End();

  // The first byte says where the pieces are cut.
  TInstanceRequestReader pieces;
  const std::size_t step = Size ? 1 + Data[0] % 7 : 1;
  for (std::size_t at = 0; at < Size; at += step) pieces.Feed(bytes + at, std::min(step, Size - at));
  if (pieces.End() != end) std::abort();

  const std::size_t length = std::strlen(kInstanceActivateRequest);
  const bool request = Size >= length && std::memcmp(bytes, kInstanceActivateRequest, length) == 0;
  if ((end == TInstanceRequestReader::rsActivate) != request) std::abort();
  if (end == TInstanceRequestReader::rsWaiting) std::abort();
  return 0;
}
