/*
 * Works through a queue of web requests, one at a time. Download queues a task and starts
 * RunDownload, whose result goes to OnReqFinishCallback or OnReqErrorCallback; either way
 * StartNextAttempt then runs whatever task is at the front. taskDict holds the receivers of each
 * queued address under its MD5, and an entry leaves it together with its task. isRunning stays set
 * from the start of a request until its receivers have run.
 */
#include "kit/promotion/AssetDownloader.h"

#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "engine/services/WebRequest.h"

namespace tavorin::ZQ {
namespace {

std::string cacheFileOf(const std::string& url) {
    return Utils::GetDataPath() + "/" + Utils::Md5Sum(url);
}

} // namespace

void AssetDownloader::Download(bool isContent, const std::string& url, float delay, int retry,
                               bool disableCache, Receiver callback) {
    const std::string key = Utils::Md5Sum(url);
    if (IsTaskExisted(key))
        ZQLog::Debug("AssetDownloader Task already existed, url: " + url);
    else
        taskList.push_back({url, isContent, delay, retry, key, disableCache});
    taskDict[key] += std::move(callback);
    // Returns at once while a request is under way; the queue then goes on through
    // StartNextAttempt.
    run(RunDownload());
}

std::string AssetDownloader::GetCachedAssetFilePath(const std::string& url) {
    const std::string file = cacheFileOf(url);
    return Utils::isFileExists(file) ? file : std::string();
}

std::string AssetDownloader::DataAsText(std::string_view data) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return std::string(data.substr(data.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

Routine AssetDownloader::RunDownload() {
    if (isRunning || taskList.empty())
        co_return;
    isRunning = true;
    const DownloadTask task = taskList.front();
    WebRequest request = WebRequest::get(task.url, !task.disableCache);
    // Waiting first keeps a queue of requests that fail at once from nesting.
    do
        co_await nextFrame();
    while (!request.isDone());
    if (!request.error().empty())
        ZQLog::Warning("AssetDownloader: " + request.error());
    OnReqFinishCallback(request.error().empty(), task.url, request.body());
}

void AssetDownloader::OnReqFinishCallback(bool isSuccess, const std::string& reqUrl, std::string_view data) {
    if (!isSuccess)
        return OnReqErrorCallback({});
    const DownloadTask& task = taskList.front();
    const std::string result = task.isContent ? DataAsText(data) : cacheFileOf(reqUrl);
    try {
        if (!task.isContent)
            Utils::CreateFile(result, data);
    } catch (const std::system_error& error) {
        return OnReqErrorCallback(error.what());
    }
    // The task goes first, so that a callback may ask for the same address again.
    const Receiver waiting = taskDict[task.hashKey];
    RemoveCurrentTask();
    // isRunning is still set here, so a Download made by a receiver only joins the queue, and the
    // call below gets it started.
    waiting(result);
    StartNextAttempt();
}

void AssetDownloader::OnReqErrorCallback(const std::string& error) {
    if (!error.empty())
        ZQLog::Warning("AssetDownloader: " + error);
    // A retry of 3 allows four attempts: the count falls to 2, 1 and 0, and the next failure drops
    // the task with its receivers. Until then the task stays at the front, ahead of the others.
    if (int& retry = taskList.front().retry; retry > 0)
        --retry;
    else
        RemoveCurrentTask();
    StartNextAttempt();
}

void AssetDownloader::RemoveCurrentTask() {
    taskDict.erase(taskList.front().hashKey);
    taskList.pop_front();
}

void AssetDownloader::StartNextAttempt() {
    isRunning = false;
    run(RunDownload());
}

} // namespace tavorin::ZQ
