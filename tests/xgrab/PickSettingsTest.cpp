#include "xgrab/PickSettings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/ProgramInfo.h"

namespace {

// A scratch folder with a bin folder in it, the environment pointed at its own config folder.
class PickSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tintora-settings-XXXXXX";
    root_ = mkdtemp(pattern);
    bin_ = root_ + "/bin";
    mkdir(bin_.c_str(), 0700);
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_STATE_HOME");
    std::system(("rm -rf '" + root_ + "'").c_str());
  }
  void Write(const std::string& Path, const std::string& Text) {
    std::system(("mkdir -p \"$(dirname '" + Path + "')\"").c_str());
    std::ofstream(Path, std::ios::binary) << Text;
  }
  std::string UserFile() const { return root_ + "/config/" + kProgramName + "/Tintora.ini"; }

  std::string root_, bin_;
};

TEST_F(PickSettingsTest, ACopyNeverInstalledLooksBesideItselfFirst) {
  EXPECT_EQ(SettingsFileCandidates("/opt/t/bin", "/cfg", "/home/u"),
            (std::vector<std::string>{"/opt/t/bin/Tintora.ini", std::string("/cfg/") + kProgramName + "/Tintora.ini"}));
  // A relative XDG_CONFIG_HOME is ignored, as the desktop's rules say.
  EXPECT_EQ(SettingsFileCandidates("/opt/t/bin", "cfg", "/home/u")[1],
            std::string("/home/u/.config/") + kProgramName + "/Tintora.ini");
  EXPECT_EQ(SettingsFileCandidates("/opt/t/bin", nullptr, nullptr).size(), 1u);

  EXPECT_TRUE(PickLoupeSetting(bin_));  // no file at all
  Write(UserFile(), "[Settings]\nShowLoupe=0\n");
  EXPECT_FALSE(PickLoupeSetting(bin_));
  Write(bin_ + "/Tintora.ini", "[Settings]\r\nShowLoupe=1\r\n");
  EXPECT_TRUE(PickLoupeSetting(bin_));
}

TEST_F(PickSettingsTest, ScreenColorsGoThroughTheProfileUnlessTheSettingsSayRaw) {
  EXPECT_FALSE(PickRawColorsSetting(bin_));
  Write(UserFile(), "[Settings]\nRawScreenColors=1\n");
  EXPECT_TRUE(PickRawColorsSetting(bin_));
  Write(UserFile(), "[Settings]\nRawScreenColors=yes\n");  // no number: the default
  EXPECT_FALSE(PickRawColorsSetting(bin_));
}

TEST_F(PickSettingsTest, TheUsersCopyFormatsComeFromTheSameFile) {
  EXPECT_TRUE(PickCopyTemplates(bin_).empty());
  Write(UserFile(), "[Copy Formats]\nCount=2\nName1=tw\nTemplate1=\" %oklch \"\nName2=bad name\nTemplate2=%r\n");
  const TCopyTemplates formats = PickCopyTemplates(bin_);
  ASSERT_EQ(formats.size(), 1u);  // the broken entry is left out
  EXPECT_EQ(formats[0].Name, "tw");
  EXPECT_EQ(formats[0].Template, " %oklch ");
}

TEST_F(PickSettingsTest, AnInstalledCopyReadsOnlyTheUsersFile) {
  for (const std::string& marker : {std::string("/share/applications/") + kApplicationId + ".desktop",
                                   std::string("/share/tintora/")}) {
    SCOPED_TRACE(marker);
    Write(root_ + marker + (marker.back() == '/' ? "x" : ""), "x");
    Write(bin_ + "/Tintora.ini", "[Settings]\nShowLoupe=0\n");
    EXPECT_EQ(SettingsFileCandidates(bin_, (root_ + "/config").c_str(), nullptr),
              std::vector<std::string>{UserFile()});
    EXPECT_TRUE(PickLoupeSetting(bin_));
    Write(UserFile(), "[Settings]\nShowLoupe=0\n");
    EXPECT_FALSE(PickLoupeSetting(bin_));
    std::system(("rm -rf '" + root_ + "/share' '" + UserFile() + "'").c_str());
  }
}

// The window's keys and defaults, and its place for the history: beside a copy that
// keeps its files there (learnt by making a file, which is gone again), else the
// user's state folder.
TEST_F(PickSettingsTest, TheHistoryFollowsTheWindowsKeysAndPlace) {
  setenv("XDG_STATE_HOME", (root_ + "/state").c_str(), 1);
  TPickHistory history;
  ASSERT_TRUE(PickHistorySetting(bin_, history));
  EXPECT_EQ(history.File, bin_ + "/Tintora.history");
  EXPECT_EQ(history.Capacity, 100);
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(bin_.c_str())) {
    while (const dirent* e = ::readdir(dir)) names.push_back(e->d_name);
    ::closedir(dir);
  }
  EXPECT_EQ(names.size(), 2u);  // "." and "..": the probe left nothing behind

  Write(UserFile(), "[Settings]\nHistorySize=7\n");
  ASSERT_TRUE(PickHistorySetting(bin_, history));
  EXPECT_EQ(history.Capacity, 7);
  Write(UserFile(), "[Settings]\nKeepHistory=0\nHistorySize=7\n");
  EXPECT_FALSE(PickHistorySetting(bin_, history));

  std::remove(UserFile().c_str());
  Write(root_ + "/share/tintora/x", "x");
  ASSERT_TRUE(PickHistorySetting(bin_, history));
  EXPECT_EQ(history.File, root_ + "/state/" + kProgramName + "/history");
  // A folder that takes no files: the user's folder as well.
  ASSERT_TRUE(PickHistorySetting(root_ + "/none", history));
  EXPECT_EQ(history.File, root_ + "/state/" + kProgramName + "/history");
}

TEST_F(PickSettingsTest, DamagedFilesLeaveTheLoupeOn) {
  for (const std::string& text : {std::string("ShowLoupe=0\n"), std::string("[Settings]\nShowLoupe=no\n"),
                                 std::string("[Settings\nShowLoupe=0\n"), std::string("\0\xff\xfe[\x01", 5),
                                 std::string("[Other]\nShowLoupe=0\n")}) {
    Write(bin_ + "/Tintora.ini", text);
    EXPECT_TRUE(PickLoupeSetting(bin_)) << text;
  }
}

// A FIFO or a device where the settings file should be: the pick neither waits in the
// open (it used to, for good) nor reads the device, and keeps the default. The alarm
// ends the run after 5 s should it wait.
TEST_F(PickSettingsTest, NodesThatAreNoRegularFileAreNotRead) {
  ::alarm(5);
  const std::string file = bin_ + "/Tintora.ini";
  Write(UserFile(), "[Settings]\nShowLoupe=0\n");
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_TRUE(PickLoupeSetting(bin_));
  ::unlink(file.c_str());
  ASSERT_EQ(::symlink("/dev/zero", file.c_str()), 0);
  EXPECT_TRUE(PickLoupeSetting(bin_));
  ::alarm(0);
}

}  // namespace
