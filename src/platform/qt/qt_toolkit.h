// The toolkit on Qt 6 Widgets. Make it once a QApplication exists.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/toolkit.h"

class QScreen;

namespace pomuru::platform {

class QtProgram;
class QtMessageService;

class QtToolkit : public Toolkit {
  public:
    // `messages`: a service to use instead of Qt's message boxes (tests answer their own); it
    // must outlive the toolkit.
    explicit QtToolkit(MessageService* messages = nullptr);
    ~QtToolkit() override;
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    std::unique_ptr<Window> createWindow(const WindowStyle& style) override;
    std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled) override;
    // A picture built into the program; a missing one aborts with its name, as the program
    // cannot run without it.
    std::unique_ptr<Picture> loadPicture(std::string_view name) override;

    ScreenMetrics screen() const override;
    ScreenMetrics screenOf(const Window& window) const override;
    MessageService& messages() override;
    Language language() const override;

    void endProgram(int exitStatus) override;
    // For tests: whether endProgram has been called.
    bool endRequested() const;
    // For tests: runs `handler` as the program runs its handlers (shapes paint when it returns).
    void runAsHandler(const std::function<void()>& handler);

  private:
    ScreenMetrics workArea(const QScreen* screen) const;

    std::shared_ptr<QtProgram> program_;
    std::unique_ptr<QtMessageService> qtMessages_;
    MessageService* messages_;
};

}  // namespace pomuru::platform
