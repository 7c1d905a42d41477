// Reading the tank file whole and replacing it so that a failed write never loses the old one.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/text_file.h"
#include "temp_dir.h"

namespace pomuru::testing {
namespace {

namespace fs = std::filesystem;
using platform::FileError;

std::size_t entries(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

TEST(ReadWholeFile, KeepsEveryByte) {
    TempDir dir;
    const std::string bytes = std::string("200,0\r\n\0\xff\xe3\x81\xbd\n", 12) + "end";
    dir.write("pomuru.dat", bytes);
    FileError error;
    const auto text = platform::readWholeFile(dir.file("pomuru.dat"), error);
    ASSERT_TRUE(text) << error.message;
    EXPECT_EQ(*text, bytes);
}

TEST(ReadWholeFile, FailsWithTheFileName) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder.dat");
    for (const std::string name : {"missing.dat", "folder.dat"}) {
        FileError error;
        EXPECT_FALSE(platform::readWholeFile(dir.file(name), error)) << name;
        EXPECT_NE(error.message.find(dir.file(name)), std::string::npos) << error.message;
    }
}

TEST(ReplaceFileSafely, CreatesAndReplaces) {
    TempDir dir;
    const std::string path = dir.file("pomuru.dat");
    FileError error;
    ASSERT_TRUE(platform::replaceFileSafely(path, "first, and longer\r\n", error)) << error.message;
    EXPECT_EQ(dir.read("pomuru.dat"), "first, and longer\r\n");
    ASSERT_TRUE(platform::replaceFileSafely(path, "second\r\n", error)) << error.message;
    EXPECT_EQ(dir.read("pomuru.dat"), "second\r\n");
    EXPECT_EQ(entries(dir.path()), 1u);  // nothing left beside it
}

TEST(ReplaceFileSafely, DirectoryInTheWayStaysAsItWas) {
    TempDir dir;
    fs::create_directory(dir.path() / "pomuru.dat");
    dir.write("pomuru.dat/inside", "kept");
    FileError error;
    EXPECT_FALSE(platform::replaceFileSafely(dir.file("pomuru.dat"), "new\r\n", error));
    EXPECT_NE(error.message.find(dir.file("pomuru.dat")), std::string::npos) << error.message;
    EXPECT_TRUE(fs::is_directory(dir.path() / "pomuru.dat"));
    EXPECT_EQ(dir.read("pomuru.dat/inside"), "kept");
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(ReplaceFileSafely, MissingFolderFails) {
    TempDir dir;
    FileError error;
    EXPECT_FALSE(platform::replaceFileSafely(dir.file("no/pomuru.dat"), "new\r\n", error));
    EXPECT_NE(error.message.find(dir.file("no/pomuru.dat")), std::string::npos) << error.message;
    EXPECT_EQ(entries(dir.path()), 0u);
}

// Lowers the largest file this process may write, which holds for root too, so a write fails
// part-way as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a plain write error instead of a signal
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(ReplaceFileSafely, FailedWriteKeepsTheOldFile) {
    TempDir dir;
    const std::string old = "200,0,0,1560,1560,,,,#TRUE#,#TRUE#,0\r\n";
    dir.write("pomuru.dat", old);
    FileError error;
    bool replaced = true;
    {
        FileSizeLimit limit(100);
        replaced =
            platform::replaceFileSafely(dir.file("pomuru.dat"), std::string(5000, '1'), error);
    }
    EXPECT_FALSE(replaced);
    EXPECT_NE(error.message.find(dir.file("pomuru.dat")), std::string::npos) << error.message;
    EXPECT_EQ(dir.read("pomuru.dat"), old);
    EXPECT_EQ(entries(dir.path()), 1u);  // the half-written file is gone
}

}  // namespace
}  // namespace pomuru::testing
