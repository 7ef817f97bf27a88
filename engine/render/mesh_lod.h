#pragma once
// Levels of detail: coarser sets of a mesh's triangles over the same vertices,
// for meshes seen small (far away, or in the sun's coarse shadow map), and the
// choice among them by how large their error would show.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// A coarser set of a mesh's triangles, over the mesh's own vertices.
struct MeshLevel {
    std::vector<std::uint32_t> indices;  ///< three a triangle, as Mesh::indices
    float error = 0.f;                   ///< at most how far its surface lies from the mesh's, in the mesh's units
};

/// Meshes of fewer triangles have no levels of detail.
inline constexpr int kFewestTrianglesWithLevels = 64;

/// The coarser levels of `mesh`, each with about half the triangles of the one before and a larger
/// error, at most `maxLevels` of them; none for a mesh of fewer than `minTriangles` triangles. A level
/// is kept only when it takes away at least a quarter of the triangles of the one before (a mesh of
/// hard edges and seams soon cannot lose more without tearing: it has fewer levels).
std::vector<MeshLevel> simplifiedLevels(const Mesh& mesh, int maxLevels = 4, int minTriangles = kFewestTrianglesWithLevels);

/// The index of the coarsest level to draw: levels 1.. are those of `errors` (level 0 is the mesh
/// itself, of no error), each error in the mesh's units, the mesh shown `scale` times its size where
/// one pixel (or shadow-map texel) covers `unitsPerPixel` of the world. A level is taken when its error
/// covers at most `pixels` pixels.
int levelToDraw(const float* errors, int count, float scale, float unitsPerPixel, float pixels = 1.f);

/// Makes meshes' levels of detail on a thread of its own, so that the frame that first draws a mesh
/// does not wait for them. The levels depend only on the mesh, never on when they were made.
class MeshLevelMaker {
public:
    /// Starts the thread.
    MeshLevelMaker();
    /// Stops the thread; the levels not yet taken are dropped.
    ~MeshLevelMaker();
    MeshLevelMaker(const MeshLevelMaker&) = delete;
    MeshLevelMaker& operator=(const MeshLevelMaker&) = delete;

    /// Asks for the levels of `mesh` (kept alive until they are made); the ticket names them (never 0).
    std::uint64_t request(MeshPtr mesh);
    /// The levels asked for with `ticket`, waiting until they are made; empty for a ticket unknown,
    /// dropped or already taken.
    std::vector<MeshLevel> take(std::uint64_t ticket);
    /// Forgets `ticket`: its levels are not made, or let go once made.
    void drop(std::uint64_t ticket);
    /// The tickets asked for and not yet taken or dropped.
    std::size_t pending() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable work_, done_;
    std::deque<std::pair<std::uint64_t, MeshPtr>> queue_;             ///< waiting to be made, in order
    std::unordered_map<std::uint64_t, std::vector<MeshLevel>> made_;  ///< made, not yet taken
    std::uint64_t making_ = 0;                                         ///< the ticket being made (0: none)
    std::uint64_t tickets_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
