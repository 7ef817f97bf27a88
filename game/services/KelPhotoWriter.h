#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

class KelPhotoGallery;

// Writes photos into the gallery on a worker thread, so that the PNG encoding
// and the durable write never hold up a frame. A photo waiting for its write
// keeps its picture here, so that screens can show it at once; destroying the
// writer waits for every pending write.
class KelPhotoWriter {
public:
    // A write the worker has finished; `written` is false when the gallery refused it.
    struct Finished {
        std::string path;
        bool written = false;
        // Why it was not written, when the gallery says.
        std::string error;
    };

    KelPhotoWriter() = default;
    KelPhotoWriter(const KelPhotoWriter&) = delete;
    KelPhotoWriter& operator=(const KelPhotoWriter&) = delete;
    ~KelPhotoWriter();

    // Queues the picture to be saved through `gallery` as `fileName` in `album`,
    // at `path` (the file the gallery will write). The gallery must outlive the write.
    void Write(KelPhotoGallery& gallery, std::shared_ptr<const engine::Texture2D> picture, std::string album,
               std::string fileName, std::string path);
    // The picture of a photo whose write has not finished; nullptr otherwise.
    std::shared_ptr<const engine::Texture2D> Pending(const std::string& path) const;
    bool IsPending(const std::string& path) const { return Pending(path) != nullptr; }
    // Blocks until every queued write has finished.
    void WaitForWrites();
    // The writes finished since the last call, oldest first.
    std::vector<Finished> TakeFinished();

private:
    struct Job {
        KelPhotoGallery* gallery = nullptr;
        std::shared_ptr<const engine::Texture2D> picture;
        std::string album, fileName, path;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::map<std::string, std::shared_ptr<const engine::Texture2D>> pending_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};
