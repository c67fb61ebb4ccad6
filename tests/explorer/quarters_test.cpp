/*
 * Exercises saving and loading the screen as four files, one for each quarter, with the 's' and
 * 'l' keys. The fixture saves once before each test, so that good files exist to inspect, damage
 * or protect. Outcome turns a FatalError into its text, which lets the table and the random test
 * compare results as strings.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "explorer/screen/fatal_error.h"
#include "tests/explorer/scripted_console.h"
#include "tests/support/random_events.h"
#include "tests/support/scratch_directory.h"

namespace explorer {
namespace {

namespace fs = std::filesystem;
using support::Contents;

constexpr char kFirst[] = "12map1.dat";
constexpr char kLast[] = "12map4.dat";
constexpr int kLength = 5, kWidth = 7, kHeight = 9;  // where these words are in a file

void Overwrite(const char* file, const std::string& bytes) {
  fs::remove(file);
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string WithWord(std::string bytes, int offset, int word) {
  bytes[offset] = word & 0xFF;
  bytes[offset + 1] = word >> 8;
  return bytes;
}

class Quarters : public testing::Test {
 protected:
  Quarters() { session.Type("s"); }

  std::string Outcome(std::string_view script) {
    try {
      session.Type(script);
      return "done";
    } catch (const FatalError& error) {
      return error.what();
    }
  }

  static int FileCount() { return std::distance(fs::directory_iterator("."), {}); }

  // Declared before session, so it is already set up when the session is built and the constructor
  // types the first save.
  support::ScratchDirectory directory;
  Session session;
};

TEST_F(Quarters, HaveTheirBytes) {
  session.screen.ClearScreen();
  session.screen.PlotPixel({320 + 9, 240 + 2}, 0b1010);
  session.Type("S");

  // Seven bytes of header end in the block's length, 0x9604 = 38404, with low bytes first. The
  // block holds the width 320 and the height 240 in 4 bytes, then 240 rows of 4 planes of 40
  // bytes, so the file has 7 + 38404 = 38411 bytes.
  std::string expected("\xFD\0\0\0\0\x04\x96\x40\x01\xF0\0", 11);
  expected.resize(38411);
  for (const char* file : {kFirst, "12map2.dat", "12map3.dat"})
    EXPECT_TRUE(Contents(file) == expected) << file;
  // Pixel (9, 2) of the last quarter has colour 10, so planes 1 and 3 are set. Four planes a row
  // make plane 1 of row 2 the ninth strip of 40 bytes after the first; column 9 is in the strip's
  // byte 1, as bit 0x40.
  for (const int plane : {1, 3}) expected[11 + (2 * 4 + plane) * 40 + 1] = 0x40;
  EXPECT_TRUE(Contents(kLast) == expected);
  EXPECT_EQ(FileCount(), 4);
}

TEST_F(Quarters, ALoadBringsBackThePictureAndNothingElse) {
  for (int x = 0; x < 640; ++x) session.screen.DrawLine({x, 235}, {x, 245}, x % 16);
  const Screen saved = session.screen;
  // The key after 'L' only ends the wait, so '<' leaves k2 at 1.8. The picture shows its saved
  // digits until the next key redraws them.
  session.Type("s>>+L<");
  EXPECT_TRUE(SamePixels(session.screen, saved));
  EXPECT_FLOAT_EQ(session.explorer.State().k2, 1.8f);
  session.Type("#");
  EXPECT_EQ(TextAt(session.screen, 13, 65, 6), "1.8000");
}

TEST_F(Quarters, DamagedFilesGetTheirReports) {
  const std::string good = Contents(kLast);
  // The two corner cases keep a block large enough for their image, 321 by 9 needing 1480 bytes,
  // so that only the position at (320, 240) is wrong.
  const struct {
    const char* what;
    std::string bytes;
    const char* outcome;
  } cases[] = {
      {"empty", "", "Bad file mode"},
      {"half a header", good.substr(0, 6), "Bad file mode"},
      {"a byte short", good.substr(0, 38410), "Bad file mode"},
      {"longer than the buffer", WithWord(good + '\0', kLength, 38405), "Bad file mode"},
      {"no image words", WithWord(good, kLength, 3), "Bad file mode"},
      {"no block", WithWord(good, kLength, 0), "Bad file mode"},
      {"block shorter than its image", WithWord(good, kLength, 38403), "Bad file mode"},
      {"huge image", WithWord(WithWord(good, kWidth, 65535), kHeight, 65535), "Bad file mode"},
      {"too wide for its corner", WithWord(WithWord(good, kWidth, 321), kHeight, 9),
       "Illegal function call"},
      {"too high for its corner", WithWord(WithWord(good, kWidth, 8), kHeight, 241),
       "Illegal function call"},
      {"smaller image", WithWord(good, kHeight, 100), "done"},
      {"other marker and address", "12345" + good.substr(5), "done"},
      {"bytes after the block", good + "more", "done"},
  };
  for (const auto& [what, bytes, outcome] : cases) {
    Overwrite(kLast, bytes);
    EXPECT_EQ(Outcome("lx"), outcome) << what;
  }
  fs::remove(kLast);
  EXPECT_EQ(Outcome("lx"), "File not found");
  EXPECT_EQ(session.screen.ReadPixel({0, 479}), kCyan);  // the quarters before it are there
  // Opening a fifo for reading can block until a writer comes, so the load must refuse it without
  // waiting.
  for (const auto make : {mkdir, mkfifo}) {
    ASSERT_EQ(make(kLast, S_IRWXU), 0);
    EXPECT_EQ(Outcome("lx"), "Path/File access error");
    EXPECT_EQ(Outcome("s"), "Path/File access error");
    fs::remove(kLast);
  }
}

TEST_F(Quarters, AFullDiskLeavesTheOldFileAndNoOther) {
  const std::string before = Contents(kFirst);
  // By default this signal ends the process; when it is ignored, the write fails with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  for (const rlim_t room : {1000, 38410}) {  // the second only shows when the file is flushed
    const rlimit tight = {room, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    // The move changes the picture, so an unchanged file proves that the new one did not replace
    // it.
    const std::string outcome = Outcome("<s");
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(outcome, "Disk full");
    EXPECT_TRUE(Contents(kFirst) == before);
    EXPECT_EQ(FileCount(), 4);
  }
}

TEST_F(Quarters, AWriteProtectedFileIsNotReplaced) {
  const std::string before = Contents(kFirst);
  // The directory is open to everyone, so only the file's own permissions can cause the refusal.
  fs::permissions(".", fs::perms::all);
  fs::permissions(kFirst, fs::perms::owner_read | fs::perms::others_read);
  constexpr uid_t kNobody = 65534;
  const uid_t user = geteuid();
  ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);  // nothing is protected from root
  const std::string outcome = Outcome("<s");
  ASSERT_EQ(seteuid(user), 0);
  EXPECT_EQ(outcome, "Path/File access error");
  EXPECT_TRUE(Contents(kFirst) == before);
}

TEST_F(Quarters, ASaveKeepsLinksAndPermissions) {
  const std::string before = Contents(kFirst);
  constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
  fs::rename(kFirst, "elsewhere");
  fs::permissions("elsewhere", kPrivate);
  fs::create_symlink("elsewhere", kFirst);
  session.Type("<s");
  EXPECT_TRUE(Contents("elsewhere") != before);
  EXPECT_EQ(fs::status("elsewhere").permissions(), kPrivate);

  fs::remove("elsewhere");
  EXPECT_EQ(Outcome("s"), "Path/File access error");
  EXPECT_TRUE(fs::is_symlink(kFirst));
}

TEST_F(Quarters, MutatedFilesAreLoadedOrRefused) {
  const char* files[] = {kFirst, "12map2.dat", "12map3.dat", kLast};
  support::RandomEvents random(600);
  std::map<std::string, int> outcomes;
  for (int event = 0; event < random.count; ++event) {
    const char* file = random.OneOf(files);
    const std::string good = Contents(file);
    std::string bytes = good;
    for (const int word : {kLength, kWidth, kHeight, random.Between(0, 38409)}) {
      const int value = random.Between(0, random.Between(0, 3) == 0 ? 65535 : 500);
      if (random.Between(0, 2) == 0) bytes = WithWord(bytes, word, value);
    }
    // Must follow the word changes, which index into all 38411 bytes. Growing pads the file with
    // zeros.
    if (random.Between(0, 9) == 0) bytes.resize(random.Between(0, 70000));
    Overwrite(file, bytes);
    ++outcomes[Outcome(std::string("lx") + random.OneOf(std::string("<>^v")))];
    Overwrite(file, good);
  }
  // Each known outcome must have occurred, and once these are erased nothing else may remain.
  for (const char* expected : {"done", "Bad file mode", "Illegal function call"}) {
    EXPECT_EQ(outcomes.erase(expected), 1u) << "never " << expected;
  }
  EXPECT_TRUE(outcomes.empty());
}

}  // namespace
}  // namespace explorer
