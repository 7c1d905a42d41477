// Standard streams on /dev/null where the program was started with them closed.
#include "app/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pomuru::app {

bool openStandardStreams() {
    bool allOpen = true;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // Those below it are open by now, so the lowest free descriptor, which open takes, is
        // this one.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened != fd) {
            if (opened >= 0) {
                ::close(opened);
            }
            allOpen = false;
        }
    }
    return allOpen;
}

}  // namespace pomuru::app
