// The tuning of cracks, which is the same for every model, and their geometry.
#pragma once

#include <vector>

#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::CracksGeneration::Extensions::CrackExtensions {

inline float TOKEN_DEBUG_INITIAL_CRACK_FORCE = 40;  // of every press
inline float TOKEN_DEFAULT_CORE_FORCE_VALUE = 5;    // what the core itself absorbs
inline int TOKEN_DEFAULT_MIN_SECTORS_COUNT = 5;
inline int TOKEN_DEFAULT_MAX_SECTORS_COUNT = 10;  // never reached
inline float TOKEN_DEFAULT_CORE_CIRCLE_RADIUS = 70;
inline float TOKEN_DEFAULT_SECTOR_FRAGMENT_LENGTH = 15;
inline float TOKEN_MINIMAL_LINE_FORCE_VALUE = 5;
inline float TOKEN_MAXIMUM_LINE_FORCE_VALUE = 10;
inline float TOKEN_DEFAULT_LINE_LENGTH = 15;  // pixels of line for the minimal force
inline float TOKEN_MAX_PERCENTAGE_SUPERIORITY = 0.9f;

void UpdateCoreConstants(const CommonSettings& settings);

bool IsIntersected(const CrackCore& core, const CrackCore& other);
bool IsIntersected(const CrackCore& core, const CrackLine& line);
bool IsIntersected(const CrackLine& line, const CrackLine& other);

// Rising values that end near `sum`, each gap within half a step of an even share.
std::vector<int> GenerateValuesWithSum(int sum, int count);
// (0, radius), turned counter-clockwise.
Vec2 SphericalToCartesian(float radius, float degrees);
Vec2 Mean(const std::vector<Vec2>& points);
// Clockwise from +y, or the other way round if `isInverse`. Without a centre, about their mean.
std::vector<Vec2> SortVertices(std::vector<Vec2> points, Vec2 center, bool isInverse);
std::vector<Vec2> SortVertices(const std::vector<Vec2>& points, bool isInverse);
// Whether one length makes up nearly the whole sum; `id` is that one, or -1.
bool IsOneLineFarMoreLonger(const std::vector<float>& lengths, int& id);

// A spider's web between the spokes that run from `startPos` to the points. Throws if there are none.
std::vector<Segment> SplitCoreLines(const std::vector<Vec2i>& corePoints, Vec2i startPos);

}  // namespace RuzEroded::CracksGeneration::Extensions::CrackExtensions
