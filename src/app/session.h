// The program's application object, which follows the desktop session: its request to save
// before a logout stores the tank, and its end is an ending nobody watches.
#pragma once

#include <QApplication>
#include <functional>

namespace pomuru::app {

class SessionApplication : public QApplication {
  public:
    SessionApplication(int& argc, char** argv);

    // `store` runs whenever the session manager asks the program to save its state; `end` runs
    // when the session ends the program, instead of the windows being closed one by one as if by
    // a person.
    void followSession(std::function<void()> store, std::function<void()> end);

  protected:
    bool event(QEvent* event) override;

  private:
    std::function<void()> end_;
};

}  // namespace pomuru::app
