// The second start's request and the running program's answer, one line each over a local
// socket.
#include "tank_forwarding.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace pomuru::app {

namespace {

constexpr const char* kFolderName = "/pomuru";
constexpr QByteArrayView kRequest = "come forward\n";
constexpr QByteArrayView kAnswer = "came forward\n";
// Between tries while the running program may not listen yet.
constexpr std::chrono::milliseconds kRetryPause{20};
// A request that does not come whole this soon is dropped.
constexpr int kRequestWaitMs = 1000;

// A folder that only the user may enter, made where `make` says so.
bool privateFolder(const std::string& path, bool make) {
    if (make && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace

std::string forwardingSocketPath(const char* runtimeDir, const std::string& tankFolderId,
                                 bool make) {
    if (runtimeDir == nullptr || runtimeDir[0] != '/' || tankFolderId.empty()) {
        return {};
    }
    const std::string folder = std::string(runtimeDir) + kFolderName;
    const std::string path = folder + "/tank-" + tankFolderId;
    if (path.size() >= sizeof(sockaddr_un{}.sun_path) || !privateFolder(folder, make)) {
        return {};
    }
    return path;
}

bool askToComeForward(const std::string& socketPath, std::chrono::milliseconds budget) {
    if (socketPath.empty()) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + budget;
    auto msLeft = [&] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<long long>(left.count(), 0));
    };
    const QString name = QString::fromStdString(socketPath);
    while (msLeft() > 0) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(msLeft())) {
            socket.write(kRequest.data(), kRequest.size());
            QByteArray answer;
            while (socket.waitForReadyRead(msLeft())) {
                answer += socket.readAll();
                if (answer.size() >= kAnswer.size()) {
                    break;
                }
            }
            return answer == kAnswer.toByteArray();
        }
        std::this_thread::sleep_for(kRetryPause);
    }
    return false;
}

ForwardingServer::ForwardingServer() = default;
ForwardingServer::~ForwardingServer() = default;

bool ForwardingServer::listen(const std::string& socketPath, std::function<void()> comeForward) {
    if (socketPath.empty()) {
        return false;
    }
    comeForward_ = std::move(comeForward);
    const QString name = QString::fromStdString(socketPath);
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        server_.reset();
        return false;
    }
    ::chmod(socketPath.c_str(), 0600);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket,
                             &QLocalSocket::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine()) {
                    return;
                }
                if (socket->readLine() == kRequest.toByteArray()) {
                    comeForward_();
                    socket->write(kAnswer.data(), kAnswer.size());
                }
                socket->disconnectFromServer();
            });
            // A client that never says its line is not kept waiting for.
            QTimer::singleShot(kRequestWaitMs, socket, [socket] { socket->abort(); });
        }
    });
    return true;
}

}  // namespace pomuru::app
