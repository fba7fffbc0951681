/*
 * Turns a crumpled soft body into a smooth skin that can be drawn. Update flattens the vertices as
 * the eye sees them, averages the triangles onto a fixed grid, blurs that, presses the
 * fingerprints in and works out normals, texture coordinates and shades. The results stay in
 * `looks` until the next Update; UvAt and MeshFor only read them, so both show the body as it was
 * then. MeshFor samples them once more, on a mesh fitted to the pixels of one view. Heights grow
 * towards the viewer, against the body's z.
 */
#include "hub/slime/slime_surface.hpp"

#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/mesh.hpp"
#include "engine/render/view.hpp"
#include "hub/slime/soft_body.hpp"

namespace hub {
namespace {

constexpr int kLast = SlimeSurface::kSide - 1;
constexpr float kDepthShown = 0.8f;      // A press is shaded shallower, to keep its walls lit.
constexpr float kSwellHeight = 0.55f;    // The soft hills of a slime at rest.
constexpr float kWrinkleHeight = 0.42f;  // The strands of a stretched one.
constexpr float kBulgeHeight = 0.42f;    // What is pushed together has to go somewhere.
constexpr float kLipHeight = 0.5f;       // It wells up around a dent.
constexpr float kPrintRadius = 0.55f;    // In finger radii.
constexpr float kCreaseShare = 0.25f;
// The skin lies, enlarged to look the same, behind the deepest press: nothing afloat is cut by it.
constexpr float kSetBack = 7;
constexpr float kPixelBlock = 4;

// Indices beyond the border give the border cell, so blurs, slopes and interpolation need no
// special case at the edges.
int Cell(int x, int y) { return std::clamp(x, 0, kLast) + std::clamp(y, 0, kLast) * SlimeSurface::kSide; }

glm::vec2 RestUv(int i) {
  return glm::vec2(i % SlimeSurface::kSide, i / SlimeSurface::kSide) / static_cast<float>(kLast);
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

float Saturate(float value) { return std::clamp(value, 0.0f, 1.0f); }

float Noise(glm::vec2 at, float layer) { return stb_perlin_noise3(at.x, at.y, layer, 0, 0, 0); }

}  // namespace

// The body must be initialised already, as its rest positions set the number of corners and lumps.
// `halfBlurred` and `looks` take their size from `grid`, which therefore has to stay declared
// before them.
SlimeSurface::SlimeSurface(const SoftBody& body, float eyeDistance)
    : mesh(std::make_shared<engine::Mesh>()),
      size(body.xSize, body.ySize),
      eyeDistance(eyeDistance),
      corners(body.posOrig.size()),
      grid(kSide * kSide),
      halfBlurred(grid.size()),
      looks(grid.size()) {
  for (const glm::vec2 rest : body.posOrig) {
    // Shifting the lookup by a slower noise bends the hills. As all of this depends on the rest
    // position alone, the lumps travel with their vertices.
    const glm::vec2 bent = rest + 1.6f * glm::vec2(Noise(rest * 0.3f, 1.5f), Noise(rest * 0.3f, 7.5f));
    lumps.emplace_back(Noise(bent * glm::vec2(0.42f, 0.66f), 3.3f), Noise(rest * 1.9f, 5.4f));
  }
  Update(body);
}

void SlimeSurface::Update(const SoftBody& body, std::span<const Fingerprint> prints) {
  Project(body);
  // Rasterise only adds, so the sums of the last update have to go first.
  std::ranges::fill(grid, Sample{});
  for (std::size_t t = 0; t < body.triangles.size(); t += 3) {
    Rasterise(corners[body.triangles[t]], corners[body.triangles[t + 1]], corners[body.triangles[t + 2]]);
  }
  Resolve();
  Blur();
  // Between the two blurs: a print is softened once, the body's folds twice.
  for (const Fingerprint& print : prints) Press(print, kPrintRadius * body.fingerRadius);
  Blur();
  Shade();
}

void SlimeSurface::Project(const SoftBody& body) {
  const glm::vec2 restSpan = 2.0f * size / glm::vec2(body.slimeMaxX - 1, body.slimeMaxY - 1);
  for (int i = 0; i < std::ssize(corners); ++i) {
    const glm::vec3 pos = body.posNew[i];
    const float depth = pos.z - body.posOrig[i].z;
    float area = 1;
    float strain = 0;
    // The fixed vertices are the border of the sheet. All others have neighbours on four sides, so
    // the indices below stay in range.
    if (!body.vecData[i].isPermanentlyFixed) {
      const int row = body.slimeMaxX;
      const glm::vec2 across = glm::vec2(body.posNew[i + 1] - body.posNew[i - 1]) / restSpan.x;
      const glm::vec2 along = glm::vec2(body.posNew[i + row] - body.posNew[i - row]) / restSpan.y;
      // At rest `across` is (1, 0) and `along` is (0, 1), which gives area 1 and strain 0.
      // Stretched to double width, `across` is (2, 0): area 2, strain 1, and a thinness of 0.3.
      area = Cross(across, along);
      // Zero for a patch that is only turned or evenly swollen.
      strain = glm::length(glm::vec2(across.x - along.y, across.y + along.x));
    }
    // The lip is at its full height for depths from 0.4 to 0.6 and gone again at 1.6, so a deep
    // pit has no raised floor.
    const float lip = kLipHeight * Saturate(depth * 2.5f) * Saturate(1.6f - depth);
    const float height = -body.posOrig[i].z - kDepthShown * depth + kSwellHeight * lumps[i].x +
                         kWrinkleHeight * lumps[i].y * Saturate(strain * 0.7f) +
                         kBulgeHeight * std::clamp(1 - area, -0.5f, 1.0f) + lip;
    // What lies deeper looks smaller: seen from 9 away, a depth of 1 shrinks by 0.9. The lower
    // bound keeps the divisor positive and the enlargement at 2 or less.
    const float perspective = eyeDistance / std::max(eyeDistance + depth, eyeDistance / 2);
    corners[i] = {(glm::vec2(pos) * perspective / size + 0.5f) * static_cast<float>(kLast),
                  {{body.uvs[i], height, Saturate((area - 1) * 0.3f)}, {body.normals[i].x, body.normals[i].y, 0, 1}}};
  }
}

// Where layers overlap they are averaged, weighted by their area: a fold's edge, which has none,
// then fades in instead of jumping from one grid point to the next.
void SlimeSurface::Rasterise(const Corner& a, const Corner& b, const Corner& c) {
  const glm::vec2 ab = b.at - a.at;
  const glm::vec2 ac = c.at - a.at;
  const float area = Cross(ab, ac);
  // Turns away a triangle without area, or with one that is not finite, before the division below
  // could spread it over the grid.
  if (!std::isnormal(area)) return;
  const float weight = std::min(std::abs(area), 2.0f);
  const auto toGrid = [](glm::vec2 at) { return glm::ivec2(glm::clamp(at, 0.0f, static_cast<float>(kLast))); };
  // Rounds up for the low end and down for the high one: an extent from 3.2 to 5.7 visits the
  // points 4 and 5.
  const glm::ivec2 low = toGrid(glm::min(a.at, glm::min(b.at, c.at)) + 0.999f);
  const glm::ivec2 high = toGrid(glm::max(a.at, glm::max(b.at, c.at)) + 0.001f);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const glm::vec2 point = glm::vec2(x, y) - a.at;
      // Dividing by the signed area makes the shares positive inside a triangle of either winding,
      // so folded layers count as well.
      const float ofB = Cross(point, ac) / area;
      const float ofC = Cross(ab, point) / area;
      const float ofA = 1 - ofB - ofC;
      // The tolerance keeps points on a shared edge from slipping between two triangles. Such a
      // point may be counted twice, which the division by the summed weight evens out.
      if (std::min({ofA, ofB, ofC}) < -0.001f) continue;
      Sample& sum = grid[x + y * kSide];
      sum.skin += weight * (ofA * a.sample.skin + ofB * b.sample.skin + ofC * c.sample.skin);
      sum.crease += weight * (ofA * a.sample.crease + ofB * b.sample.crease + ofC * c.sample.crease);
    }
  }
}

// From here on the texture coordinate is kept as a shift, which blurring leaves true at the edges.
void SlimeSurface::Resolve() {
  for (std::size_t i = 0; i < grid.size(); ++i) {
    Sample& sample = grid[i];
    // A point that no triangle covered stays at zero: no shift of the texture, no height, no
    // thinness.
    if (sample.crease.w <= 0) continue;
    const float share = 1 / sample.crease.w;
    sample.skin = sample.skin * share - glm::vec4(RestUv(i), 0, 0);
    sample.crease *= share;
  }
}

// A round pit inside a welt, with the pattern pushed out of it.
void SlimeSurface::Press(const Fingerprint& print, float radius) {
  if (print.strength <= 0) return;
  for (int i = 0; i < std::ssize(grid); ++i) {
    const glm::vec2 away = ((RestUv(i) - 0.5f) * size - print.at) / radius;
    const float squared = glm::dot(away, away);
    // Three print radii out, the welt has faded to zero, so the cut leaves no step.
    if (squared >= 9) continue;
    const float fade = 1 - squared / 9;
    const float pit = print.strength * std::exp(-squared * (0.45f + 0.6f * squared));
    const float welt = print.strength * fade * fade * fade;
    // At full strength the centre sinks by 0.75, while 1.5 radii out the skin rises by about 0.23.
    // Each point shows texture from nearer the centre, which makes the pattern seem pushed
    // outwards.
    grid[i].skin += glm::vec4(-0.25f * pit * away * radius / size, 0.6f * welt - 1.35f * pit, 0);
  }
}

void SlimeSurface::Blur() {
  // Weights of a quarter, a half and a quarter, first along x, then along y: a lone spike of 1
  // keeps 0.25. The second buffer is needed so that no pass reads what it has already written.
  const auto pass = [](const std::vector<Sample>& from, std::vector<Sample>& to, int dx, int dy) {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const Sample& before = from[Cell(x - dx, y - dy)];
        const Sample& middle = from[x + y * kSide];
        const Sample& after = from[Cell(x + dx, y + dy)];
        to[x + y * kSide] = {0.25f * (before.skin + after.skin) + 0.5f * middle.skin,
                             0.25f * (before.crease + after.crease) + 0.5f * middle.crease};
      }
    }
  };
  pass(grid, halfBlurred, 1, 0);
  pass(halfBlurred, grid, 0, 1);
}

void SlimeSurface::Shade() {
  const glm::vec2 cell = size / static_cast<float>(kLast);
  const auto heightAt = [this](int x, int y) { return grid[Cell(x, y)].skin.z; };
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int i = x + y * kSide;
      const auto& [skin, crease] = grid[i];
      const glm::vec2 slope =
          glm::vec2(heightAt(x + 1, y) - heightAt(x - 1, y), heightAt(x, y + 1) - heightAt(x, y - 1)) / (2.0f * cell);
      // The skin faces the viewer along negative z and leans away from rising ground. A quarter of
      // the body's own normal keeps a trace of its creases.
      looks[i].normal = glm::normalize(glm::vec3(kCreaseShare * glm::vec2(crease) - slope, -1));
      looks[i].uv = RestUv(i) + glm::vec2(skin);

      const float around = heightAt(x - 3, y) + heightAt(x + 3, y) + heightAt(x, y - 3) + heightAt(x, y + 3);
      // Darkens what lies below its surroundings and, more weakly, what is low at all. A point at
      // -0.5 among neighbours at 0 gets 0.45 + 0.13 = 0.58, which leaves a red of 0.42.
      const float hollow = (around / 4 - skin.z) * 0.9f - skin.z * 0.26f;
      // The light comes from the upper left: whatever stands high on that side casts a shadow.
      const float blocked =
          Saturate(heightAt(x - 2, y + 2) - skin.z - 0.2f) + Saturate(heightAt(x - 3, y + 5) - skin.z - 0.5f);
      looks[i].shades = {1 - Saturate(hollow), 1 - Saturate(blocked * 0.6f), 1 - skin.w};
    }
  }
}

SlimeSurface::Look SlimeSurface::LookAt(glm::vec2 point) const {
  // Points outside the skin take the look of its edge. On the last grid line `low.x + 1` would be
  // 65, which Cell brings back to 64. The blended normal is not brought back to unit length.
  const glm::vec2 at = glm::clamp(point / size + 0.5f, 0.0f, 1.0f) * static_cast<float>(kLast);
  const glm::ivec2 low(at);
  const glm::vec2 part = at - glm::vec2(low);
  const auto mix = [](const Look& a, const Look& b, float t) {
    return Look{glm::mix(a.uv, b.uv, t), glm::mix(a.normal, b.normal, t), glm::mix(a.shades, b.shades, t)};
  };
  const auto row = [&](int y) { return mix(looks[Cell(low.x, y)], looks[Cell(low.x + 1, y)], part.x); };
  return mix(row(low.y), row(low.y + 1), part.y);
}

glm::vec2 SlimeSurface::UvAt(glm::vec2 point) const { return LookAt(point).uv; }

// A software driver shades a whole block of pixels for every triangle that touches it. A mesh whose cells are made of
// whole blocks spares it two fifths of its work.
const engine::MeshPtr& SlimeSurface::MeshFor(const engine::View& view, glm::vec3 eye) {
  // Seen from 9 away, a skin set back by 7 has to be 16/9 as large to cover the same view.
  const float enlarged = 1 + kSetBack / eyeDistance;
  const glm::mat4 rows = glm::transpose(view.viewProjection);
  // The first two rows of the matrix hold the zoom in x and y; their lengths are free of the
  // view's rotation.
  const glm::vec2 zoom{glm::length(glm::vec3(rows[0])), glm::length(glm::vec3(rows[1]))};
  const glm::vec2 halfSeen = (kSetBack + std::abs(eye.z)) / enlarged / zoom;
  const glm::vec2 corner = glm::vec2(eye) / enlarged - halfSeen;
  const glm::vec2 pixels(view.targetSize);
  const glm::vec2 pixel = 2.0f * halfSeen / pixels;
  // Rounds a grid cell up to whole blocks: 5.3 pixels become 8. The mesh is therefore never finer
  // than the grid.
  const glm::vec2 cellPixels = glm::ceil(size / static_cast<float>(kLast) / pixel / kPixelBlock) * kPixelBlock;
  Triangulate(glm::ceil(pixels / cellPixels));

  auto& positions = mesh->EditPositions();
  auto& normals = mesh->EditNormals();
  auto& uvs = mesh->EditUvs();
  auto& shades = mesh->EditColors();
  for (int y = 0, i = 0; y <= meshCells.y; ++y) {
    for (int x = 0; x <= meshCells.x; ++x, ++i) {
      // The last row and column end at the edge of the target, even where that cuts a cell short.
      // Vertices past the skin then collapse onto its border.
      const glm::vec2 seen = corner + glm::min(glm::vec2(x, y) * cellPixels, pixels) * pixel;
      const glm::vec2 point = glm::clamp(seen, -size / 2.0f, size / 2.0f);
      const Look look = LookAt(point);
      positions[i] = {point * enlarged, kSetBack};
      normals[i] = look.normal;
      uvs[i] = look.uv;
      shades[i] = {look.shades.r, look.shades.g, look.shades.b, 1};
    }
  }
  return mesh;
}

void SlimeSurface::Triangulate(glm::ivec2 cells) {
  // Remembers the new counts while comparing the old ones, so the topology is rebuilt only when
  // they change. MeshFor relies on exactly (x + 1) * (y + 1) vertices, stored row by row.
  if (cells == std::exchange(meshCells, cells)) return;
  const int row = cells.x + 1;
  mesh->Clear();
  for (int i = 0; i < row * (cells.y + 1); ++i) mesh->AddVertex({});
  mesh->EditColors().resize(mesh->Positions().size());
  for (int y = 0; y < cells.y; ++y) {
    for (int x = 0; x < cells.x; ++x) {
      const int a = x + y * row;
      mesh->AddQuad(a, a + row, a + row + 1, a + 1);
    }
  }
}

}  // namespace hub
