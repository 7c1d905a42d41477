// Closed standard streams are opened on /dev/null, and open ones are left as they are, so that
// the next descriptor the program opens never takes the number of one of them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/standard_streams.h"

namespace pomuru::app {
namespace {

struct ClosedCase {
    const char* name;
    std::vector<int> closed;  // which of 0, 1 and 2 the child closes first    friend void
                              // PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }
};

const ClosedCase kClosed[] = {
    {"AllThree", {0, 1, 2}}, {"StandardError", {2}}, {"OutputAndError", {1, 2}},
    {"StandardInput", {0}},  {"None", {}},
};

class StandardStreams : public ::testing::TestWithParam<ClosedCase> {};

// What the child found, one bit a fault, as its exit status.
enum Fault : int {
    kNotReported = 1,   // openStandardStreams said one could not be opened
    kNotNull = 2,       // a closed one is open on something other than /dev/null
    kNotKept = 4,       // an open one is no longer the file it was
    kNumberTaken = 8,   // the next descriptor opened took 0, 1 or 2
    kNotWritable = 16,  // a closed output stream cannot be written to
    kChildFailed = 64,  // the child could not look
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_rdev == b.st_rdev;
}

TEST_P(StandardStreams, AreOpenAfterwards) {
    const ClosedCase& c = GetParam();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only plain calls from here: the child's standard streams are not to be trusted.
        int faults = 0;
        struct stat null {};
        struct stat before[3]{};
        for (int fd = 0; fd <= 2; ++fd) {
            if (::fstat(fd, &before[fd]) != 0) {
                ::_exit(kChildFailed);  // the test itself runs without this stream
            }
        }
        if (::stat("/dev/null", &null) != 0) {
            ::_exit(kChildFailed);
        }
        for (const int fd : c.closed) {
            ::close(fd);
        }
        if (!openStandardStreams()) {
            faults |= kNotReported;
        }
        for (int fd = 0; fd <= 2; ++fd) {
            struct stat now {};
            const bool wasClosed =
                std::find(c.closed.begin(), c.closed.end(), fd) != c.closed.end();
            if (::fstat(fd, &now) != 0) {
                faults |= wasClosed ? kNotNull : kNotKept;
                continue;
            }
            if (wasClosed && !sameFile(now, null)) {
                faults |= kNotNull;
            }
            if (!wasClosed && !sameFile(now, before[fd])) {
                faults |= kNotKept;
            }
            if (wasClosed && fd > 0 && ::write(fd, "x", 1) != 1) {
                faults |= kNotWritable;
            }
        }
        const int next = ::open("/dev/null", O_RDONLY);
        if (next >= 0 && next <= 2) {
            faults |= kNumberTaken;
        }
        ::_exit(faults);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "faults (see Fault): " << WEXITSTATUS(status);
}

INSTANTIATE_TEST_SUITE_P(Closed, StandardStreams, ::testing::ValuesIn(kClosed),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomuru::app
