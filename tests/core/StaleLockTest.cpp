/*
 * Checks how the text of a lock file is read into a holder and when a lock counts as stale. The
 * text has the process number, program and host on separate lines. The decision takes the holder,
 * this machine's name, whether the process lives and the lock's age, all passed in, so no real
 * lock, process or clock is needed.
 */
#include <gtest/gtest.h>

#include "core/StaleLock.h"

namespace {

TEST(StaleLock, ReadsTheHolder) {
  const TLockHolder h = ParseLockHolder("4242\ntintora\nbox\n");
  EXPECT_TRUE(h.Known);
  EXPECT_EQ(h.Pid, 4242);
  EXPECT_EQ(h.Program, "tintora");
  EXPECT_EQ(h.Host, "box");
  // Zero, negative, overflowing and non-numeric process numbers are refused, and so is a space
  // after the digits.
  for (const char* garbled : {"", "\n", "abc\n", "-5\nx\n", "0\n", "99999999999999999999999\n", "12 \n"})
    EXPECT_FALSE(ParseLockHolder(garbled).Known) << garbled;
  EXPECT_EQ(ParseLockHolder("7").Host, "");  // no host: this machine's
}

TEST(StaleLock, OnlyALiveLocalHolderKeepsAnOldLock) {
  // Ages are in milliseconds.
  constexpr std::int64_t kSecond = 1000;
  const TLockHolder local = ParseLockHolder("10\ntintora\nhere\n");
  const TLockHolder noHost = ParseLockHolder("10\ntintora\n");
  const TLockHolder remote = ParseLockHolder("10\ntintora\nelsewhere\n");
  const TLockHolder empty = ParseLockHolder("");
  const struct {
    const char* name;
    // A reference, so the holders above must outlive the table.
    const TLockHolder& holder;
    bool alive;
    std::int64_t age;
    bool stale;
  } rows[] = {
      {"local, alive, old", local, true, 3600 * kSecond, false},
      {"local, alive, young", local, true, kSecond, false},
      {"local, gone, young", local, false, kSecond, true},
      {"no host, gone", noHost, false, 0, true},
      {"no host, alive", noHost, true, 3600 * kSecond, false},
      {"other host, young", remote, true, 30 * kSecond, false},
      {"other host, a minute", remote, true, 60 * kSecond, false},
      {"other host, old", remote, true, 61 * kSecond, true},
      {"empty, young", empty, false, 10 * kSecond, false},
      {"empty, old", empty, false, 120 * kSecond, true},
      {"empty, clock set back", empty, false, -120 * kSecond, true},
  };
  // For a local holder the process decides, whatever the age. For another host or an empty file
  // the age does: 60 seconds is still kept, 61 is not, and a negative age is stale.
  for (const auto& row : rows)
    EXPECT_EQ(LockIsStale(row.holder, "here", row.alive, row.age), row.stale) << row.name;
}

}  // namespace
