#include "minigames/match3/engine/profile.hpp"

#include <pugixml.hpp>
#include <sstream>

namespace match3 {

int User::BestScore(int level) const {
  const auto it = levels.find(level);
  return it == levels.end() ? 0 : it->second.bestScore;
}

std::string User::ToXml() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("user");
  root.append_attribute("sessionCount") = sessionCount;
  for (const auto& [number, s] : levels) {
    pugi::xml_node level = root.append_child("level");
    level.append_attribute("number") = number;
    level.append_attribute("bestScore") = s.bestScore;
    level.append_attribute("totalCount") = s.totalCount;
    level.append_attribute("successedCount") = s.successedCount;
    level.append_attribute("failedCount") = s.failedCount;
    level.append_attribute("escapedCount") = s.escapedCount;
  }
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

User User::FromXml(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return {};
  const pugi::xml_node root = document.child("user");
  if (!root) return {};
  User user;
  user.sessionCount = root.attribute("sessionCount").as_int();
  for (const pugi::xml_node level : root.children("level")) {
    LevelStatistic& s = user.levels[level.attribute("number").as_int()];
    s.bestScore = level.attribute("bestScore").as_int();
    s.totalCount = level.attribute("totalCount").as_int();
    s.successedCount = level.attribute("successedCount").as_int();
    s.failedCount = level.attribute("failedCount").as_int();
    s.escapedCount = level.attribute("escapedCount").as_int();
  }
  return user;
}

}  // namespace match3
