#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/http_client.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace vantor {

// The SDK's one web downloader: every request of the SDK goes through it, and
// every subscriber hears every download (each filters by its data id).
class VantorDataDownloader : public engine::Component {
public:
    struct DownloadedData {
        std::string DataId;
        // The response body; empty on failure.
        std::vector<std::uint8_t> Data;
        bool Success = false;
    };

    engine::Signal<const DownloadedData&> OnDataDownloadCompleted;

    // Starts a GET of `url`; its result is raised under `dataId` in a later frame. The log names `shownUrl`
    // when one is given (an address that carries the app key is logged without it).
    void Download(const std::string& dataId, const std::string& url, const std::string& shownUrl = {});

protected:
    void onDestroy() override;

private:
    engine::Routine GetData(std::string dataId, std::string url, std::string shownUrl);

    std::vector<std::shared_ptr<engine::HttpRequest>> running_;
};

}  // namespace vantor
