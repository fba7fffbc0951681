// The maker's collection: the records, and the shelves that show them.

#include "engine/ui/label.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/maker/user_slime.hpp"
#include "hub/select/current_game_screen.hpp"
#include "hub/select/yox_select.hpp"
#include "look/hints.hpp"
#include "shell/sound/sound_player.hpp"

namespace hub {
namespace {

void AddCopies(Handle<Node> original, Handle<Node> parent, int count) {
  for (int i = 0; i < count; ++i) Instantiate(original, parent);
}

}  // namespace

// Each record adds 0 or 1, the value of the two tests joined. Nothing is cached, so a sale or a
// gift shows in the next call without any counter to keep in step.
int SlimeMaker::GetCountUserSlimes() const {
  int count = 0;
  for (int number = SlimeRecords::Count() - 1; number >= 0; --number) {
    count += SlimeRecords::IsListed(number) && IsKnownSlime(SlimeRecords::Read(number));
  }
  return count;
}

bool SlimeMaker::IsCanMakeNewSlimesOrWarn() const {
  if (IsCanMakeNewSlimes()) return true;
  shell::PlaySound("deny");
  look::Toast(Phrase("maker/full"), look::Icon("jar"));
  return false;
}

// The braces follow the order of SlimeRecord's fields. Only the record's number and bigInt are set
// here: FinishSlime passes the look and the preset from the slime in hand, so those already agree.
void SlimeMaker::SaveNewSlime(const SlimeLook& look, int settings, int bigInt, int gift, int isVip) {
  currentIndexPP = SlimeRecords::Append({currentMakeMode, look, settings, bigInt, gift, isVip});
  currentBigInt = bigInt;
}

void SlimeMaker::SaveGiftedSlime(Gift& gift) {
  const int known = gift.FindRecord();
  SlimeRecord record = gift.AsRecord();
  record.makeMode = currentMakeMode;
  record.vip = SlimeRecords::Read(SlimeRecords::Find(record.look, record.settings, record.bigInt)).vip;
  // A gift that already has a record keeps its number, so taking it twice adds no second slime.
  // The number must be in the gift before the copy below, since OpenInPreview reads it from
  // lastGiftedSlime.
  gift.indexInSelect = known == SlimeRecords::kNone ? SlimeRecords::Append(record) : known;
  lastGiftedSlime = gift;
  // A new record gets a cell at the end of the list. A known one is only marked as existing again,
  // and then previewed.
  if (known == SlimeRecords::kNone) return AddSlimeInSelect(record, gift.indexInSelect);
  SlimeRecords::SetExists(known, true);
  OpenLastAddedSlimePreview();
}

void SlimeMaker::LoadUserSlimes(MakeMode makeMode) {
  // Set before anything else, because CurrentSettings and AddSlimeInSelect both go by it.
  currentMakeMode = makeMode;
  const SettingsForMakeMode& mode = CurrentSettings();
  const Handle<Node> list = mode.userSlimesParent;
  // Clears from the end, so the fixed children at the front keep their places. The destruction has
  // to be immediate: ChildCount must fall with each pass, or the loop would not end.
  while (list->ChildCount() > mode.firstIndexForDeleteChildrenInGrid) {
    list->Child(list->ChildCount() - 1)->DestroyImmediate();
  }
  AddCopies(mode.cupSlime_MakeNew_protoform, list, mode.countMakeNewProtoforms);

  int count = 0;
  for (int number = 0, total = SlimeRecords::Count(); number < total; ++number) {
    if (SlimeRecords::Read(number).makeMode != makeMode || !SlimeRecords::IsListed(number)) continue;
    SlimeRecords::Migrate(number);
    // Read again after Migrate, which is given just the number, so that the test and the cell see
    // whatever it changed.
    const SlimeRecord record = SlimeRecords::Read(number);
    // Kept, though: it may be from a later version that has more to choose from.
    if (!IsKnownSlime(record)) {
      Log::Warning("Slime {} has an unknown look, and is not listed", number);
      continue;
    }
    AddSlimeInSelect(record, number);
    ++count;
  }
  RebuildShelves(count);
  UpdateInventoryCountLabel(fmt::format("{}/{}", count, maxUserSlimes));
}

// Two to a shelf, and the first shelf is that of the sign and the empty jar.
void SlimeMaker::RebuildShelves(int slimeCount) {
  // For 5 slimes this gives 3 shelves and the first one, 4 in all, and 7 shadows: one for each
  // slime, one for the sign and one for the jar. With no slimes, one shelf and two shadows remain.
  yoxSelect->boards_parent->DestroyChildren();
  AddCopies(yoxSelect->select4_board, yoxSelect->boards_parent, (slimeCount + 1) / 2 + 1);
  yoxSelect->shadows_parent->DestroyChildren();
  AddCopies(yoxSelect->select4_shadow, yoxSelect->shadows_parent, slimeCount + 2);
}

void SlimeMaker::AddSlimeInSelect(const SlimeRecord& slime, int indexPP) {
  if (!CurrentGameScreen::CanOpenPreviewSlime()) return;
  const SettingsForMakeMode& mode = CurrentSettings();
  // Counted before the new cell joins the list. With 1 fixed child, 1 empty jar and 2 slimes there
  // are 4 children, so the next cell is "cell/2". This is the place on the shelves from 0, not the
  // record's number.
  const int position =
      mode.userSlimesParent->ChildCount() - mode.firstIndexForDeleteChildrenInGrid - mode.countMakeNewProtoforms;
  lastAddedUserSlime = Instantiate(mode.cupSlime_protoform, mode.userSlimesParent)->Get<UserSlime>();
  lastAddedUserSlime->node->name = fmt::format("cell/{}", position);
  lastAddedUserSlime->SetSlimeSettings(slime, indexPP);
}

void SlimeMaker::UpdateInventoryCountLabel(const std::string& text) { inventoryCountLabel->SetText(text); }

}  // namespace hub
