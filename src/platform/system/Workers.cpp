#include "platform/system/Workers.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <list>
#include <system_error>
#include <thread>
#include <vector>

namespace tavorin::platform {
namespace {

using Work = std::function<std::string(int)>;
using Clock = std::chrono::steady_clock;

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

void answerJobs(int socket, const Work& work) {
    for (Reply reply; receiveAll(socket, &reply.job, sizeof reply.job); reply = {}) {
        std::string text;
        try {
            text = work(reply.job);
        } catch (const std::exception& error) {
            text = error.what();
            reply.failed = 1;
        } catch (...) {
            // Whatever it throws, a copy of the process must never return into the caller's code.
            text = "the job threw something that is not an exception";
            reply.failed = 1;
        }
        reply.size = text.size();
        if (!sendAll(socket, &reply, sizeof reply) || !sendAll(socket, text.data(), text.size()))
            break;
    }
}

[[noreturn]] void serve(int socket, const Work& work) {
    int status = 0;
    try {
        answerJobs(socket, work);
    } catch (...) {
        // Even a failure to report a failure ends here; the parent hears of it as a worker that died.
        status = 1;
    }
    // Everything else in this copy of the process is the parent's to clean up.
    ::_exit(status);
}

class Worker {
public:
    explicit Worker(const Work& work) {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot start a worker");
        if ((mProcess = ::fork()) < 0) {
            const int failure = errno;
            ::close(ends[0]);
            ::close(ends[1]);
            throw std::system_error(failure, std::generic_category(), "cannot start a worker");
        }
        ::close(ends[mProcess == 0 ? 0 : 1]);
        if (mProcess == 0)
            serve(ends[1], work);
        mSocket = ends[0];
    }
    ~Worker() {
        // Closing would not do, since later workers hold copies of the socket.
        ::shutdown(mSocket, SHUT_RDWR);
        ::close(mSocket);
        // An idle worker ends when its socket does; a busy one would first finish a job that may never end.
        if (mBusy)
            ::kill(mProcess, SIGKILL);
        while (::waitpid(mProcess, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    int socket() const { return mSocket; }
    int job() const { return mJob; }
    Clock::time_point due() const { return mDue; }

    void give(int job, std::chrono::milliseconds deadline) {
        mJob = job;
        mBusy = true;
        mDue = Clock::now() + deadline;
        if (!sendAll(mSocket, &job, sizeof job))
            died();
    }

    std::string answer() {
        Reply reply;
        if (!receiveAll(mSocket, &reply, sizeof reply))
            died();
        std::string text(reply.size, '\0');
        if (!receiveAll(mSocket, text.data(), text.size()))
            died();
        mBusy = false;
        if (reply.failed)
            throw std::runtime_error(text);
        return text;
    }

private:
    [[noreturn]] void died() const { throw WorkersLost({mJob}, false); }

    pid_t mProcess = -1;
    int mSocket = -1;
    int mJob = 0;
    bool mBusy = false;
    Clock::time_point mDue;
};

/// Until the first busy worker is due, for poll.
int millisecondsLeft(const std::list<Worker>& busy) {
    const auto first = std::ranges::min_element(busy, {}, &Worker::due)->due();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(first - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

} // namespace

WorkersLost::WorkersLost(std::vector<int> lostJobs, bool late)
    : std::runtime_error(
          late ? fmt::format("job {} took too long, and its worker was killed", fmt::join(lostJobs, ", "))
               : fmt::format("a worker died in job {}", fmt::join(lostJobs, ", "))),
      jobs(std::move(lostJobs)),
      overdue(late) {}

int processorCount() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void runInWorkers(int count, int workers, const Work& work,
                  const std::function<void(int, const std::string&)>& take,
                  std::chrono::milliseconds deadline) {
    // Destroying a worker kills it if it is busy, so that a failure leaves none behind.
    std::list<Worker> busy;
    int next = 0;
    while (next < std::min(count, std::max(workers, 1)))
        busy.emplace_back(work).give(next++, deadline);

    while (!busy.empty()) {
        std::vector<pollfd> waits;
        for (const Worker& worker : busy)
            waits.push_back({worker.socket(), POLLIN, 0});
        if (::poll(waits.data(), waits.size(), millisecondsLeft(busy)) < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot wait for the workers");

        auto worker = busy.begin();
        for (const pollfd& wait : waits) {
            const auto current = worker++;
            if (wait.revents == 0)
                continue;
            take(current->job(), current->answer());
            if (next < count)
                current->give(next++, deadline);
            else
                busy.erase(current);
        }

        std::vector<int> late;
        for (const Worker& each : busy) {
            if (each.due() <= Clock::now())
                late.push_back(each.job());
        }
        if (!late.empty())
            throw WorkersLost(std::move(late), true);
    }
}

} // namespace tavorin::platform
