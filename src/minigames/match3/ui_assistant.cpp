/*
 * Switches the match-three screen between pages by showing and hiding the panels found when it
 * starts. Every way of showing a page ends in `Show`, which may refuse, and which alone adds to
 * the history, tells the listeners, and sets the music and the time scale. Tags are brought to one
 * form as the object is made, so later questions about them need to convert just the tag asked
 * for.
 */
#include "minigames/match3/ui_assistant.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "minigames/match3/audio_assistant.hpp"
#include "minigames/match3/panel.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace match3 {

using namespace engine;

namespace {

std::string Normal(std::string_view tag) {
  std::string text(Trim(tag));
  // By way of unsigned char, because `toupper` is undefined for the negative values that a plain
  // char may hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool Lists(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

// Relies on the page's own tags being normalised already; " menu " then finds "MENU".
bool Page::HasTag(std::string_view tag) const { return Lists(tags, Normal(tag)); }

Vec2 UIAssistant::ScreenSize() { return kScreenSize; }

void UIAssistant::OnCreate() {
  for (Page& page : pages) {
    for (std::string& tag : page.tags) tag = Normal(tag);
  }
  screenSize = ScreenSize();
}

void UIAssistant::Start() {
  // The panels must be gathered before the default page is shown below, since `Show` walks this
  // list. Modules come on top of the panels under the assistant's own node.
  panels = node->GetAllInChildren<CPanel>(Inactive::Include);
  for (const Handle<Node>& module : UImodules) {
    if (!module) continue;
    for (const Handle<CPanel>& panel : module->GetAllInChildren<CPanel>(Inactive::Include)) panels.push_back(panel);
  }
  if (const Page* page = GetDefaultPage()) ShowPage(Page(*page), true);
}

void UIAssistant::OnDestroy() {
  onScreenResize.Clear();
  onShowPage.Clear();
}

void UIAssistant::Update() {
  const Vec2 size = ScreenSize();
  const Vec2 difference = size - screenSize;
  // The squared distance is compared, which spares a root; tiny rounding differences do not count
  // as a resize.
  if (difference.x * difference.x + difference.y * difference.y < 1e-10f) return;
  screenSize = size;
  onScreenResize.Raise();
}

const Page* UIAssistant::FindPage(std::string_view name) const {
  const auto page = std::ranges::find(pages, name, &Page::name);
  return page == pages.end() ? nullptr : &*page;
}

void UIAssistant::ShowPage(std::string_view name, bool immediate) {
  // A copy: a listener may change the list of pages.
  if (const Page* page = FindPage(name)) ShowPage(Page(*page), immediate);
}

void UIAssistant::ShowPage(const Page& page, bool immediate) { Show(page, immediate); }

bool UIAssistant::Show(const Page& page, bool immediate) {
  // Refused while a panel is still animating, so two pages never mix their transitions, and also
  // when the page is already the latest. A refusal changes nothing.
  if (CPanel::uiAnimation > 0) return false;
  if (!history.empty() && history.back().name == page.name) return false;
  if (pages.empty()) return false;
  history.push_back(page);
  if (std::ssize(history) > kHistoryLength) history.erase(history.begin());
  for (const Handle<CPanel>& panel : panels) {
    if (!panel) continue;
    const std::string& name = panel->node->name;
    // A panel the page lists is shown even if frozen; the freeze and the ignore list just keep a
    // panel from being hidden.
    if (Lists(page.panels, name)) {
      panel->SetVisible(true, immediate);
    } else if (!Lists(page.ignoring_panels, name) && !panel->freez) {
      panel->SetVisible(false, immediate);
    }
  }
  onShowPage.Raise(page);
  shell::AnalyticsEventer::AddLog("Show Page", {{"Page Name", page.name}});
  if (page.soundtrack != "-" && AudioAssistant::Instance) AudioAssistant::Instance->PlayMusic(page.soundtrack);
  if (page.setTimeScale) Time::SetScale(page.timeScale);
  return true;
}

void UIAssistant::ShowPreviousPage() {
  if (CPanel::uiAnimation > 0 || history.size() < 2) return;
  // A copy, since `Show` adds to the history and may move its elements.
  const Page previous = history[history.size() - 2];
  // Showing appends the page, so a history of A, B becomes A, B, A; dropping the last two leaves
  // A. If the page was refused, the history stays as it was.
  if (Show(previous, false)) history.erase(history.end() - 2, history.end());
}

const Page* UIAssistant::GetCurrentPage() const { return history.empty() ? GetDefaultPage() : &history.back(); }

const Page* UIAssistant::GetDefaultPage() const {
  const auto page = std::ranges::find_if(pages, &Page::default_page);
  return page == pages.end() ? nullptr : &*page;
}

Handle<CPanel> UIAssistant::FindPanel(std::string_view name) const {
  // Handles of panels that are gone are skipped. The first panel of that name wins.
  const auto panel = std::ranges::find_if(panels, [&](const Handle<CPanel>& p) { return p && p->node->name == name; });
  return panel == panels.end() ? Handle<CPanel>() : *panel;
}

void UIAssistant::SetPanelVisible(std::string_view name, bool visible, bool immediate) {
  if (const Handle<CPanel> panel = FindPanel(name)) panel->SetVisible(visible, immediate);
}

void UIAssistant::FreezPanel(std::string_view name, bool value) {
  if (const Handle<CPanel> panel = FindPanel(name)) panel->freez = value;
}

void UIAssistant::HideAll(bool immediate) {
  for (const Handle<CPanel>& panel : panels) {
    if (panel) panel->SetVisible(false, immediate);
  }
}

}  // namespace match3
