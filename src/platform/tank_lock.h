// One program per tank: locks that the system drops when their holder ends, however it ends, and
// that no other user can hold against the tank's owner.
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

    // Tries once and never waits. The tank is held through the folder that holds `dataFilePath`
    // and, where that is a link, the folder that holds its target too: a folder stays the same
    // folder across every replace of the file in it. Each folder is held by a lock file named
    // after it in the user's own folder under `runtimeDir` ($XDG_RUNTIME_DIR; null when unset),
    // which only the user may open, and by a lock on the folder itself. Anyone who may read a
    // folder can take that one, so it refuses the tank only where another user may write the
    // folder, or where there is no runtime folder, or where the system's list of locks shows it
    // held by a process of the user's or root's; elsewhere it is held where it is free, so that a
    // program of root's or one without a runtime folder sees the tank in use. Nothing is put
    // beside the tank.
    static TankLock take(const std::string& dataFilePath, const char* runtimeDir);
    // The same with $XDG_RUNTIME_DIR.
    static TankLock take(const std::string& dataFilePath);

    State state() const { return state_; }
    const std::string& problem() const { return problem_; }
    // The folder that holds the tank's file itself (its link's target), as "device-inode": the
    // same for every way to the same tank, empty when it could not be known.
    const std::string& tankFolderId() const { return tankFolderId_; }
    void release();

  private:
    std::vector<int> fds_;
    // The lock files this holds, removed while still held when it lets go.
    std::vector<std::string> lockFiles_;
    State state_ = State::Free;
    std::string problem_;
    std::string tankFolderId_;
};

}  // namespace pomuru::platform
