// Fetches texts and files one at a time, and keeps the files in the data folder under the MD5 of their
// address.
#pragma once

#include "engine/scene/Singleton.h"

#include <deque>
#include <map>

namespace tavorin::ZQ {

class AssetDownloader final : public Singleton<AssetDownloader> {
public:
    /// Takes the text, or the path of the file. It is not called when every attempt has failed.
    using Receiver = Signal<const std::string&>;

    /// A request for an address that is already queued only adds its callback. The delay is not waited for.
    void Download(bool isContent, const std::string& url, float delay, int retry, bool disableCache,
                  Receiver callback);
    void DownloadContent(const std::string& url, float delay, int retry, Receiver callback) {
        Download(true, url, delay, retry, false, std::move(callback));
    }
    void DownloadFile(const std::string& url, float delay, int retry, Receiver callback) {
        Download(false, url, delay, retry, false, std::move(callback));
    }
    void DownloadFileDisableCache(const std::string& url, float delay, int retry, Receiver callback) {
        Download(false, url, delay, retry, true, std::move(callback));
    }

    bool IsTaskExisted(const std::string& hashKey) const { return taskDict.contains(hashKey); }
    static bool IsAssetCached(const std::string& url) { return !GetCachedAssetFilePath(url).empty(); }
    /// Empty when the address has no file yet.
    static std::string GetCachedAssetFilePath(const std::string& url);
    /// Drops a byte order mark.
    static std::string DataAsText(std::string_view data);

private:
    struct DownloadTask {
        std::string url;
        bool isContent = false;
        float delay = 0;
        /// How many more attempts a failure may cause.
        int retry = 0;
        std::string hashKey;
        /// Only leaves out the HTTP 100-continue handshake.
        bool disableCache = false;
    };

    Routine RunDownload();
    void OnReqFinishCallback(bool isSuccess, const std::string& reqUrl, std::string_view data);
    void OnReqErrorCallback(const std::string& error);
    void RemoveCurrentTask();
    void StartNextAttempt();

    /// The first task is the current one.
    std::deque<DownloadTask> taskList;
    std::map<std::string, Receiver> taskDict;
    bool isRunning = false;
};

} // namespace tavorin::ZQ
