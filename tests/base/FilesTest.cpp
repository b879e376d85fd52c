/*
 * Exercises the file layer the game reads and writes its data through. It covers capped reads that
 * tell a missing path from one that exists but cannot be read, CRLF text split and joined with
 * Windows-1252 conversion, and replacing writes through a hidden temporary under a lock on the
 * folder. It also covers lookup of shipped files and start-up removal of left temporaries. Fixture
 * tests each get a fresh folder named from the process id and the test name. Cases that could
 * block or need another user run in InChild, whose lambdas return failures as text so the test
 * expects an empty string back.
 */
#include "base/Files.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "tests/support/FileBytes.h"
#include "tests/support/FileFaults.h"

namespace tavro::testing {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pid keeps concurrent runs of the suite apart and the test name keeps tests apart;
    // remove_all first clears whatever an earlier crashed run with the same name left behind.
    dir = fs::temp_directory_path() /
          ("tavro-base-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms(0755));  // reachable for the unprivileged child
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  static std::string Contents(const fs::path& file) { return ReadAll(file); }
  void Put(const fs::path& file, const std::string& bytes) const { WriteAll(file, bytes); }
  // Lists only the folder's immediate entries, dot files included, sorted so comparisons do not
  // depend on directory order.
  std::vector<std::string> Names(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // lstat reports a symlink's own mode rather than its target's. The 07777 mask keeps permission,
  // setuid, setgid and sticky bits and drops the file type; a failed lstat leaves st zeroed and
  // gives 0.
  static unsigned Mode(const fs::path& file) {
    struct stat st {};
    ::lstat(file.c_str(), &st);
    return st.st_mode & 07777;
  }

  fs::path dir;
};

// Turns a FileState into text for failure messages; the trailing return covers a value outside the
// three enumerators.
std::string_view StateName(FileState state) {
  switch (state) {
    case FileState::Read: return "read";
    case FileState::Missing: return "missing";
    case FileState::Unreadable: return "unreadable";
  }
  return "?";
}

TEST_F(FilesTest, TellsMissingFromUnreadable) {
  Put(dir / "plain", "x\r\n");
  fs::create_directory(dir / "folder");
  // Opening a FIFO for reading blocks until a writer appears, which is why the reads below run in
  // a child.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_symlink(dir / "nowhere", dir / "dangling");
  // Two links naming each other make resolution fail, and the test expects that as Unreadable, not
  // Missing.
  fs::create_symlink("loop2", dir / "loop1");
  fs::create_symlink("loop1", dir / "loop2");
  fs::create_symlink("/dev/zero", dir / "device");
  // A regular file whose read fails with an I/O error.
  fs::create_symlink("/proc/self/mem", dir / "failing");

  // Missing covers every path that cannot exist: an absent name, a missing folder on the way, a
  // regular file used as a folder ("plain/below") and a dangling link. Anything that exists but
  // yields no regular-file bytes is Unreadable.
  const std::pair<const char*, FileState> cases[] = {
      {"plain", FileState::Read},           {"absent", FileState::Missing},
      {"no/such/folder", FileState::Missing}, {"plain/below", FileState::Missing},
      {"dangling", FileState::Missing},     {"folder", FileState::Unreadable},
      {"fifo", FileState::Unreadable},      {"loop1", FileState::Unreadable},
      {"device", FileState::Unreadable},    {"failing", FileState::Unreadable},
  };
  // A reader that blocked on the FIFO would never come back: run it in a child.
  const std::string result = InChild([&] {
    std::string wrong;
    for (auto [name, state] : cases) {
      const FileBytes read = ReadFileBytes(dir / name, 1024);
      // Besides the state, a failed read must hand back no bytes, so no caller can mistake partial
      // data for content.
      if (read.state != state || (state != FileState::Read && !read.bytes.empty()))
        wrong += std::string(name) + " is " + std::string(StateName(read.state)) + "; ";
    }
    return wrong;
  });
  EXPECT_EQ(result, "");
  // ReadTextLines must report the failed read as nullopt, not as an empty list of lines.
  EXPECT_EQ(ReadTextLines(dir / "failing"), std::nullopt) << "an I/O error is not an empty file";
}

// The folder's 0755 from SetUp lets the child reach the file, while fs::perms::none on the file
// itself must make the read Unreadable; InChild is given the extra arguments 10 and true here.
TEST_F(FilesTest, FileWithoutReadPermissionIsUnreadable) {
  Put(dir / "secret", "1,1,0\r\n");
  fs::permissions(dir / "secret", fs::perms::none);
  const std::string result = InChild(
      [&] {
        const FileState state = ReadTextFile(dir / "secret").state;
        return state == FileState::Unreadable ? "" : "read as " + std::string(StateName(state));
      },
      10, true);
  EXPECT_EQ(result, "");
}

// With 5000 bytes and a cap of 4096, exactly the first 4096 come back and truncated is set. A cap
// equal to the size returns all 5000 with truncated clear, so truncated means bytes were left, not
// that the cap was reached.
TEST_F(FilesTest, ReadsNoFurtherThanTheCap) {
  Put(dir / "big", std::string(5000, 'a'));
  const FileBytes capped = ReadFileBytes(dir / "big", 4096);
  EXPECT_EQ(capped.state, FileState::Read);
  EXPECT_EQ(capped.bytes, std::string(4096, 'a'));
  EXPECT_TRUE(capped.truncated);
  const FileBytes exact = ReadFileBytes(dir / "big", 5000);
  EXPECT_EQ(exact.bytes.size(), 5000u);
  EXPECT_FALSE(exact.truncated);
}

// CRLF, LF and a lone CR each end a line. A line end at the very end adds no empty line, so
// "a\r\n\r\n" gives "a" and one empty line, and empty input gives none. Reading maps 0x80 to
// U+20AC, 0xE9 to U+00E9 and 0x81 to '?'. Joining goes back the other way, ending every line with
// CRLF and writing U+4E2D, which gets no byte, as '?'.
TEST(TextLines, SplitAtEveryLineEndAndConvertFromWindows1252) {
  EXPECT_EQ(SplitTextLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitTextLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(SplitTextLines(""), std::vector<std::string>{});
  EXPECT_EQ(SplitTextLines("\x80\xE9\x81"), std::vector<std::string>{"\u20AC\u00E9?"});
  EXPECT_EQ(JoinTextLines({"\u20AC\u00E9", "\u4E2D"}), "\x80\xE9\r\n?\r\n");
}

// JoinTextLines turns each byte that is not part of a well-formed UTF-8 sequence into one '?', so
// no overlong form can slip out as a CR, LF or quote. Truncated sequences, surrogates and code
// points past U+10FFFF fail byte by byte, while ASCII after a cut stays. A valid four-byte emoji
// is one character and becomes a single '?', and the valid U+00E9 after it becomes 0xE9.
TEST(TextLines, BytesThatAreNotUtf8BecomeQuestionMarksAndSplitNoLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xC0\x8A", "??"},              // an overlong line end
      {"\xE0\x80\x8D|\xC1\xA2", "???|??"},  // an overlong carriage return and quote
      {"\xC3", "?"},                    // cut off at the end
      {"\xC3" "A\xE2\x82" "B", "?A??B"},  // cut off before text, which stays
      {"\xED\xA0\x80", "???"},          // a surrogate
      {"\xF4\x90\x80\x80", "????"},      // beyond Unicode
      {"\xF0\x9F\x98\x80\xC3\xA9", "?\xE9"},  // whole characters still convert
  };
  for (const auto& [text, bytes] : cases) {
    // PrintToString escapes the raw bytes so a failing case can be told apart in the output.
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(JoinTextLines({text}), bytes + "\r\n");
  }
}

// A first write creates the file with 0666 less the umask. Later writes over the file keep
// whatever mode it has, even read-only 0444. As root, ownership stays with the file's owner. The
// final listing shows that no temporary is left beside the file.
TEST_F(FilesTest, WriteReplacesTheContentAndKeepsThePermissions) {
  const auto file = dir / "An.dat";
  ASSERT_TRUE(WriteTextLines(file, {"Ann", " 900"}));
  EXPECT_EQ(Contents(file), "Ann\r\n 900\r\n");
  // The umask can only be read by setting it, so it is set to 0 and put straight back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(Mode(file), 0666u & ~mask) << "a new file gets the usual mode";

  for (unsigned mode : {0600u, 0640u, 0444u, 0604u}) {
    fs::permissions(file, fs::perms(mode));
    ASSERT_TRUE(WriteTextLines(file, {"Bob"}));
    EXPECT_EQ(Contents(file), "Bob\r\n");
    EXPECT_EQ(Mode(file), mode);
  }
  if (RunningAsRoot()) {
    ASSERT_EQ(::chown(file.c_str(), UnprivilegedUser(), UnprivilegedUser()), 0);
    ASSERT_TRUE(WriteTextLines(file, {"Cy"}));
    struct stat st {};
    ::stat(file.c_str(), &st);
    EXPECT_EQ(st.st_uid, UnprivilegedUser()) << "the player's file stays the player's";
  }
  EXPECT_EQ(Names(dir), std::vector<std::string>{"An.dat"});
}

// The name is a chain of two relative links. The write must follow them to data/scores.dat and
// replace that file's bytes, leaving both links as links and adding nothing to either folder.
TEST_F(FilesTest, WritesThroughSymbolicLinksToTheirTarget) {
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "game");
  Put(dir / "data" / "scores.dat", "old\r\n");
  // A relative link target resolves from the link's own folder, so "../data/scores.dat" from game/
  // reaches data/scores.dat.
  fs::create_symlink("../data/scores.dat", dir / "game" / "middle");
  fs::create_symlink("middle", dir / "game" / "An.dat");
  ASSERT_TRUE(WriteTextLines(dir / "game" / "An.dat", {"new"}));
  EXPECT_TRUE(fs::is_symlink(dir / "game" / "An.dat"));
  EXPECT_TRUE(fs::is_symlink(dir / "game" / "middle"));
  EXPECT_EQ(Contents(dir / "data" / "scores.dat"), "new\r\n");
  EXPECT_EQ(Names(dir / "data"), std::vector<std::string>{"scores.dat"});
  EXPECT_EQ(Names(dir / "game"), (std::vector<std::string>{"An.dat", "middle"}));

  // A link to a file not made yet creates it.
  fs::create_symlink("../data/fresh.dat", dir / "game" / "Ci.dat");
  ASSERT_TRUE(WriteTextLines(dir / "game" / "Ci.dat", {"first"}));
  EXPECT_EQ(Contents(dir / "data" / "fresh.dat"), "first\r\n");
}

// A folder, a FIFO and a self-referencing link each make WriteTextLines return false and must be
// left as they were. TryWriteTextLines returns an error code that is empty on success, and a
// missing folder on the path gives no_such_file_or_directory.
TEST_F(FilesTest, NeverReplacesWhatIsNotARegularFile) {
  fs::create_directories(dir / "table" / "inside");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  fs::create_symlink("loop", dir / "loop");
  for (const char* name : {"table", "pipe", "loop"}) EXPECT_FALSE(WriteTextLines(dir / name, {"x"})) << name;
  EXPECT_TRUE(fs::is_directory(dir / "table" / "inside"));
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"loop", "pipe", "table"})) << "no temporary file is left";
  // The order file tells the player the system's reason.
  EXPECT_EQ(TryWriteTextLines(dir / "no" / "such" / "folder" / "An.dat", {"x"}), std::errc::no_such_file_or_directory);
}

// Inside the FileSizeLimit scope the write must fail with file_too_large, since "0,1,0" plus CRLF
// is 7 bytes against the 4 given. The old content and the folder listing must be unchanged
// afterwards.
TEST_F(FilesTest, FullDiskKeepsTheOldFileAndLeavesNothingBehind) {
  const auto file = dir / "game.dat";
  Put(file, "1,1,0\r\n");
  {
    FileSizeLimit full(4);
    EXPECT_FALSE(WriteTextLines(file, {"0,1,0"}));
    EXPECT_EQ(TryWriteTextLines(file, {"0,1,0"}), std::errc::file_too_large);
  }
  EXPECT_EQ(Contents(file), "1,1,0\r\n");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"game.dat"});
}

TEST_F(FilesTest, StaleTemporariesAreNeverReadAndGoAtTheNextWrite) {
  // What a writer killed half-way leaves: a temporary of the shape the writer uses.
  Put(dir / ".An.dat.Xy12Zq.tmp", "half");
  Put(dir / ".Ci.dat.Ab34Cd.tmp", "another file's");
  Put(dir / "An.dat.tmp", "the player's own");
  EXPECT_EQ(ReadTextFile(dir / "An.dat").state, FileState::Missing);
  EXPECT_EQ(FindNoCase(dir, "an.dat"), dir / "an.dat");

  ASSERT_TRUE(WriteTextLines(dir / "An.dat", {"whole"}));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{".Ci.dat.Ab34Cd.tmp", "An.dat", "An.dat.tmp"}));
}

// FindShipped looks in the given folder first, ignoring case, then in the folder above. When
// neither has the file it returns the path in the given folder. A trailing separator must still
// reach the parent, and "/" has no folder above it to search.
TEST_F(FilesTest, ShippedFilesAreFoundBesideOrInTheSharedFolderAbove) {
  const auto volume = dir / "TavrovII";
  std::filesystem::create_directories(volume);
  Put(volume / "TILES.BMP", "own");
  Put(dir / "Tiles.bmp", "shared");
  Put(dir / "click.wav", "shared");
  struct Case {
    std::filesystem::path folder;
    const char* name;
    std::filesystem::path found;
  };
  const Case cases[] = {
      {volume, "Tiles.bmp", volume / "TILES.BMP"},  // the volume's own comes first
      {volume, "Click.wav", dir / "click.wav"},
      {volume / "", "Click.wav", dir / "click.wav"},
      {volume, "Lava.wav", volume / "Lava.wav"},  // missing: named where it would be
      {"/", "Lava.wav", "/Lava.wav"},
  };
  for (const Case& c : cases) EXPECT_EQ(FindShipped(c.folder, c.name), c.found) << c.folder << " " << c.name;
}

TEST_F(FilesTest, WriterWaitsForTheFolderLock) {
  const auto file = dir / "An.dat";
  Put(file, "old\r\n");
  const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  // While the test thread holds this exclusive flock, the writer thread must block; closing the
  // descriptor below releases it and lets the write finish.
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);  // another copy of the game is writing
  bool written = false;
  std::thread writer([&] { written = WriteTextLines(file, {"new"}); });
  // After 200 ms a writer that ignored the lock would already have replaced the content.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(Contents(file), "old\r\n") << "the write went ahead under another writer's lock";
  ::close(folder);
  writer.join();
  EXPECT_TRUE(written);
  EXPECT_EQ(Contents(file), "new\r\n");
}

// Only hidden regular files of the form "." + name + "." + a six-character tag such as Xy12Zq or
// 000000 + ".tmp" are removed, and the return counts them, here the four planted. A tag with a
// hyphen, a five-character tag, a name without the leading dot and a folder with a matching name
// all stay.
TEST_F(FilesTest, StartUpRemovesEveryLeftTemporaryAndNothingElse) {
  for (const char* name : {".GAME1.GAM.Xy12Zq.tmp", ".Order.txt.Ab34Cd.tmp", ".game.dat.000000.tmp", ".An.dat.zzzzzz.tmp"})
    Put(dir / name, "half");
  const std::vector<std::string> kept = {
      ".Order.txt.Ab3-Cd.tmp",  // not our tag
      ".Order.txt.Ab34C.tmp",   // too short a tag
      ".hidden",                // the player's own
      "An.dat",
      "GAME1.GAM.Xy12Zq.tmp",   // not hidden
  };
  for (const std::string& name : kept) Put(dir / name, "keep");
  fs::create_directories(dir / ".Ci.dat.Ab34Cd.tmp");  // a folder is never removed
  EXPECT_EQ(RemoveLeftTemporaries(dir), 4);
  std::vector<std::string> expected = kept;
  expected.push_back(".Ci.dat.Ab34Cd.tmp");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir), expected);
}

// RemoveLeftTemporaries must wait for the folder lock, so a writer's temporary survives while the
// lock is held. Once the lock is released the call removes it and returns 1.
TEST_F(FilesTest, LeftTemporariesWaitForALiveWriter) {
  Put(dir / ".An.dat.Xy12Zq.tmp", "being written");
  const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);  // another copy of the game is writing
  int removed = -1;
  std::thread tidy([&] { removed = RemoveLeftTemporaries(dir); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(fs::exists(dir / ".An.dat.Xy12Zq.tmp")) << "a live writer's temporary went";
  ::close(folder);
  tidy.join();
  EXPECT_EQ(removed, 1);
}

// Under umask 022, OwnerOnly must create 0600 and Shared gives 0644. An existing file keeps its
// mode under both, so an owner-only write does not tighten 0640 and a shared write does not loosen
// 0600. The umask is restored at the end.
TEST_F(FilesTest, PrivateFilesAreMadeOwnerOnlyAndAnExistingModeIsKept) {
  const mode_t before = ::umask(022);
  struct Case {
    NewFile made;
    bool exists;
    unsigned oldMode, mode;
  };
  const Case cases[] = {
      {NewFile::OwnerOnly, false, 0, 0600},
      {NewFile::OwnerOnly, true, 0640, 0640},
      {NewFile::Shared, false, 0, 0644},
      {NewFile::Shared, true, 0600, 0600},
  };
  for (const Case& c : cases) {
    const auto file = dir / "Order.txt";
    // fs::remove on an absent file just returns false, so the first round needs no file there.
    fs::remove(file);
    if (c.exists) {
      Put(file, "old");
      fs::permissions(file, fs::perms(c.oldMode));
    }
    EXPECT_FALSE(TryWriteTextLines(file, {"new"}, c.made));
    EXPECT_EQ(Mode(file), c.mode) << (c.made == NewFile::OwnerOnly ? "owner only" : "shared") << " " << c.exists;
  }
  ::umask(before);
}

// Each thread appends 50 times through UpdateFileBytes, whose callback gets the current bytes and
// returns the new content. One starting byte plus 100 appends gives 101 only if every
// read-modify-write runs whole under the lock, with no update built on stale bytes.
TEST_F(FilesTest, UpdateChangesTheFileAsItStandsUnderTheLock) {
  const auto file = dir / "An.dat";
  Put(file, "a");
  // Many updates from two threads: none is lost.
  auto append = [&](char c) {
    for (int i = 0; i < 50; ++i)
      ASSERT_FALSE(UpdateFileBytes(file, 4096, [c](const FileBytes& now) { return now.bytes + c; }));
  };
  std::thread one(append, 'x'), two(append, 'y');
  one.join();
  two.join();
  const std::string bytes = Contents(file);
  EXPECT_EQ(bytes.size(), 101u);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'x'), 50);

  // nullopt leaves the file alone; a missing file is offered as missing.
  EXPECT_FALSE(UpdateFileBytes(file, 4096, [](const FileBytes&) { return std::optional<std::string>(); }));
  EXPECT_EQ(Contents(file).size(), 101u);
  FileState seen = FileState::Read;
  // For a missing file the callback still runs, sees state Missing, and its bytes are written as
  // given, with no CRLF added.
  EXPECT_FALSE(UpdateFileBytes(dir / "new.dat", 4096, [&](const FileBytes& now) {
    seen = now.state;
    return std::optional<std::string>("made");
  }));
  EXPECT_EQ(seen, FileState::Missing);
  EXPECT_EQ(Contents(dir / "new.dat"), "made");
}

}  // namespace
}  // namespace tavro::testing
