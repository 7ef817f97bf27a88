#include "game/services/vantor/VantorDataDownloader.h"

#include <algorithm>

#include "game/services/vantor/Logger.h"

namespace vantor {

void VantorDataDownloader::Download(const std::string& dataId, const std::string& url, const std::string& shownUrl) {
    startRoutine(GetData(dataId, url, shownUrl.empty() ? url : shownUrl));
}

engine::Routine VantorDataDownloader::GetData(std::string dataId, std::string url, std::string shownUrl) {
    Utils::Logger::Info("Downloading from: " + shownUrl);
    std::shared_ptr<engine::HttpRequest> request = engine::HttpClient::shared().get(url);
    running_.push_back(request);
    // The wait holds a plain pointer: `running_` and this frame keep the request alive.
    const engine::HttpRequest* pending = request.get();
    co_await engine::waitUntil([pending] { return pending->done(); });
    running_.erase(std::remove(running_.begin(), running_.end(), request), running_.end());
    const engine::HttpResponse& response = request->response();
    DownloadedData result{dataId, {}, false};
    if (!response.ok) {
        Utils::Logger::Error("error occurred while downloading: " + response.error);
    } else {
        result.Data = response.body;
        result.Success = true;
    }
    OnDataDownloadCompleted.emit(result);
}

void VantorDataDownloader::onDestroy() {
    // A request whose routine went with this object is not waited for.
    for (const auto& request : running_) request->cancel();
    running_.clear();
}

}  // namespace vantor
