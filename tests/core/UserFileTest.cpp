/*
 * Checks that a user's file is read only if it is a regular file within a size limit, and that
 * each refusal carries a status and a reason. The fixture gives every test a fresh folder, in
 * which the tests build files, links, pipes and sockets. Tests that could block hold a THangGuard
 * while they read.
 */
#include "core/UserFile.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/Exceptions.h"
#include "core/PalFiles.h"

namespace {

// A file that would block or flood a reader ends the test program after 5 s
// instead of hanging the run.
struct THangGuard {
  // A process has a single alarm, so two guards must not overlap: the end of one would cancel the
  // other.
  THangGuard() { ::alarm(5); }
  ~THangGuard() { ::alarm(0); }
};

class UserFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // An array, not a pointer to a literal, because mkdtemp writes the final name over the six X.
    char pattern[] = "/tmp/tintora-userfile-XXXXXX";
    dir_ = ::mkdtemp(pattern);
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string Path(const char* Name) const { return dir_ + "/" + Name; }
  std::string Write(const char* Name, const std::string& Text) {
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // the path is returned.
    std::ofstream(Path(Name), std::ios::binary) << Text;
    return Path(Name);
  }

  std::string dir_;
};

TEST_F(UserFileTest, ReadsRegularFilesAndLinksToThem) {
  const std::string file = Write("a.gpl", "GIMP Palette\n");
  ASSERT_EQ(::symlink(file.c_str(), Path("link").c_str()), 0);
  for (const std::string& path : {file, Path("link")}) {
    const TUserFileRead r = ReadUserFile(path);
    EXPECT_EQ(r.Status, TUserFileStatus::Read) << path;
    EXPECT_EQ(r.Bytes, "GIMP Palette\n");
    EXPECT_TRUE(r.Reason.empty());
  }
  EXPECT_EQ(ReadUserFile(Write("empty", "")).Status, TUserFileStatus::Read);
  EXPECT_EQ(ReadUserFile(Path("none")).Status, TUserFileStatus::Missing);
  // The link exists but its target does not; that counts as missing, not as a wrong kind of file.
  ASSERT_EQ(::symlink(Path("none").c_str(), Path("dangling").c_str()), 0);
  EXPECT_EQ(ReadUserFile(Path("dangling")).Status, TUserFileStatus::Missing);
}

// What blocked in open() or read without end: a FIFO nobody writes to, links to
// devices that never end, a socket, a folder. Each is refused by its kind, at once.
TEST_F(UserFileTest, RefusesEveryKindButRegularFilesWithoutOpeningThem) {
  THangGuard guard;
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", Path("zero").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/null", Path("null").c_str()), 0);
  // A link is judged by what it leads to, so this one must be reported as a FIFO.
  ASSERT_EQ(::symlink(Path("fifo").c_str(), Path("fifolink").c_str()), 0);
  ::mkdir(Path("folder").c_str(), 0700);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string sockPath = Path("sock");
  // The strict comparison leaves room for the terminating zero. copy() writes none, but the
  // address was zeroed above.
  ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
  sockPath.copy(addr.sun_path, sockPath.size());
  // bind creates the socket's entry in the folder; nothing needs to listen on it.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

  const struct {
    const char* Name;
    const char* Kind;
  } cases[] = {{"fifo", "a FIFO (named pipe)"},   {"fifolink", "a FIFO (named pipe)"},
               {"zero", "a character device"},    {"null", "a character device"},
               {"folder", "a folder"},            {"sock", "a socket"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TUserFileRead r = ReadUserFile(Path(c.Name));
    EXPECT_EQ(r.Status, TUserFileStatus::NotRegular);
    EXPECT_EQ(r.Reason, std::string("it is ") + c.Kind + ", not a regular file, and is not read");
    EXPECT_TRUE(r.Bytes.empty());
    EXPECT_EQ(NonRegularFileKind(Path(c.Name)), c.Kind);
    // The palette readers say so, naming the file.
    try {
      LoadFileBytes(Path(c.Name));
      // Reached only if the read did not throw. It records a failure and lets the other kinds run.
      ADD_FAILURE() << "read";
    } catch (const EInOutError& e) {
      EXPECT_NE(std::string(e.what()).find(Path(c.Name)), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.Kind), std::string::npos) << e.what();
    }
  }
  ::close(sock);
  // An empty kind means that there is nothing to refuse: the file is regular, or it does not
  // exist.
  EXPECT_EQ(NonRegularFileKind(Write("plain", "x")), "");
  EXPECT_EQ(NonRegularFileKind(Path("none")), "");
}

TEST_F(UserFileTest, RefusesFilesAboveTheCeilingBeforeReadingThem) {
  const std::string file = Write("big", std::string(11, 'x'));
  // The limit is inclusive: 11 bytes pass a limit of 11 and are refused at 10.
  EXPECT_EQ(ReadUserFile(file, 11).Status, TUserFileStatus::Read);
  const TUserFileRead r = ReadUserFile(file, 10);
  EXPECT_EQ(r.Status, TUserFileStatus::TooLarge);
  EXPECT_EQ(r.Size, 11);
  EXPECT_TRUE(r.Bytes.empty());
  EXPECT_EQ(r.Reason, "it is too large (11 bytes; files above 10 bytes are not read)");
  EXPECT_EQ(ByteSizeText(kMaxUserFileSize), "64 MiB");
  EXPECT_EQ(ByteSizeText(std::int64_t(1) << 30), "1 GiB");
  // A larger unit is used only for whole numbers; 1536 is one and a half KiB, so it stays in
  // bytes.
  EXPECT_EQ(ByteSizeText(1536), "1536 bytes");
}

// A file that the system reports smaller than it reads (as /proc files do) is still
// cut off at the ceiling.
TEST_F(UserFileTest, AFileThatReadsLongerThanItsSizeStaysBounded) {
  THangGuard guard;
  // The system reports a size of 0 here, so a check of the size alone would let the file through.
  // The limit must also hold while reading, and what was read by then is not returned.
  const TUserFileRead r = ReadUserFile("/proc/self/maps", 16);
  EXPECT_EQ(r.Status, TUserFileStatus::TooLarge);
  EXPECT_TRUE(r.Bytes.empty());
  EXPECT_NE(r.Reason.find("grew past 16 bytes"), std::string::npos) << r.Reason;
}

}  // namespace
