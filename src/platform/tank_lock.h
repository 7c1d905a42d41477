// One program per tank: a lock beside the tank file that the system drops when its holder ends,
// however it ends.
#pragma once

#include <string>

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

    // Tries once and never waits: a lock file `dataFilePath`.lock, or the tank file itself where
    // its folder takes no new file.
    static TankLock take(const std::string& dataFilePath);

    State state() const { return state_; }
    const std::string& problem() const { return problem_; }
    void release();

  private:
    int fd_ = -1;
    State state_ = State::Free;
    std::string problem_;
};

}  // namespace pomuru::platform
