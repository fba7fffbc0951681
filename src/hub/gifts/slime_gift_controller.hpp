/*
 * Declares the controller behind both ends of a slime gift: choosing a box, bow and colours to
 * send, and showing a gift that was received. Both sides share the box window and the current
 * indices and colours, so whichever side is open works on the same selection. The sending steps
 * are tracked by sendState, while a received gift waits in an optional until it is dealt with. The
 * hooks at the end tie the controller to its component's life cycle.
 */
#pragma once

#include <optional>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "hub/gifts/gift.hpp"
#include "hub/gifts/gift_window_events.hpp"

namespace shell {
// Only handles to these classes are held here, so declaring them is enough and the header need not
// include their windows.
class CustomParticle;
}

namespace hub {
using namespace engine;

class SlimeGift_BoxUI;
class SlimeGift_GetGiftUI;
class SlimeGift_SendGiftUI;
class SlimeGiftRes;
class SlimeMaker;

enum class SlimeGift_SendState { None, ChooseBox, ChooseColorBox, ChooseRibbonBow, ChooseColorRibbon, Wait };

// Wraps the slime in hand and sends it as a link; takes such a link and unwraps it, over whatever is running.
class SlimeGiftController : public Single<SlimeGiftController> {
 public:
  static inline Event<> OnSendGiftInit;
  // These two are references to GiftWindow's events, not events of their own: subscribing here is
  // the same as subscribing there.
  static inline Event<>& OnGetGiftOpen = GiftWindow::OnGetGiftOpen;
  static inline Event<>& OnGetGiftClose = GiftWindow::OnGetGiftClose;

  Handle<SlimeGiftRes> res;
  Handle<SlimeMaker> slimeMaker;
  Handle<shell::CustomParticle> winParticles;
  Handle<Node> noConnectionPoppup, giftWarningPoppup;
  AudioClipPtr showBoxSound, slimeInBoxSound, closeBoxSound, pickColorSound, pickItemSound;

  // ---- The box, on both sides

  Handle<SlimeGift_BoxUI> curBoxUI;
  int index_curBox = 0, index_curBow = 0, index_curColorBox = 0, index_curColorRibbon = 0;
  Color curColorBox, curColorRibbon;

  void SelectRibbon(int index);
  void SelectColorBox(int index);
  void SelectColorRibbon(int index);
  void PlaySound(const AudioClipPtr& clip) const;
  void CloseConnectionPoppup() { SetPoppupShown(noConnectionPoppup, false); }
  void CloseGiftWarningPoppup() { SetPoppupShown(giftWarningPoppup, false); }

  // ---- Sending (gift_sending.cpp)

  Handle<SlimeGift_SendGiftUI> curSendUI;
  SlimeGift_SendState sendState = SlimeGift_SendState::None;
  Handle<Node> sendMainMenuButton, backButton;

  void ButtonSendGift();
  void SelectBox(int index);
  void SetSlimeFromMaker();
  void UpdateColors();
  void ApplyItem();
  void PrevItem();
  void ChangeState_Send(SlimeGift_SendState newState, bool isPrev);
  void ResetUI();
  void CloseSendUI();
  // Every link has an id of its own, and so is a new gift.
  void GenerateAndShareURL();
  void ShareGift();

  // ---- Receiving (gift_receiving.cpp)

  Handle<SlimeGift_GetGiftUI> curGetUI;
  Handle<Node> getMainMenuButton;
  // Empty stands for no gift; a default Gift could not be told from a real one.
  std::optional<Gift> currentRecievedGift;
  float savedTimeScale = 1;

  // A list that is no gift is logged and dropped.
  void GetRecievedGiftParameters(std::vector<std::string> inputParameters);
  void CheckForRecievedGift();
  bool GiftRecieved() const;
  void InitGetUI();
  void ResetGetSlimeUI();
  void GetGift();
  void GoToRecievedSlimeInInventory();
  // Feeds nine strings in where a link's list arrives, so the receiving side can be tried without
  // a link.
  void TestGetUI() { GetRecievedGiftParameters({"4", "7", "4", "6", "1", "31", "1", "32", "8"}); }
  void TestGetUI2() { GetRecievedGiftParameters({"3", "8", "3", "7", "2", "34", "2", "31", "5"}); }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void ReplaceBox(int index, Handle<Node> parent);
  void Decorate(int bow, int boxColor, int ribbonColor);
  void SetPoppupShown(Handle<Node> poppup, bool isShown);
  void ShowBackButton(bool isShown);
  void OnShortUrlFailed();
  void ResumeTime();

  bool isTimeStopped = false;
};

}  // namespace hub
