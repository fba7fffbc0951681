#pragma once

#include "hub/slots/mssc_slot.hpp"

namespace shell {
class LoadLevelOnClickAsync;
}

namespace hub {

class MSSC_SlotUI;
class SlimeMaker;
class YoxSelect;

// The slots of all the games that take the player's slimes. It stays reachable from a game, which lies over the hub.
class MSSC : public Single<MSSC> {
 public:
  Handle<YoxSelect> yoxSelect;
  Handle<Node> blockUIObject;                                // swallows touches while a game loads
  Handle<Node> gamesContainer;                               // the window that offers the games
  Handle<shell::LoadLevelOnClickAsync> loadLevelAsync;       // a game, over the hub
  Handle<shell::LoadLevelOnClickAsync> loadLevelSlimeAsync;  // the hub afresh
  std::vector<Handle<MSSC_GameSlotsInfo>> gamesSlots;
  Handle<Node> slotUIProtoform;
  Handle<Node> mainSceneSlots;  // the panel for a game that has no free slot
  Handle<Node> mainSceneSlotsParent;

  Handle<MSSC_GameSlotsInfo> currentGame;
  int curGameIndex = -1;
  std::string currentGameName;
  // Blank until a slot is chosen; none when the game had no free one.
  std::optional<MSSC_Slot> currentSlot = MSSC_Slot{};

  void Init();
  // An unknown name is logged, leaves the current game as it is, and answers false.
  bool SetCurrentGame(const std::string& gameName);
  // Sends the slime in hand into the game, or else shows the panel.
  void TryOpenGame(const std::string& gameName, bool isFindEmptySlot);
  void SetAndPlaySlime();
  void LoadCurrentGame();
  // The player left the maker that the game sent them to: the game opens as its own button opens it, its slot empty.
  void ReturnToGame();
  void OnGameLoaded() { StartRoutine(WaitGameLoaded()); }
  void InstantiateSlotsUI(Handle<Node> parent);
  // Binds the views of a game's own shop.
  void InitSlots(const std::vector<Handle<MSSC_SlotUI>>& views);
  void UpdateGamesSlotsAfterDeleteInSelect(int deletedInSelectIndex);
  void PreviewContainer_BtnPlayInGame();
  void LoadSceneWithMaker();

  void OnCreate() override;
  void Start() override;

 private:
  Routine WaitGameLoaded();

  std::vector<Handle<MSSC_SlotUI>> slotsObjects;
};

class MSSC_BtnPlayGame : public Component {
 public:
  std::string gameName;

  void OnClick();
};

class MSSC_BtnCloseGamesWindow : public Component {
 public:
  void OnClick();
};

}  // namespace hub
