// The flow round the boosters: picking one, the board's next wait playing it, paying for it from the player's items,
// and the shop that sells more.
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"
#include "minigames/match3/board_view.hpp"
#include "minigames/match3/dina_label.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/object_tag.hpp"
#include "shell/sound/sound_player.hpp"

namespace match3 {

void Match3Game::GiveBooster(ItemID item, int amount) {
  user.SetCount(item, Count(item) + amount);
  SaveUser();
  RefreshCounters();
  onBoosterBuy(static_cast<int>(item));
}

void Match3Game::SelectBooster(BoosterKind kind) {
  const BoosterInfo& info = BoosterOf(kind);
  if (!(info.multipleUse ? settings.mBoostersEnable : settings.sBoostersEnable)) return;
  if (booster_ || !board || !board->IsPlaying()) return;
  SendKeys("Booster Button Pressed", {fmt::format("ItemID:{}", ItemName(info.item))});
  if (Count(info.item) < 1) return OpenShop();
  selectedBooster_ = kind;
  StartLevel();  // picked on the boosters menu, it also starts the level
}

void Match3Game::StartLevel() {
  boosterSelected_ = true;
  ShowPage("Field");
}

void Match3Game::CancelBooster() {
  if (booster_) booster_->Cancel();
}

void Match3Game::TapCell(Int2 cell) {
  if (booster_) booster_->Tap(cell);
}

void Match3Game::FoldBoosters() {
  if (IsPickingCell() || !boosterPanelScript || !boosterPanelScript->IsOpen()) return;
  boosterPanelScript->ClosePanel();
}

void Match3Game::OpenShop() {
  if (!shopWindow) return;
  RefreshCounters();
  ShowPage("Store");  // a page tagged for an advertisement
}

// The board takes its input again as well as its time.
void Match3Game::CloseShop() { ShowPreviousPage(); }

void Match3Game::ResetBoosters() {
  booster_.reset();
  selectedBooster_.reset();
  boosterSelected_ = false;
  settings = {};
  if (boosterOverlay) boosterOverlay->SetActive(false);
  if (boosterPanelScript) boosterPanelScript->CloseAll();  // until the level starts
  if (shopButton) shopButton->SetActive(true);
  if (mapButton) mapButton->SetActive(true);
  LayOutBoosters();
}

void Match3Game::LayOutBoosters() {
  if (!board) return;
  for (const bool inMenu : {false, true}) {
    std::vector<const BoosterButton*> shown;
    for (const BoosterButton& button : boosterButtons) {
      const bool isOffered = button.inMenu == inMenu && Validate(BoosterOf(button.kind), board->Design());
      if (button.inMenu == inMenu) button.place->SetActive(isOffered);
      if (isOffered) shown.push_back(&button);
    }
    // Five fit the row under the board at full size, and two the menu; more stand closer and smaller.
    const int fit = inMenu ? 2 : 5;
    const float pitch = inMenu ? (std::ssize(shown) > fit ? 146.f : 240.f) : (std::ssize(shown) > fit ? 68.f : 100.f);
    const float scale = std::ssize(shown) > fit ? (inMenu ? 0.8f : 0.74f) : 1.f;
    for (int i = 0; i < std::ssize(shown); ++i) {
      shown[i]->place->SetLocalPosition({(static_cast<float>(i) - (std::ssize(shown) - 1) / 2.f) * pitch, 0, 0});
      shown[i]->place->SetLocalScale(scale);
    }
  }
}

BoosterPoints Match3Game::Points() const {
  if (!view) return {};
  // The tagged places of the scene, as the board sees them; a place the scene lacks stays at the board's corner.
  const auto at = [&](std::string_view tag) {
    const Handle<Node> place = ObjectTag::GetFirst(tag);
    return place ? view->ToBoard(Vec2(view->node->WorldToLocal() * Vec4(place->Position(), 1))) : Vec2(0);
  };
  return {.camera = view->ToBoard(Vec2(0, 60)), .bottomDeep = at("BottomDeep"), .movesCounter = at("MovesCounter")};
}

void Match3Game::StepBooster(float dt) {
  if (!board) return;
  if (!booster_ && selectedBooster_ && boosterSelected_ && board->Mode() == PlayingMode::Wait && !board->IsSwapping()) {
    const BoosterInfo& info = BoosterOf(*selectedBooster_);
    if (Count(info.item) < 1) {
      selectedBooster_.reset();
      return OpenShop();  // the "Store" page
    }
    if (!board->BeginBooster()) return;
    SendKeys("Booster Started", {fmt::format("ItemID:{}", ItemName(info.item))});
    booster_ =
        std::make_unique<BoosterRun>(*board, info.kind, static_cast<uint64_t>(Random::Range(1, 1 << 30)), Points());
    // The first message stays over the board while the booster plays; a surprise speaks as what it turned out to be.
    if (boosterMessage) boosterMessage->SetText(Phrase(BoosterPhraseKey(BoosterOf(booster_->Drawn()), "1message")));
    if (boosterOverlay) boosterOverlay->SetActive(true);
    if (boosterCancel) boosterCancel->SetActive(info.multipleUse);
    if (view && booster_->IsPicking()) view->Highlight(*board, booster_->Candidates());
    if (boosterPanelScript) boosterPanelScript->CloseAll();
    shell::PlaySound("BoosterStart");
  }
  if (!booster_) return;
  booster_->Step(dt);
  for (const std::string& sound : booster_->TakeSounds()) shell::PlaySound(sound);
  if (!booster_->IsPicking() && boosterCancel && boosterCancel->IsActiveSelf()) {
    // Picked: the cell can no longer be taken back. The ask goes with the cancel; the tornado says what it does.
    boosterCancel->SetActive(false);
    if (view) view->Unlight();
    const bool isMixing = booster_->Drawn() == BoosterKind::Tornado && !booster_->IsCanceled();
    if (boosterMessage && isMixing) {
      boosterMessage->SetText(Phrase(BoosterPhraseKey(BoosterOf(BoosterKind::Tornado), "mixing")));
    }
    if (boosterOverlay) boosterOverlay->SetActive(isMixing);
  }
  if (!booster_->IsDone()) return;
  if (boosterOverlay) boosterOverlay->SetActive(false);
  if (view) view->Unlight();
  if (booster_->IsPaid()) {
    const ItemID item = BoosterOf(booster_->Kind()).item;
    SendKeys("Booster Used", {fmt::format("ItemID:{}", ItemName(item))});
    user.SetCount(item, Count(item) - 1);
    SaveUser();
    RefreshCounters();
  }
  booster_.reset();
  selectedBooster_.reset();
  if (boosterPanelScript && board->IsPlaying() && !IsTutorialShown()) boosterPanelScript->ClosePanel();
}

void Match3Game::RefreshCounters() {
  ItemCounter::RefreshAll();  // the labels and masks that show items, the boosters' counts among them
}

}  // namespace match3
