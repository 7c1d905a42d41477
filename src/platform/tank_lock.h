// One program per tank: a lock on the tank's folder that the system drops when its holder ends,
// however it ends.
#pragma once

#include <string>
#include <vector>

namespace pomuru::platform {

class TankLock {
  public:
    enum class State {
        Free,           // not taken, or released
        Held,           // this program holds the tank
        HeldElsewhere,  // another program holds it
        NotPossible,    // no lock could be made here (see problem())
    };

    TankLock() = default;
    ~TankLock();
    TankLock(TankLock&& other) noexcept;
    TankLock& operator=(TankLock&& other) noexcept;
    TankLock(const TankLock&) = delete;
    TankLock& operator=(const TankLock&) = delete;

    // Tries once and never waits. The lock is on the folder that holds `dataFilePath` and, where
    // that is a link, on the folder that holds its target too: a folder stays the same folder
    // across every replace of the file in it, and needs no lock file beside the tank.
    static TankLock take(const std::string& dataFilePath);

    State state() const { return state_; }
    const std::string& problem() const { return problem_; }
    // The folder that holds the tank's file itself (its link's target), as "device-inode": the
    // same for every way to the same tank, empty when it could not be known.
    const std::string& tankFolderId() const { return tankFolderId_; }
    void release();

  private:
    std::vector<int> fds_;
    State state_ = State::Free;
    std::string problem_;
    std::string tankFolderId_;
};

}  // namespace pomuru::platform
