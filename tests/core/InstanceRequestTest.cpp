/*
 * Checks that the request reader accepts exactly "activate" with a line feed and reaches the same
 * verdict however the bytes are split. Each row is fed to a fresh reader in pieces of several
 * sizes, and the state is taken either while the input is open or after its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/InstanceRequest.h"

namespace {

using R = TInstanceRequestReader;

// Feeds Text in pieces of Step bytes, then the end if Close.
R::TState Read(const std::string& Text, std::size_t Step, bool Close) {
  // Step must be above zero, or the loop would not advance. Empty Text never reaches Feed, so End
  // alone decides that row.
  R reader;
  for (std::size_t at = 0; at < Text.size(); at += Step)
    reader.Feed(Text.data() + at, std::min(Step, Text.size() - at));
  return Close ? reader.End() : reader.State();
}

TEST(InstanceRequest, DecidesAsSoonAsTheBytesCan) {
  const struct {
    const char* name;
    std::string text;
    bool close;
    R::TState state;
  } rows[] = {
      {"the request", "activate\n", false, R::rsActivate},
      {"the request, then more", "activate\nand more", false, R::rsActivate},
      {"a beginning, still open", "activ", false, R::rsWaiting},
      {"a beginning, then closed", "activ", true, R::rsRejected},
      {"nothing, then closed", "", true, R::rsRejected},
      {"no line feed", "activate", true, R::rsRejected},
      {"other case", "ACTIVATE\n", false, R::rsRejected},
      {"CR LF", "activate\r\n", false, R::rsRejected},
      {"another protocol", "GET / HTTP/1.0\r\n", false, R::rsRejected},
      {"endless bytes", std::string(1 << 20, 'a'), false, R::rsRejected},
  };
  for (const auto& row : rows)
    for (std::size_t step : {std::size_t(1), std::size_t(3), std::size_t(1) << 21}) {
      // Pieces of 2 MiB exceed the longest row of 1 MiB, so there the whole text arrives in one
      // Feed.
      SCOPED_TRACE(std::string(row.name) + ", pieces of " + std::to_string(step));
      EXPECT_EQ(Read(row.text, step, row.close), row.state);
    }
}

}  // namespace
