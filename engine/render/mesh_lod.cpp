#include "engine/render/mesh_lod.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <utility>
#include <cstddef>

namespace engine {

std::vector<MeshLevel> simplifiedLevels(const Mesh& mesh, int maxLevels, int minTriangles) {
    std::vector<MeshLevel> levels;
    if (mesh.triangleCount() < minTriangles || mesh.vertices.empty()) return levels;
    const float* positions = &mesh.vertices.front().position.x;
    const std::size_t stride = sizeof(MeshVertex);
    // The simplifier's errors are shares of the mesh's size: this is that size.
    const float scale = meshopt_simplifyScale(positions, mesh.vertices.size(), stride);
    std::vector<std::uint32_t> out;
    std::size_t before = mesh.indices.size();
    for (int i = 0; i < maxLevels; ++i) {
        const std::size_t target = std::max<std::size_t>(before / 2 / 3 * 3, 3 * 8);
        out.resize(mesh.indices.size());
        float error = 0.f;
        // Each level is made from the mesh itself, so that its error is measured from the mesh.
        const std::size_t kept = meshopt_simplify(out.data(), mesh.indices.data(), mesh.indices.size(), positions,
                                                  mesh.vertices.size(), stride, target, 0.08f, 0, &error);
        if (kept == 0 || kept * 4 > before * 3) break;
        out.resize(kept);
        // The simplifier's error is an estimate from the planes of the mesh's faces; on a curved surface
        // the coarse triangles' middles sink up to some 1.7 times deeper (a sphere's levels, see the
        // tests): twice the estimate bounds it.
        levels.push_back({out, 2.f * error * scale});
        before = kept;
        if (kept / 3 < static_cast<std::size_t>(minTriangles)) break;
    }
    return levels;
}

int levelToDraw(const float* errors, int count, float scale, float unitsPerPixel, float pixels) {
    if (!(unitsPerPixel > 0.f) || !(scale > 0.f)) return 0;
    const float allowed = pixels * unitsPerPixel / scale;
    int level = 0;
    for (int i = 0; i < count && errors[i] <= allowed; ++i) level = i + 1;
    return level;
}

MeshLevelMaker::MeshLevelMaker() : thread_([this] { run(); }) {}

MeshLevelMaker::~MeshLevelMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    work_.notify_all();
    thread_.join();
}

std::uint64_t MeshLevelMaker::request(MeshPtr mesh) {
    std::uint64_t ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = ++tickets_;
        queue_.emplace_back(ticket, std::move(mesh));
    }
    work_.notify_one();
    return ticket;
}

std::vector<MeshLevel> MeshLevelMaker::take(std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    const auto waiting = [&] {
        return making_ == ticket ||
               std::any_of(queue_.begin(), queue_.end(), [&](const auto& job) { return job.first == ticket; });
    };
    done_.wait(lock, [&] { return !waiting(); });
    const auto it = made_.find(ticket);
    if (it == made_.end()) return {};
    std::vector<MeshLevel> levels = std::move(it->second);
    made_.erase(it);
    return levels;
}

void MeshLevelMaker::drop(std::uint64_t ticket) {
    std::lock_guard lock(mutex_);
    made_.erase(ticket);
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const auto& job) { return job.first == ticket; }),
                 queue_.end());
    // A ticket being made now is let go when it is done (see run).
    if (making_ == ticket) making_ = ~0ull;
}

std::size_t MeshLevelMaker::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + made_.size() + (making_ != 0 && making_ != ~0ull ? 1 : 0);
}

void MeshLevelMaker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto [ticket, mesh] = std::move(queue_.front());
        queue_.pop_front();
        making_ = ticket;
        lock.unlock();
        std::vector<MeshLevel> levels = simplifiedLevels(*mesh);
        mesh.reset();
        lock.lock();
        if (making_ == ticket) made_.emplace(ticket, std::move(levels));
        making_ = 0;
        done_.notify_all();
    }
}

}  // namespace engine
