/*
 * Matches the bytes one by one against the request and keeps the position between calls, so a
 * split request is recognized and one wrong byte settles the rejection.
 */
#include "core/InstanceRequest.h"

#include <cstring>

TInstanceRequestReader::TState TInstanceRequestReader::Feed(const char* Data, std::size_t Size) {
  const std::size_t length = std::strlen(kInstanceActivateRequest);
  for (std::size_t i = 0; i < Size && state_ == rsWaiting; ++i) {
    if (Data[i] != kInstanceActivateRequest[matched_]) {
      state_ = rsRejected;
    } else if (++matched_ == length) {
      state_ = rsActivate;
    }
  }
  return state_;
}

TInstanceRequestReader::TState TInstanceRequestReader::End() {
  if (state_ == rsWaiting) state_ = rsRejected;
  return state_;
}
