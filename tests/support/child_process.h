// A program run by a test as a child process in the test's own directory, ended by its pid.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace pomuru::testing {

class ChildProcess {
  public:
    // Starts `program` with `args` in `dir`, standard output and error caught in files there;
    // `environment` entries ("NAME=value") are added to the test's own, replacing those of the same
    // name. With `errorToAGonePipe`, standard error is a pipe whose reader has gone instead.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const TempDir& dir, const std::vector<std::string>& environment = {},
                 bool errorToAGonePipe = false);
    // A child still running is killed.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Started and not yet ended (a child that ended is waited for here).
    bool running();
    pid_t pid() const { return pid_; }
    void signal(int signalNumber) const;
    // Waits for the child to end, killing it after `seconds`; its exit status, or -1 when it did
    // not exit by itself.
    int wait(int seconds);
    bool timedOut() const { return timedOut_; }
    std::string out() const;
    std::string err() const;

  private:
    const TempDir& dir_;
    pid_t pid_ = -1;
    bool timedOut_ = false;
};

}  // namespace pomuru::testing
