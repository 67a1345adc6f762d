// Test entry for widget tests: GoogleTest first, so listing tests needs no display,
// then a QApplication on the offscreen platform unless a platform was chosen.
#include <QApplication>
#include <QThreadPool>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const int failed = RUN_ALL_TESTS();
  // Qt converts and scales large pictures on its pool's threads, which end on their own
  // half a minute later; the leak check at exit must not meet one ending.
  QThreadPool::globalInstance()->waitForDone();
  return failed;
}
