// Storing the tank when the toolkit ends the process because the display connection broke.
#include "app/display_loss.h"

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace pomuru::app {

namespace {

// How long another thread that saw the connection break waits for the event loop's thread.
constexpr std::chrono::seconds kMainThreadWait{5};

std::mutex lastStoreMutex;
std::condition_variable lastStoreDone;
std::function<void()> lastStore;  // empty before storeWhenTheDisplayGoes and after the own end
bool lastStoreRan = false;
std::thread::id eventLoopThread;
QtMessageHandler toolkitHandler = nullptr;

void runLastStore() {
    std::unique_lock lock(lastStoreMutex);
    if (!lastStoreRan && lastStore) {
        lastStoreRan = true;
        lastStore();
    }
    lastStoreDone.notify_all();
}

void onExit() {
    runLastStore();
}

// Qt's own words just before it ends the process, on X11 and on Wayland.
bool connectionBroke(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke"));
}

void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (toolkitHandler != nullptr) {
        toolkitHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
    if (type != QtWarningMsg || !connectionBroke(message)) {
        return;
    }
    if (std::this_thread::get_id() == eventLoopThread) {
        runLastStore();
        return;
    }
    // Holding the process here until the store is done: Qt ends it as soon as this returns.
    std::unique_lock lock(lastStoreMutex);
    lastStoreDone.wait_for(lock, kMainThreadWait, [] { return lastStoreRan || !lastStore; });
}

}  // namespace

void storeWhenTheDisplayGoes(std::function<void()> store) {
    {
        std::lock_guard lock(lastStoreMutex);
        lastStore = std::move(store);
        eventLoopThread = std::this_thread::get_id();
    }
    static const bool hooked = [] {
        std::atexit(onExit);
        toolkitHandler = qInstallMessageHandler(onToolkitMessage);
        return true;
    }();
    static_cast<void>(hooked);
}

void endsItsOwnWay() {
    std::lock_guard lock(lastStoreMutex);
    lastStore = nullptr;
    lastStoreDone.notify_all();
}

}  // namespace pomuru::app
