// SIGTERM, SIGHUP and SIGINT end the program through its event loop, as closing it
// does; without a watch they are back to their defaults.
#include <gtest/gtest.h>

#include <QTest>
#include <csignal>

#include "platform/SessionEnd.h"

namespace {

bool HandlerIsDefault(int Signal) {
  struct sigaction now = {};
  sigaction(Signal, nullptr, &now);
  return now.sa_handler == SIG_DFL;
}

TEST(SessionEnd, EachSignalRaisesOnEndInTheEventLoop) {
  for (int s : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(s);
    int ends = 0;
    {
      TSessionEndWatch watch;
      watch.OnEnd = [&](QObject* Sender) {
        EXPECT_EQ(Sender, &watch);
        ++ends;
      };
      EXPECT_FALSE(HandlerIsDefault(s));
      // Two signals before the loop runs: the window is asked to close once.
      std::raise(s);
      std::raise(s);
      EXPECT_EQ(ends, 0) << "not from the signal handler";
      EXPECT_TRUE(QTest::qWaitFor([&] { return ends > 0; }, 5000));
      QTest::qWait(20);
      EXPECT_EQ(ends, 1);
    }
    EXPECT_TRUE(HandlerIsDefault(s));
  }
}

}  // namespace
