// The pages of the match-three screen: each a set of panels to show, the rest hidden unless the page leaves them be.
// The assistant shows one page at a time and keeps the history of those shown, so that the back key goes back a
// page; each page may change the music and set the game's time scale, and tells what it is by its tags.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace match3 {

class CPanel;

struct Page {
  std::string name;
  std::vector<std::string> panels;           // the panels it shows, by their nodes' names
  std::vector<std::string> ignoring_panels;  // those it leaves as they are
  std::string soundtrack = "-";              // the music's full name; "-" keeps what plays
  std::vector<std::string> tags;             // trimmed and upper-cased when the assistant is made
  bool default_page = false;
  bool setTimeScale = true;
  float timeScale = 1;

  bool HasTag(std::string_view tag) const;
};

class UIAssistant : public engine::Single<UIAssistant> {
 public:
  static constexpr int kHistoryLength = 100;
  // Raised when the screen's size changes, and when a page is shown. Both are emptied when the assistant goes.
  static inline engine::Event<> onScreenResize;
  static inline engine::Event<const Page&> onShowPage;
  // The screen whose size is watched.
  static engine::Vec2 ScreenSize();

  std::vector<engine::Handle<engine::Node>> UImodules;  // more places whose panels belong to it
  engine::Vec2 screenSize{0};
  std::vector<engine::Handle<CPanel>> panels;  // found as it starts
  std::vector<Page> pages;
  std::vector<Page> history;  // the latest last

  UIAssistant() { startOrder = -1; }  // its default page stands before any other starts

  void ShowPage(std::string_view name, bool immediate = false);
  void ShowPage(const Page& page, bool immediate);
  // Back to the page before, which then leaves the history with the one it replaces.
  void ShowPreviousPage();
  // The last shown, or the default page before any; null when there is neither.
  const Page* GetCurrentPage() const;
  const Page* GetDefaultPage() const;
  const Page* FindPage(std::string_view name) const;
  void SetPanelVisible(std::string_view name, bool visible, bool immediate = false);
  void FreezPanel(std::string_view name, bool value);
  void HideAll(bool immediate);
  engine::Handle<CPanel> FindPanel(std::string_view name) const;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Whether it was shown.
  bool Show(const Page& page, bool immediate);
};

}  // namespace match3
