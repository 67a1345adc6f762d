/*
 * Checks how StartClipboardKeeper hands a text to a child program and judges its reply. Each test
 * writes a shell script into a fresh temporary folder; the script exits with 3 unless its first
 * argument is --keep-clipboard, saves its input and then runs the given answer. Kept reads the
 * saved input back.
 */
#include "xgrab/KeeperStart.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

// A stand-in keeper: a script that keeps its input and answers as Answer says.
class KeeperStartTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tintora-keeper-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string Keeper(const std::string& Answer) {
    const std::string path = dir_ + "/keeper";
    // cat runs until its input ends, so the answer comes only after the caller has closed that
    // input.
    std::ofstream(path) << "#!/bin/sh\n[ \"$1\" = --keep-clipboard ] || exit 3\ncat >'" << dir_ << "/kept'\n"
                        << Answer << "\n";
    chmod(path.c_str(), 0700);
    return path;
  }
  std::string Kept() {
    std::ifstream in(dir_ + "/kept");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string dir_;
};

TEST_F(KeeperStartTest, TheKeeperGetsTheTextAndSaysItOwnsTheClipboard) {
  std::string error;
  EXPECT_TRUE(StartClipboardKeeper(Keeper("printf 'owned\\n'; sleep 0.2"), "rgb(30, 144, 255)\n", error)) << error;
  EXPECT_EQ(Kept(), "rgb(30, 144, 255)\n");
}

TEST_F(KeeperStartTest, AKeeperThatRefusesFailsOrNeverAnswersIsAnError) {
  // A wrong word, a silent exit and a word cut short give the same message; a program that cannot
  // be run gives another.
  for (const char* answer : {"printf 'refused\\n'", "exit 1", "printf 'own'"}) {
    std::string error;
    EXPECT_FALSE(StartClipboardKeeper(Keeper(answer), "#ffffff", error)) << answer;
    EXPECT_EQ(error, "the clipboard keeper could not take the clipboard");
  }
  std::string error;
  EXPECT_FALSE(StartClipboardKeeper(dir_ + "/missing", "#ffffff", error));
  EXPECT_NE(error.find("did not start"), std::string::npos) << error;
}

}  // namespace
