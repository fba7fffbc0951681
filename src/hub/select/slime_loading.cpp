// The select screen's loaders: they dress the slime for a mode and open the play screen.

#include "economy/play_time/time_counter.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/play/lava.hpp"
#include "hub/play/slime_settings.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/current_game_screen.hpp"
#include "hub/select/ice_looks.hpp"
#include "hub/select/yox_select.hpp"
#include "shell/bases/standard_shader_utils.hpp"

namespace hub {
namespace {

// Turns a pick on the select screen into a slime on the play screen. The long LoadGame stores the
// mode and item, hides optional buttons and resets the backdrop, then has Dress put on the
// material and preset, adds floating items and ends in the short LoadGame, which opens the play
// screen. Dress needs itemIndex to be set and those resets to be done, because some modes show a
// button again or darken the backdrop. LoadGame_Mode4 dresses a player's own slime first and then
// takes the same road.
constexpr int kMaterialsPerCategory = 100;
constexpr int kRecolourableCategory = 0;
constexpr int kLavaCategory = 5;
constexpr int kCrystalCategory = 10;
// These materials of that category make up the first inner tab of the crystal slimes.
constexpr int kFirstGem = 30;
constexpr int kLastGem = 50;
constexpr int kCanvasPreset = 59;

}  // namespace

void YoxSelect::LoadGame(int _mode, int _itemIndex, int _settingsNum, bool useEmnission, int _itemsNum) {
  CurrentGameScreen::screen = GameScreens::DefaultGame;
  yoxGame->mode = _mode;
  Store::SetInt(YoxGame::kModeKey, _mode);
  itemIndex = _itemIndex;
  SetShown({yoxGame->btnChangeColor, btnDrawUI ? btnDrawUI->node : nullptr, btnUndo}, false);
  // OpenPhoto_Cor has already shown the two photo buttons, so a photo slime must not lose them
  // here.
  if (_mode != Mode::kPhoto) SetShown({btnSavePhoto, btnRePhoto, windowChangeTextureInSettings}, false);
  Camera::Main()->backgroundColor = kWhite;
  Dress(_mode, _settingsNum, useEmnission);
  AddItems(ItemsOfListCell(_itemsNum, SpawnCounts()));
  EnableGrids();
  LoadGame();
}

void YoxSelect::LoadGame() {
  // True for every index but 0, so also for the -1 of a player's own slime.
  yoxGame->Open(itemIndex != 0);
  StartRoutine(SelectContainer_Disable());
  if (const auto counter = economy::TimeCounter::Instance) {
    counter->ChangeType_Slime(fa_gameMode, fa_Category, fa_selectedItemIndex);
  }
}

void YoxSelect::Dress(int mode, int settingsNum, bool useEmission) {
  switch (mode) {
    case Mode::kSlimes: {
      // The index packs two numbers: 512 is material 12 of category 5, which also gets Lava.
      const int category = itemIndex / kMaterialsPerCategory;
      const InnerTab& tab = innerTabsSettings.at(kSlimeTabs).innerTab.at(category);
      Wear(tab.Material(itemIndex % kMaterialsPerCategory), settingsNum);
      if (category == kRecolourableCategory) SetShown({yoxGame->btnChangeColor}, true);
      if (category == kLavaCategory || useEmission) yoxGame->slimeObj->Add<Lava>();
      SetPlayTimeLabels("VemoSlime", tab.name, itemIndex);
      break;
    }
    case Mode::kPaint:
      Wear(material_Lizun_mode_3, kCanvasPreset);
      SetPlayTimeLabels("PaintSlime", "PaintSlime", -1);
      break;
    // LoadGame_Mode4 has put on material and preset before this runs, so only the labels are left
    // to set.
    case Mode::kUserSlime: SetPlayTimeLabels("UserSlime", "UserSlime", -1); break;
    case Mode::kPhoto:
      Wear(material_Lizun_mode_3, kCanvasPreset);
      SetPlayTimeLabels("PhotoSlime", "PhotoSlime", -1);
      break;
    case Mode::kVolume:
      Wear(LoadMaterial(resourceMaterialPath_mode_6 + materialNames_Lizun_mode_6.at(itemIndex)), settingsNum);
      SetPlayTimeLabels("Slime2", "Slime2", itemIndex);
      break;
    case Mode::kHalloween:
      Wear(LoadMaterial(resourceMaterialPath_mode_8 + materialNames_Lizun_mode_8.at(itemIndex)), settingsNum);
      Camera::Main()->backgroundColor = kBlack;
      yoxGame->slimeObj->Add<Lava>();
      SetPlayTimeLabels("SlimeHalloween", "SlimeHalloween", itemIndex);
      break;
    case Mode::kCrystal: {
      // The crystal materials are a category of the slime tabs, while the names reported below
      // come from kCrystalTabs.
      const InnerTab& materials = innerTabsSettings.at(kSlimeTabs).innerTab.at(kCrystalCategory);
      Wear(materials.Material(itemIndex % kMaterialsPerCategory), settingsNum);
      // Gems are reported by their place in their own tab: 35 becomes item 5 of the first tab,
      // while 51 stays 51 in the second.
      const bool isGem = itemIndex >= kFirstGem && itemIndex <= kLastGem;
      SetPlayTimeLabels("Slime10_crystals", innerTabsSettings.at(kCrystalTabs).innerTab.at(isGem ? 0 : 1).name,
                        isGem ? itemIndex - kFirstGem : itemIndex);
      break;
    }
    case Mode::kIce:
      Wear(LoadMaterial(resourceMaterialPath_mode_12 + materialNames_Lizun_mode_12.at(itemIndex)), settingsNum);
      // Looks and material names are parallel lists, so each ice material needs a look at the same
      // position.
      if (iceSettings) iceSettings->SetCurrentSettings(materialIndexes_Ice_mode_12.at(itemIndex));
      SetShown({iceScriptObject, frostButton}, true);
      SetPlayTimeLabels("IceSlime", "IceSlime", itemIndex);
      break;
  }
}

void YoxSelect::Wear(MaterialPtr material, int preset) {
  yoxGame->slimeRenderer->SetMaterial(std::move(material));
  SlimeSettings::Instance()->SetSettings(preset);
}

void YoxSelect::SetPlayTimeLabels(std::string gameMode, std::string category, int item) {
  fa_gameMode = std::move(gameMode);
  fa_Category = std::move(category);
  fa_selectedItemIndex = std::to_string(item);
}

ItemCounts YoxSelect::SpawnCounts() const {
  if (!maker) return {};
  return {maker->CurrentSettings().countSpawnItems2d, maker->CurrentSettings().countSpawnItems3d};
}

void YoxSelect::AddItems(const FloatingItems& items) {
  // With no batches the items already afloat stay, and SetItem is not called.
  if (!soc || items.batches.empty()) return;
  soc->SetItem(items.num, items.is2d, false);
  for (const int count : items.batches) soc->CreateObjects(count);
}

void YoxSelect::LoadGame_Mode4(int _texture, int _color, int _items, int _settings) {
  Wear(GetMaterialLizunWhiteMode4(_texture), _settings);
  // Asked for only after Wear, so that the dye goes into the new material and not the previous
  // slime's.
  if (const MaterialPtr material = yoxGame->slimeRenderer->OwnMaterial()) {
    maker->Dye(*material, _color);
    shell::StandardShaderUtils::ChangeRenderMode(*material, shell::StandardShaderUtils::BlendMode::Opaque);
  }
  // AddItems removes nothing, so the last slime's items have to go first, even when this slime has
  // none.
  if (soc) soc->ClearObjects();
  AddItems(ItemsOfUserSlime(_items, SpawnCounts()));
  // Preset and items are dealt with above: Dress ignores the 0 in this mode, and kNoItems stands
  // in for the item code already used.
  LoadGame(Mode::kUserSlime, -1, 0, false, kNoItems);
}

MaterialPtr YoxSelect::GetMaterialLizunWhiteMode4(int index) const {
  return LoadMaterial(resourcePath_mode_4_Materials + materialsNames_WhiteMode4.at(index));
}

SpritePtr YoxSelect::GetSpriteLizunWhiteMode4(int index) const {
  return LoadSprite(resourcePath_mode_4_Sprites + spritesNames_WhiteMode4.at(index));
}

}  // namespace hub
