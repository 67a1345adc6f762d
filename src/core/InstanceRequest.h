#pragma once
// The one message a later start sends the running window over its local socket:
// "activate" and a line feed, answered "ok" and a line feed. The reader takes the
// bytes as they come, in pieces of any size, and decides as soon as they can only be
// that request or can no longer be it; it never holds more than the request's length,
// so a client that sends without end costs nothing.

#include <cstddef>

inline constexpr char kInstanceActivateRequest[] = "activate\n";
inline constexpr char kInstanceActivateAnswer[] = "ok\n";

class TInstanceRequestReader {
 public:
  enum TState {
    rsWaiting,   // a beginning of the request so far: more bytes may complete it
    rsActivate,  // the whole request came (bytes after it are ignored)
    rsRejected   // the bytes are no request: the connection is closed unanswered
  };

  // Takes the next Size bytes; the state after them. Once decided, the state stays.
  TState Feed(const char* Data, std::size_t Size);
  // The sender closed its side: a request still incomplete is rejected.
  TState End();
  TState State() const { return state_; }

 private:
  TState state_ = rsWaiting;
  std::size_t matched_ = 0;  // bytes of the request seen so far
};
