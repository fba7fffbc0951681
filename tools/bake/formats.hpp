#pragma once

#include "job.hpp"

// One planner for each format of assets/README.md. Each throws an Error at the first fault it finds.
namespace bake {

void PlanSvg(const Source& source, Jobs& jobs);
void PlanEmoji(const Source& source, Jobs& jobs);
void PlanTextures(const Source& source, Jobs& jobs);
void PlanSounds(const Source& source, Jobs& jobs);
void PlanPhrases(const std::vector<Source>& sources, Jobs& jobs);

}  // namespace bake
