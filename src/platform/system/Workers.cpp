#include "platform/system/Workers.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <list>
#include <system_error>
#include <thread>
#include <vector>

namespace tavorin::platform {
namespace {

using Work = std::function<std::string(int)>;

/// Followed by the answer, or by what the job threw.
struct Reply {
    std::size_t size = 0;
    int failed = 0;
    int job = 0;
};

bool sendAll(int socket, const void* data, std::size_t size) {
    return ::send(socket, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

bool receiveAll(int socket, void* data, std::size_t size) {
    return size == 0 || ::recv(socket, data, size, MSG_WAITALL) == static_cast<ssize_t>(size);
}

[[noreturn]] void serve(int socket, const Work& work) {
    for (Reply reply; receiveAll(socket, &reply.job, sizeof reply.job); reply = {}) {
        std::string text;
        try {
            text = work(reply.job);
        } catch (const std::exception& error) {
            text = error.what();
            reply.failed = 1;
        }
        reply.size = text.size();
        if (!sendAll(socket, &reply, sizeof reply) || !sendAll(socket, text.data(), text.size()))
            break;
    }
    // Everything else in this copy of the process is the parent's to clean up.
    ::_exit(0);
}

class Worker {
public:
    explicit Worker(const Work& work) {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || (mProcess = ::fork()) < 0)
            throw std::system_error(errno, std::generic_category(), "cannot start a worker");
        ::close(ends[mProcess == 0 ? 0 : 1]);
        if (mProcess == 0)
            serve(ends[1], work);
        mSocket = ends[0];
    }
    ~Worker() {
        // Closing would not do, since later workers hold copies of the socket.
        ::shutdown(mSocket, SHUT_RDWR);
        ::close(mSocket);
        ::waitpid(mProcess, nullptr, 0);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    int socket() const { return mSocket; }
    int job() const { return mJob; }

    void give(int job) {
        mJob = job;
        if (!sendAll(mSocket, &job, sizeof job))
            died();
    }

    std::string answer() const {
        Reply reply;
        if (!receiveAll(mSocket, &reply, sizeof reply))
            died();
        std::string text(reply.size, '\0');
        if (!receiveAll(mSocket, text.data(), text.size()))
            died();
        if (reply.failed)
            throw std::runtime_error(text);
        return text;
    }

private:
    [[noreturn]] void died() const { throw std::runtime_error(fmt::format("a worker died in job {}", mJob)); }

    pid_t mProcess = -1;
    int mSocket = -1;
    int mJob = 0;
};

} // namespace

int processorCount() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void runInWorkers(int count, int workers, const Work& work,
                  const std::function<void(int, const std::string&)>& take) {
    std::list<Worker> busy;
    int next = 0;
    while (next < std::min(count, std::max(workers, 1)))
        busy.emplace_back(work).give(next++);

    while (!busy.empty()) {
        std::vector<pollfd> waits;
        for (const Worker& worker : busy)
            waits.push_back({worker.socket(), POLLIN, 0});
        if (::poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot wait for the workers");

        auto worker = busy.begin();
        for (const pollfd& wait : waits) {
            const auto current = worker++;
            if (wait.revents == 0)
                continue;
            take(current->job(), current->answer());
            if (next < count)
                current->give(next++);
            else
                busy.erase(current);
        }
    }
}

} // namespace tavorin::platform
