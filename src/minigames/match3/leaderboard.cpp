/*
 * Builds the two templates of the leaderboard and fills a copied row with a player. The row
 * template carries every crown and a number label at once, and LeaderboardItem::Set removes those
 * that its place does not need. The invite's button calls Invite, which logs the press.
 */
#include "minigames/match3/leaderboard.hpp"

#include <fmt/format.h>

#include "engine/scene/templates.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace match3 {

using engine::Color;
using engine::kWhite;
using engine::Label;
using engine::Phrase;
using engine::UISprite;
using engine::Vec2;

namespace {

// Indexed by place from 0; the length of this list decides how many places are crowned.
constexpr Color kCrowns[] = {Color::Hex(0xffd23f), Color::Hex(0xd6dbe6), Color::Hex(0xe8a063)};
constexpr Color kOwnRow = Color::Hex(0xfff1c2);  // the player's own row stands out from the others'

}  // namespace

void LeaderboardInvite::Invite() { shell::AnalyticsEventer::AddLog("Invite Button Press"); }

// Meant for a fresh copy of the row, since the crowns and label destroyed here do not come back.
// Place 1 keeps crowns[1] and loses the other two and the label; place 3 loses all three crowns
// and shows "4".
void LeaderboardItem::Set(const Player& player, int place, int level) {
  node->name = fmt::format("leaders/{}", place);
  for (int i = 0; i < std::ssize(crowns); ++i) {
    if (i != place && crowns[i]) crowns[i]->Destroy();
  }
  if (place < std::ssize(crowns)) {
    placeLabel->node->Destroy();
  } else {
    placeLabel->SetText(fmt::format("{}", place + 1));
  }
  // Any player not marked fake gets the highlighted plate.
  plate->color = player.fake ? look::kWell : kOwnRow;
  avatar->sprite = look::Icon(player.avatar).sprite;
  nameLabel->SetText(player.name);
  nameLabel->node->name = fmt::format("leaders/name/{}", place);
  scoreLabel->SetText(fmt::format("{}", player.Score(level)));
  scoreLabel->node->name = fmt::format("leaders/score/{}", place);
}

void AddLeaderboardTemplates(Handle<Node> root, Content& content) {
  const Handle<Node> invite = engine::Templates::Create(root, "LeaderboardInvite");
  const Handle<LeaderboardInvite> inviting = invite->Add<LeaderboardInvite>();
  look::Button(invite, "leaders/invite_button", look::Green, look::Icon("letter"), Phrase("invite/button"))
      .Size(400, 80)
      .OnClick(inviting, &LeaderboardInvite::Invite);
  content.cItems.push_back({.item = invite, .path = "Leaderboard"});

  const Handle<Node> item = engine::Templates::Create(root, "LeaderboardItem");
  const Handle<UISprite> plate = look::Plate(item, {590, 86}, look::kWell).Corners(30).sprite;
  std::vector<Handle<Node>> crowns;
  // The crowns lie on one another, in the spot where the place label also stands, as Set leaves
  // just one of them all.
  for (const Color crown : kCrowns) {
    crowns.push_back(look::Picture(item, look::Icon("match3/people/crown"), 64).At(-248, 4).Tint(crown));
  }
  const Handle<Label> place = look::Label(item, "", look::Style::Title).Size(70, 50).At(-248, 0).label;
  look::Shape(item, "circle", Vec2(78), kWhite).At(-166, 0);
  const Handle<UISprite> avatar = look::Picture(item, look::Icon("match3/people/me"), 66).At(-166, 0).sprite;
  const Handle<Label> name = look::Label(item, "", look::Style::Body).Left().Size(220, 44).At(-112, 0).label;
  const Handle<Label> score = look::Label(item, "", look::Style::Title).Right().Size(170, 50).At(270, 0).label;
  // Set uses the plate, avatar and labels without a check, so each must be filled in here.
  item->Add<LeaderboardItem>([&](LeaderboardItem& row) {
    row.plate = plate;
    row.crowns = crowns;
    row.placeLabel = place;
    row.avatar = avatar;
    row.nameLabel = name;
    row.scoreLabel = score;
  });
  content.cItems.push_back({.item = item, .path = "Leaderboard"});
}

}  // namespace match3
