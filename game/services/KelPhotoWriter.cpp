/*
 * Saves photos on one worker thread so the caller does not wait for the disk. Write queues a job
 * and keeps its picture in `pending_` for readers, Run saves it and puts the outcome in
 * `finished_`, and TakeFinished hands the outcomes over once. One mutex guards this state. The
 * gallery is held by plain pointer and has to outlive its jobs.
 */
#include "game/services/KelPhotoWriter.h"

#include <utility>

#include "game/services/KelPhotoGallery.h"

KelPhotoWriter::~KelPhotoWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the worker could test its condition, miss the notification and
        // sleep on.
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker empties the queue before it stops: no photo is lost on quit.
    if (worker_.joinable()) worker_.join();
}

void KelPhotoWriter::Write(KelPhotoGallery& gallery, std::shared_ptr<const engine::Texture2D> picture,
                           std::string album, std::string fileName, std::string path) {
    {
        std::lock_guard lock(mutex_);
        // Must come before the moves below, which empty `picture` and `path`.
        pending_[path] = picture;
        queue_.push_back({&gallery, std::move(picture), std::move(album), std::move(fileName), std::move(path)});
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

std::shared_ptr<const engine::Texture2D> KelPhotoWriter::Pending(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = pending_.find(path);
    return it == pending_.end() ? nullptr : it->second;
}

void KelPhotoWriter::WaitForWrites() {
    std::unique_lock lock(mutex_);
    // `busy_` covers the job already taken off the queue but still being saved.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<KelPhotoWriter::Finished> KelPhotoWriter::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void KelPhotoWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, nothing left to write
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // The slow save runs unlocked so that Write and Pending are not held up.
        lock.unlock();
        const std::string written = job.gallery->SaveImage(*job.picture, job.album, job.fileName);
        const std::string error = written.empty() ? job.gallery->LastSaveError() : std::string();
        lock.lock();
        // Done under the same lock as the result below, so no caller finds the photo gone from
        // `pending_` with its outcome still absent.
        pending_.erase(job.path);
        finished_.push_back({job.path, !written.empty(), error});
        busy_ = false;
        idle_.notify_all();
    }
}
