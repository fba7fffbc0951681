#include "engine/mesh/mesh_cut.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <span>

#include "engine/mesh/outline.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
namespace {

// Corners closer than this share of the mesh's size are one corner.
constexpr float kWeldShare = 1e-6f;
// A corner this near the plane lies on it, which keeps triangles along the cut from growing needle-thin.
constexpr float kSnapShare = 1e-4f;
// A piece thinner than this share of the mesh's size is not worth cutting off.
constexpr float kSliverShare = 1e-3f;

// Maps keys of 64 bits to numbers, for the edges of a mesh. A reference that it gives lasts until the next key.
class KeyTable {
 public:
  explicit KeyTable(size_t expected) { Resize(std::bit_ceil(std::max<size_t>(expected * 2, 16))); }

  // Adds the key with a value of 0 if it is new.
  int& operator[](uint64_t key) {
    size_t slot = SlotOf(key);
    while (keys_[slot] != key && keys_[slot] != kNone) slot = (slot + 1) & mask_;
    if (keys_[slot] == kNone) {
      if (2 * ++count_ > keys_.size()) {
        Resize(2 * keys_.size());
        return (*this)[key];
      }
      keys_[slot] = key;
      values_[slot] = 0;
    }
    return values_[slot];
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (size_t slot = 0; slot < keys_.size(); ++slot) {
      if (keys_[slot] != kNone) visit(keys_[slot], values_[slot]);
    }
  }

 private:
  static constexpr uint64_t kNone = ~uint64_t(0);

  size_t SlotOf(uint64_t key) const { return (key * 0x9E3779B97F4A7C15ull >> 17) & mask_; }

  void Resize(size_t slots) {
    std::vector<uint64_t> keys(slots, kNone);
    std::vector<int> values(slots);
    mask_ = slots - 1;
    count_ = 0;
    std::swap(keys, keys_);
    std::swap(values, values_);
    for (size_t slot = 0; slot < keys.size(); ++slot) {
      if (keys[slot] != kNone) (*this)[keys[slot]] = values[slot];
    }
  }

  size_t mask_ = 0, count_ = 0;
  std::vector<uint64_t> keys_;
  std::vector<int> values_;
};

uint64_t EdgeKey(uint32_t a, uint32_t b) { return uint64_t(std::min(a, b)) << 32 | std::max(a, b); }

struct Triangle {
  std::array<uint32_t, 3> corners;  // of the mesh
  int subMesh;
};

// A mesh checked for use, with its corners welded.
struct Solid {
  const Mesh& mesh;
  std::vector<uint32_t> pointOf;  // a vertex's welded corner
  std::vector<Vec3> points;       // welded corners
  std::vector<Triangle> triangles;
  float size = 0;  // the largest extent
  bool hasNormals = false, hasUvs = false, hasColors = false, hasExtras = false;

  uint32_t PointOf(const Triangle& triangle, int corner) const { return pointOf[triangle.corners[corner]]; }
};

CutOutcome Check(const Mesh& mesh) {
  const auto& positions = mesh.Positions();
  if (positions.empty() || !std::ranges::all_of(positions, IsFinite)) return CutOutcome::Invalid;
  bool hasTriangle = false;
  for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
    const Mesh::Indices& indices = mesh.Triangles(subMesh);
    if (indices.size() % 3 != 0) return CutOutcome::Invalid;
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= positions.size(); }))
      return CutOutcome::Invalid;
    hasTriangle |= !indices.empty();
  }
  return hasTriangle ? CutOutcome::Cut : CutOutcome::Invalid;
}

// Sorted along a slant, so that a flat face along an axis does not line all its corners up for the sweep.
void Weld(Solid& solid) {
  const auto& positions = solid.mesh.Positions();
  const Bounds bounds = solid.mesh.GetBounds();
  const Vec3 extent = bounds.Size();
  solid.size = std::max({extent.x, extent.y, extent.z});
  const float tolerance = solid.size * kWeldShare;

  constexpr Vec3 kSlant{0.8017837f, 0.5345225f, 0.2672612f};
  std::vector<std::pair<float, uint32_t>> order(positions.size());
  for (uint32_t i = 0; i < positions.size(); ++i) order[i] = {glm::dot(positions[i], kSlant), i};
  std::ranges::sort(order);

  constexpr uint32_t kUnset = ~0u;
  solid.pointOf.assign(positions.size(), kUnset);
  solid.points.clear();
  for (size_t first = 0; first < order.size(); ++first) {
    const auto [along, vertex] = order[first];
    if (solid.pointOf[vertex] != kUnset) continue;
    const uint32_t point = solid.points.size();
    solid.points.push_back(positions[vertex]);
    solid.pointOf[vertex] = point;
    for (size_t next = first + 1; next < order.size() && order[next].first - along <= 2 * tolerance; ++next) {
      const uint32_t other = order[next].second;
      const Vec3 apart = glm::abs(positions[other] - positions[vertex]);
      if (solid.pointOf[other] == kUnset && std::max({apart.x, apart.y, apart.z}) <= tolerance)
        solid.pointOf[other] = point;
    }
  }
}

// A cut gives the corners in one place the very same bits, so its pieces weld by a table. False where two places
// share a key, which leaves the sweep to do it.
bool WeldExactly(Solid& solid) {
  const auto& positions = solid.mesh.Positions();
  const Vec3 extent = solid.mesh.GetBounds().Size();
  solid.size = std::max({extent.x, extent.y, extent.z});
  KeyTable places(positions.size());
  solid.pointOf.resize(positions.size());
  solid.points.clear();
  for (size_t vertex = 0; vertex < positions.size(); ++vertex) {
    const Vec3 p = positions[vertex];
    const auto bits = [](float value) { return uint64_t(std::bit_cast<uint32_t>(value)); };
    const uint64_t key = (bits(p.x) << 32 | bits(p.y)) ^ (bits(p.z) * 0x9E3779B97F4A7C15ull);
    int& point = places[key == ~uint64_t(0) ? 0 : key];
    if (point == 0) {
      solid.points.push_back(p);
      point = solid.points.size();
    } else if (solid.points[point - 1] != p) {
      return false;
    }
    solid.pointOf[vertex] = point - 1;
  }
  return true;
}

bool IsClosed(const Solid& solid) {
  // Counts the ways an edge is run: from its lower corner in the low half, from its higher one in the high half.
  KeyTable runs(solid.triangles.size() * 3 / 2);
  for (const Triangle& triangle : solid.triangles) {
    for (int corner = 0; corner < 3; ++corner) {
      const uint32_t from = solid.PointOf(triangle, corner), to = solid.PointOf(triangle, (corner + 1) % 3);
      runs[EdgeKey(from, to)] += from < to ? 1 : 1 << 16;
    }
  }
  bool isClosed = true;
  runs.ForEach([&](uint64_t, int count) { isClosed &= count == (1 | 1 << 16); });
  return isClosed;
}

// A mesh that a cut has made is closed already, and need not be checked again.
CutOutcome Prepare(Solid& solid, bool isKnownClosed = false) {
  if (const CutOutcome outcome = Check(solid.mesh); outcome != CutOutcome::Cut) return outcome;
  const Mesh& mesh = solid.mesh;
  const size_t count = mesh.VertexCount();
  solid.hasNormals = mesh.Normals().size() == count;
  solid.hasUvs = mesh.Uvs().size() == count;
  solid.hasColors = mesh.Colors().size() == count;
  solid.hasExtras = mesh.Extras().size() == count;
  if (!isKnownClosed || !WeldExactly(solid)) Weld(solid);
  for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
    const Mesh::Indices& indices = mesh.Triangles(subMesh);
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Triangle triangle{{indices[i], indices[i + 1], indices[i + 2]}, subMesh};
      const uint32_t a = solid.PointOf(triangle, 0), b = solid.PointOf(triangle, 1), c = solid.PointOf(triangle, 2);
      if (a != b && b != c && c != a) solid.triangles.push_back(triangle);
    }
  }
  if (solid.triangles.empty()) return CutOutcome::Invalid;
  if (isKnownClosed) return CutOutcome::Cut;
  if (!IsClosed(solid)) return CutOutcome::Open;
  // A closed mesh whose faces look inwards would give pieces inside out.
  return SignedVolume(mesh) > 0 ? CutOutcome::Cut : CutOutcome::Invalid;
}

// One piece as it is built.
class Piece {
 public:
  Piece(const Solid& solid, int subMeshes) : solid_(solid), kept_(solid.mesh.VertexCount(), -1) {
    subMeshes_.resize(subMeshes);
  }

  uint32_t Keep(uint32_t vertex) {
    int& kept = kept_[vertex];
    if (kept < 0) {
      const Mesh& mesh = solid_.mesh;
      kept = Add(solid_.points[solid_.pointOf[vertex]], solid_.hasNormals ? mesh.Normals()[vertex] : Vec3(),
                 solid_.hasUvs ? mesh.Uvs()[vertex] : Vec2(), solid_.hasColors ? mesh.Colors()[vertex] : Color(),
                 solid_.hasExtras ? mesh.Extras()[vertex] : Vec4());
    }
    return kept;
  }

  // A new corner on the edge from one vertex towards another.
  uint32_t Between(uint32_t from, uint32_t to, float t, Vec3 position) {
    const Mesh& mesh = solid_.mesh;
    const auto mix = [&](const auto& list) { return LerpUnclamped(list[from], list[to], t); };
    return Add(position, solid_.hasNormals ? Normalized(mix(mesh.Normals())) : Vec3(),
               solid_.hasUvs ? mix(mesh.Uvs()) : Vec2(), solid_.hasColors ? mix(mesh.Colors()) : Color(),
               solid_.hasExtras ? mix(mesh.Extras()) : Vec4());
  }

  uint32_t Add(Vec3 position, Vec3 normal, Vec2 uv, Color color = {1, 1, 1, 1}, Vec4 extra = {}) {
    positions_.push_back(position);
    normals_.push_back(normal);
    uvs_.push_back(uv);
    if (solid_.hasColors) colors_.push_back(color);
    if (solid_.hasExtras) extras_.push_back(extra);
    return positions_.size() - 1;
  }

  void AddTriangle(uint32_t a, uint32_t b, uint32_t c, int subMesh) {
    subMeshes_[subMesh].insert(subMeshes_[subMesh].end(), {a, b, c});
  }

  MeshPtr Finish() {
    const auto mesh = std::make_shared<Mesh>();
    mesh->name = solid_.mesh.name;
    mesh->EditPositions() = std::move(positions_);
    mesh->EditNormals() = std::move(normals_);
    mesh->EditUvs() = std::move(uvs_);
    mesh->EditColors() = std::move(colors_);
    mesh->EditExtras() = std::move(extras_);
    for (int subMesh = 0; subMesh < int(subMeshes_.size()); ++subMesh)
      mesh->EditTriangles(subMesh) = std::move(subMeshes_[subMesh]);
    if (!solid_.hasNormals) mesh->RecalculateNormals();
    return mesh;
  }

 private:
  const Solid& solid_;
  std::vector<int> kept_;
  std::vector<Vec3> positions_, normals_;
  std::vector<Vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<Vec4> extras_;
  std::vector<Mesh::Indices> subMeshes_;
};

struct Depths {
  float negative = 0, positive = 0;  // how far the mesh reaches on either side
};

Depths DepthsOf(const std::vector<Vec3>& points, const CutPlane& plane) {
  Depths depths;
  for (const Vec3& point : points) {
    const float distance = plane.DistanceTo(point);
    depths.negative = std::max(depths.negative, -distance);
    depths.positive = std::max(depths.positive, distance);
  }
  return depths;
}

// The outlines that the cut leaves, as loops of corners on the plane. They run round the negative piece's cut face as
// its triangles would: laid out with x cross y along the normal, outlines run anticlockwise and holes clockwise.
class Section {
 public:
  explicit Section(size_t expected) : ids_(expected) {}

  // A point on an edge, or a corner that lies on the plane, named by `key`.
  uint32_t PointAt(uint64_t key, Vec3 position) {
    int& point = ids_[key];
    if (point == 0) {
      points_.push_back(position);
      point = points_.size();
    }
    return point - 1;
  }

  void AddRun(uint32_t from, uint32_t to) {
    if (from != to) runs_.push_back({from, to});
  }

  // A triangle that lies in the plane and faces the positive side. The negative piece keeps it, and the solid goes
  // on across the plane only round it: the cut faces leave it out. (The runs of the negative piece's triangles go
  // round it, and not round those that face the other way.)
  void AddFaceOnPlane(std::array<uint32_t, 3> corners) {
    for (int k = 0; k < 3; ++k) faceRuns_.push_back({corners[(k + 1) % 3], corners[k]});
  }

  const std::vector<Vec3>& Points() const { return points_; }

  using Run = std::array<uint32_t, 2>;

  // Round the cut face: a run and one the other way along the same edge lie between two faces, not round them.
  std::vector<Run> Runs() const {
    if (faceRuns_.empty()) return runs_;
    std::vector<Run> runs;
    NetRuns(runs_, faceRuns_).ForEach([&](uint64_t key, int count) {
      const uint32_t low = key >> 32, high = uint32_t(key);
      for (int i = 0; i < std::abs(count); ++i) runs.push_back(count > 0 ? Run{low, high} : Run{high, low});
    });
    return runs;
  }

  // Whether triangles, clockwise in the layout, fill exactly what the runs go round: then both pieces are closed.
  static bool Fills(const std::vector<Run>& runs, const std::vector<uint32_t>& triangles,
                    const std::vector<uint32_t>& pointOfCorner) {
    std::vector<Run> edges;
    edges.reserve(triangles.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      for (int k = 0; k < 3; ++k)
        edges.push_back({pointOfCorner[triangles[i + k]], pointOfCorner[triangles[i + (k + 1) % 3]]});
    }
    bool fills = true;
    NetRuns(runs, edges).ForEach([&](uint64_t, int count) { fills &= count == 0; });
    return fills;
  }

  std::vector<std::vector<uint32_t>> Loops(const std::vector<Run>& runs_) const {
    // Runs by the point they start from. A corner where outlines touch starts several.
    std::vector<uint32_t> starts(points_.size() + 1), order(runs_.size());
    for (const auto& run : runs_) ++starts[run[0] + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<uint32_t> filled(starts.begin(), starts.end() - 1);
    for (uint32_t i = 0; i < runs_.size(); ++i) order[filled[runs_[i][0]]++] = i;

    std::vector<bool> isUsed(runs_.size());
    std::vector<int> placeInChain(points_.size(), -1);
    std::vector<std::vector<uint32_t>> loops;
    const auto unusedFrom = [&](uint32_t point) -> int {
      for (uint32_t i = starts[point]; i < starts[point + 1]; ++i) {
        if (!isUsed[order[i]]) return order[i];
      }
      return -1;
    };
    for (uint32_t first = 0; first < runs_.size(); ++first) {
      if (isUsed[first]) continue;
      std::vector<uint32_t> chain = {runs_[first][0]};
      placeInChain[chain[0]] = 0;
      for (int run = first; run >= 0; run = unusedFrom(chain.back())) {
        isUsed[run] = true;
        const uint32_t to = runs_[run][1];
        if (const int place = placeInChain[to]; place >= 0) {
          // Back at a point of the chain: what lies after it is a loop of its own.
          loops.emplace_back(chain.begin() + place, chain.end());
          for (const uint32_t point : loops.back()) placeInChain[point] = -1;
          chain.resize(place);
        }
        placeInChain[to] = chain.size();
        chain.push_back(to);
      }
      // What is left did not close; the cut faces are checked for it.
      for (const uint32_t point : chain) placeInChain[point] = -1;
    }
    return loops;
  }

 private:
  // The runs along each edge, one way less the other.
  static KeyTable NetRuns(const std::vector<Run>& some, const std::vector<Run>& others) {
    KeyTable net(some.size() + others.size());
    for (const auto* list : {&some, &others}) {
      for (const auto& [from, to] : *list) {
        if (from != to) net[EdgeKey(from, to)] += from < to ? 1 : -1;
      }
    }
    return net;
  }

  KeyTable ids_;
  std::vector<Vec3> points_;
  std::vector<Run> runs_, faceRuns_;
};

struct Halves {
  MeshPtr negative, positive;
  bool isClosed = true;
};

// Splits a prepared solid that the plane crosses. Only the pieces asked for are built.
Halves Split(const Solid& solid, const CutPlane& plane, const CutOptions& options, bool wantsNegative,
             bool wantsPositive) {
  const float snap = solid.size * kSnapShare;
  std::vector<float> distances(solid.points.size());
  for (size_t point = 0; point < solid.points.size(); ++point) {
    const float distance = plane.DistanceTo(solid.points[point]);
    distances[point] = std::abs(distance) <= snap ? 0 : distance;
  }
  const auto isNegative = [&](uint32_t point) { return distances[point] < 0; };

  const int subMeshes = std::max(solid.mesh.SubMeshCount(), options.capSubMesh + 1);
  Piece negative(solid, subMeshes), positive(solid, subMeshes);
  Section section(64);

  // New corners on edges of the mesh, by the pair of vertices, so that seams stay seams: into `between` by 1 + index.
  KeyTable edgeCorners(solid.triangles.size());
  std::vector<std::array<uint32_t, 2>> between;
  struct Crossing {
    uint32_t negative, positive;  // corners of the pieces
    uint32_t point;               // of the section
  };
  const auto crossing = [&](uint32_t a, uint32_t b) -> Crossing {
    // From the vertex below the plane to the one above.
    if (!isNegative(solid.pointOf[a])) std::swap(a, b);
    const uint32_t low = solid.pointOf[a], high = solid.pointOf[b];
    const bool isOnCorner = distances[high] == 0;
    const float t = distances[low] / (distances[low] - distances[high]);
    const Vec3 position = isOnCorner ? solid.points[high] : LerpUnclamped(solid.points[low], solid.points[high], t);
    const uint32_t point =
        section.PointAt(isOnCorner ? uint64_t(1) << 63 | high : uint64_t(low) << 32 | high, position);
    int& slot = edgeCorners[EdgeKey(a, b)];
    if (slot == 0) {
      between.push_back({wantsNegative ? negative.Between(a, b, t, position) : 0,
                         wantsPositive ? positive.Between(a, b, t, position) : 0});
      slot = between.size();
    }
    return {between[slot - 1][0], between[slot - 1][1], point};
  };

  for (const Triangle& triangle : solid.triangles) {
    std::array<bool, 3> below;
    for (int corner = 0; corner < 3; ++corner) below[corner] = isNegative(solid.PointOf(triangle, corner));
    const int belowCount = below[0] + below[1] + below[2];
    const auto& [i, j, k] = triangle.corners;
    if (belowCount == 0 || belowCount == 3) {
      bool isNegative = belowCount == 3;
      const std::array points{solid.PointOf(triangle, 0), solid.PointOf(triangle, 1), solid.PointOf(triangle, 2)};
      if (!isNegative && distances[points[0]] == 0 && distances[points[1]] == 0 && distances[points[2]] == 0) {
        // A face in the plane is the piece's that it faces away from: it closes that piece where a cut face would.
        const Vec3 face = glm::cross(solid.points[points[1]] - solid.points[points[0]],
                                     solid.points[points[2]] - solid.points[points[0]]);
        isNegative = glm::dot(face, plane.normal) > 0;
        const auto onPlane = [&](uint32_t point) {
          return section.PointAt(uint64_t(1) << 63 | point, solid.points[point]);
        };
        if (isNegative) section.AddFaceOnPlane({onPlane(points[0]), onPlane(points[1]), onPlane(points[2])});
      }
      Piece& piece = isNegative ? negative : positive;
      if (isNegative ? wantsNegative : wantsPositive) {
        piece.AddTriangle(piece.Keep(i), piece.Keep(j), piece.Keep(k), triangle.subMesh);
      }
      continue;
    }
    // Turned so that the corner alone on its side comes first.
    int alone = 0;
    while (below[alone] == below[(alone + 1) % 3] || below[alone] == below[(alone + 2) % 3]) ++alone;
    const uint32_t a = triangle.corners[alone], b = triangle.corners[(alone + 1) % 3],
                   c = triangle.corners[(alone + 2) % 3];
    const Crossing ab = crossing(a, b), ca = crossing(c, a);
    const bool isAloneBelow = below[alone];
    // The section runs round the negative piece's cut face the way the piece's outline runs round the cut.
    if (isAloneBelow) {
      section.AddRun(ca.point, ab.point);
    } else {
      section.AddRun(ab.point, ca.point);
    }
    const auto add = [&](bool isBelow, auto build) {
      if (isBelow ? wantsNegative : wantsPositive) build(isBelow ? negative : positive, isBelow);
    };
    add(isAloneBelow, [&](Piece& piece, bool isBelow) {
      const uint32_t x = isBelow ? ab.negative : ab.positive, y = isBelow ? ca.negative : ca.positive;
      piece.AddTriangle(piece.Keep(a), x, y, triangle.subMesh);
    });
    add(!isAloneBelow, [&](Piece& piece, bool isBelow) {
      const uint32_t x = isBelow ? ab.negative : ab.positive, y = isBelow ? ca.negative : ca.positive;
      const uint32_t kb = piece.Keep(b), kc = piece.Keep(c);
      piece.AddTriangle(x, kb, kc, triangle.subMesh);
      piece.AddTriangle(x, kc, y, triangle.subMesh);
    });
  }

  // The cut face, laid out in the plane with x cross y along the normal.
  const Vec3 normal = plane.normal;
  const Vec3 across = std::abs(normal.x) < 0.6f ? kRight : kUp;
  const Vec3 u = Normalized(glm::cross(across, normal)), v = glm::cross(normal, u);
  const std::vector<Section::Run> runs = section.Runs();
  const std::vector<std::vector<uint32_t>> loops = section.Loops(runs);
  std::vector<std::vector<Vec2>> flat;
  std::vector<uint32_t> pointOfCorner;
  for (const std::vector<uint32_t>& loop : loops) {
    std::vector<Vec2>& corners = flat.emplace_back();
    for (const uint32_t point : loop) {
      const Vec3 position = section.Points()[point];
      corners.push_back({glm::dot(position, u), glm::dot(position, v)});
      pointOfCorner.push_back(point);
    }
  }
  const std::vector<uint32_t> cap = Outline::TriangulateRegion(flat);
  Halves halves;
  // The pieces are closed but for their cut faces, whatever rounding did along the plane.
  if (!Section::Fills(runs, cap, pointOfCorner)) return {.isClosed = false};
  const auto addCap = [&](Piece& piece, bool isBelow) {
    std::vector<uint32_t> corners(section.Points().size());
    for (size_t point = 0; point < corners.size(); ++point) {
      const Vec3 position = section.Points()[point];
      const Vec2 uv = Vec2(glm::dot(position, u), glm::dot(position, v)) * options.capUvScale;
      corners[point] = piece.Add(position, isBelow ? normal : -normal, uv);
    }
    // The triangles come clockwise in the layout, which faces the positive side away.
    for (size_t i = 0; i + 2 < cap.size(); i += 3) {
      const uint32_t x = corners[pointOfCorner[cap[i]]], y = corners[pointOfCorner[cap[i + 1]]],
                     z = corners[pointOfCorner[cap[i + 2]]];
      if (isBelow) {
        piece.AddTriangle(z, y, x, options.capSubMesh);
      } else {
        piece.AddTriangle(x, y, z, options.capSubMesh);
      }
    }
  };
  if (wantsNegative) {
    addCap(negative, true);
    halves.negative = negative.Finish();
  }
  if (wantsPositive) {
    addCap(positive, false);
    halves.positive = positive.Finish();
  }
  return halves;
}

// The cut faces go to a slot the mesh has, or to one of the next few: a slot far beyond would only make empty ones.
constexpr int kNewSlotsAtMost = 8;

bool ResolveOptions(const Mesh& mesh, CutOptions& options) {
  if (options.capSubMesh == CutOptions::kAfterOwn) options.capSubMesh = mesh.SubMeshCount();
  return options.capSubMesh >= 0 && options.capSubMesh < mesh.SubMeshCount() + kNewSlotsAtMost &&
         std::isfinite(options.capUvScale);
}

// One that leaves a solid a solid: it flattens nothing, and it is made of numbers.
bool IsSolidPlacement(const Mat4& placement) {
  const float determinant = glm::determinant(glm::mat3(placement));
  return std::isfinite(determinant) && std::abs(determinant) >= 1e-18f && std::isfinite(placement[3].x) &&
         std::isfinite(placement[3].y) && std::isfinite(placement[3].z);
}

bool Normalize(CutPlane& plane) {
  const float length = Length(plane.normal);
  if (!(length > 1e-12f) || !std::isfinite(length) || !std::isfinite(plane.offset)) return false;
  plane.normal /= length;
  plane.offset /= length;
  return true;
}

}  // namespace

const char* ToString(CutOutcome outcome) {
  switch (outcome) {
    case CutOutcome::Cut: return "cut";
    case CutOutcome::Missed: return "missed";
    case CutOutcome::Sliver: return "sliver";
    case CutOutcome::Open: return "open";
    case CutOutcome::Invalid: return "invalid";
    case CutOutcome::Failed: return "failed";
  }
  return "?";
}

MeshCut CutMesh(const Mesh& mesh, CutPlane plane, CutOptions options) {
  if (!Normalize(plane) || !ResolveOptions(mesh, options)) return {CutOutcome::Invalid};
  Solid solid{mesh};
  if (const CutOutcome outcome = Prepare(solid); outcome != CutOutcome::Cut) return {outcome};
  const Depths depths = DepthsOf(solid.points, plane);
  const float snap = solid.size * kSnapShare;
  if (depths.negative <= snap || depths.positive <= snap) return {CutOutcome::Missed};
  if (std::min(depths.negative, depths.positive) < solid.size * kSliverShare) return {CutOutcome::Sliver};
  const Halves halves = Split(solid, plane, options, true, true);
  if (!halves.isClosed) return {CutOutcome::Failed};
  return {CutOutcome::Cut, halves.negative, halves.positive, options.capSubMesh};
}

namespace {

// Cuts away, side by side, what of a placed mesh lies beyond the sides: each plane's positive side is outside.
MeshIntersection Clip(MeshPtr inside, std::vector<std::pair<CutPlane, CutOptions>> sides) {
  if (const CutOutcome outcome = Check(*inside); outcome != CutOutcome::Cut) return {outcome};
  const Vec3 extent = inside->GetBounds().Size();
  const float snap = std::max({extent.x, extent.y, extent.z}) * kSnapShare;
  // The sides that leave out the most go first, so that the others have less to cut.
  std::vector<std::pair<int, size_t>> order;
  for (size_t side = 0; side < sides.size(); ++side) {
    const CutPlane& plane = sides[side].first;
    const auto outside = std::ranges::count_if(inside->Positions(), [&](Vec3 p) { return plane.DistanceTo(p) > 0; });
    order.emplace_back(static_cast<int>(outside), side);
  }
  std::ranges::stable_sort(order, std::greater(), [](const auto& side) { return side.first; });

  bool isChecked = false;
  for (const auto& [outside, side] : order) {
    const auto& [plane, options] = sides[side];
    const Depths depths = DepthsOf(inside->Positions(), plane);
    if (depths.negative <= snap) return {CutOutcome::Missed};
    if (depths.positive <= snap && isChecked) continue;
    Solid solid{*inside};
    if (const CutOutcome outcome = Prepare(solid, isChecked); outcome != CutOutcome::Cut) return {outcome};
    isChecked = true;
    if (depths.positive <= solid.size * kSliverShare) continue;
    if (depths.negative < solid.size * kSliverShare) return {CutOutcome::Sliver};
    const Halves halves = Split(solid, plane, options, true, false);
    if (!halves.isClosed) return {CutOutcome::Failed};
    inside = halves.negative;
  }
  return {CutOutcome::Cut, inside};
}

MeshPtr Placed(const Mesh& mesh, const Mat4& placement) {
  MeshPtr placed = mesh.Clone();
  placed->blendShapes.clear();
  placed->Transform(placement);
  return placed;
}

}  // namespace

MeshIntersection IntersectBox(const Mesh& mesh, const Mat4& meshPlacement, const Mat4& boxPlacement,
                              CutOptions options) {
  if (!ResolveOptions(mesh, options) || !IsSolidPlacement(meshPlacement) || !IsSolidPlacement(boxPlacement))
    return {CutOutcome::Invalid};
  const glm::mat3 axes(boxPlacement);
  const glm::mat3 forNormals = glm::transpose(glm::inverse(axes));
  const Vec3 center = boxPlacement * Vec4(0, 0, 0, 1);
  std::vector<std::pair<CutPlane, CutOptions>> sides;
  for (int face = 0; face < 6; ++face) {
    Vec3 outwards(0);
    outwards[face / 2] = face % 2 ? 1.f : -1.f;
    CutPlane plane = CutPlane::Through(center + axes * (outwards * 0.5f), forNormals * outwards);
    if (!Normalize(plane)) return {CutOutcome::Invalid};
    sides.emplace_back(plane, options);
  }
  return Clip(Placed(mesh, meshPlacement), std::move(sides));
}

std::vector<ConvexSide> ConvexSides(const Mesh& convex, const Mat4& placement, int maxSides) {
  if (maxSides < 4 || Check(convex) != CutOutcome::Cut || !IsSolidPlacement(placement)) return {};
  const MeshPtr placed = Placed(convex, placement);
  const auto& positions = placed->Positions();
  // A mirroring placement turns the triangles' winding round.
  const float outwards = glm::determinant(glm::mat3(placement)) < 0 ? -1.f : 1.f;
  struct Face {
    Vec3 normal;
    float area;
    int subMesh;
  };
  std::vector<Face> faces;
  for (int subMesh = 0; subMesh < placed->SubMeshCount(); ++subMesh) {
    const Mesh::Indices& indices = placed->Triangles(subMesh);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
      const Vec3 doubled = glm::cross(b - a, c - a) * outwards;
      const float length = Length(doubled);
      if (length > 0 && std::isfinite(length)) faces.push_back({doubled / length, length / 2, subMesh});
    }
  }
  // The broadest faces lead, so that flat sides come out exact and only the rounding is merged.
  std::ranges::stable_sort(faces, std::greater(), &Face::area);

  struct Group {
    Vec3 lead;
    int subMesh;
  };
  std::vector<Group> groups;
  // Faces that turn less than this from a group's leader join it; it widens until the sides are few enough.
  for (float degrees = 2; degrees <= 90; degrees *= 1.5f) {
    const float within = std::cos(glm::radians(degrees));
    groups.clear();
    for (const Face& face : faces) {
      const auto group =
          std::ranges::find_if(groups, [&](const Group& group) { return glm::dot(group.lead, face.normal) >= within; });
      if (group != groups.end()) continue;
      groups.push_back({face.normal, face.subMesh});
      if (static_cast<int>(groups.size()) > maxSides) break;
    }
    if (static_cast<int>(groups.size()) <= maxSides) break;
  }
  if (static_cast<int>(groups.size()) > maxSides) return {};

  std::vector<ConvexSide> sides;
  for (const Group& group : groups) {
    // Along its leader, out to the farthest corner, so that all of the solid lies within every side.
    float offset = -INFINITY;
    for (const Vec3& p : positions) offset = std::max(offset, glm::dot(group.lead, p));
    sides.push_back({{group.lead, offset}, group.subMesh});
  }
  return sides;
}

MeshIntersection IntersectConvex(const Mesh& mesh, const Mat4& meshPlacement, std::span<const ConvexSide> sides,
                                 float capUvScale) {
  if (sides.empty() || !IsSolidPlacement(meshPlacement) || !std::isfinite(capUvScale)) return {CutOutcome::Invalid};
  std::vector<std::pair<CutPlane, CutOptions>> planes;
  for (const ConvexSide& side : sides) {
    CutPlane plane = side.plane;
    CutOptions options{.capSubMesh = side.subMesh, .capUvScale = capUvScale};
    if (!Normalize(plane) || !ResolveOptions(mesh, options)) return {CutOutcome::Invalid};
    planes.emplace_back(plane, options);
  }
  return Clip(Placed(mesh, meshPlacement), std::move(planes));
}

double SignedVolume(const Mesh& mesh) {
  const auto& positions = mesh.Positions();
  double sixTimes = 0;
  for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
    const Mesh::Indices& indices = mesh.Triangles(subMesh);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= positions.size()) continue;
      const glm::dvec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
      sixTimes += glm::dot(a, glm::cross(b, c));
    }
  }
  return sixTimes / 6;
}

bool IsClosed(const Mesh& mesh) {
  Solid solid{mesh};
  return Prepare(solid) == CutOutcome::Cut;
}

}  // namespace engine
