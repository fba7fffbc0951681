/*
 * Spares the drawing of dialogs that lie wholly under another of the same UIRoot. Covers join the
 * system's list when enabled and leave it when disabled. Each Layout first restores every listed
 * dialog, so that a frame is judged afresh, then runs Hide on the roots that show two or more.
 * Hide asks Covers about pairs of dialogs, stops drawing the panels of the hidden ones and hands
 * their dims to the next dialog drawn.
 */
#include "look/dialog_cover.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/system.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/placement.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace look {
namespace {

// A little under 1, so that a product of alphas which rounding leaves at 0.9995 still counts as
// opaque.
constexpr float kOpaque = 0.999f;

// In world space, so that widgets under different parents and scales can be compared.
Rect BoxOf(const Widget& widget) { return BoxAround(widget.LocalRect(), widget.node->LocalToWorld()); }

// Shared edges count as within: a card hides another of the same size in the same place.
bool IsWithin(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// A shown dialog as its root draws it this frame.
struct Drawn {
  DialogCover* cover;
  float alpha;     // what it inherits, with its own fading
  float dimAlpha;  // the dim's, with what it inherits
  bool isHidden = false;
};

}  // namespace

// Once a frame, after everything has moved and before drawing.
struct DialogCovers : System {
  std::vector<Handle<DialogCover>> shown;

  void Layout() override {
    // Empty handles go first, since the loop below dereferences each one.
    std::erase(shown, Handle<DialogCover>());
    std::map<UIRoot*, std::vector<DialogCover*>> byRoot;
    for (const Handle<DialogCover>& each : shown) {
      // Must come before Hide, which would otherwise read last frame's darkened colour as the
      // dialog's own dim.
      each->Restore();
      if (const auto root = each->node->GetInParents<UIRoot>()) byRoot[root.Peek()].push_back(each.Peek());
    }
    for (auto& [root, covers] : byRoot) {
      if (covers.size() > 1) Hide(*root);
    }
  }

 private:
  static void Hide(const UIRoot& root) {
    // The order matters: a dialog placed later is taken to be in front of those placed before it.
    const std::vector<Placement> placed = PlaceWidgets(root);
    // Each placement's dialog, the innermost that holds it.
    std::vector<DialogCover*> owners(placed.size(), nullptr);
    std::vector<Drawn> dialogs;
    for (size_t i = 0; i < placed.size(); ++i) {
      const Node& node = placed[i].widget ? *placed[i].widget->node : *placed[i].drawable->node;
      // Climbs from the node itself and stops at the first enabled cover, so the parts of a nested
      // dialog belong to that one and not to the outer one.
      for (const Node* at = &node; at && !owners[i]; at = at->Parent().Peek()) {
        if (const auto cover = at->Get<DialogCover>(); cover && cover->IsEnabled()) owners[i] = cover.Peek();
      }
      if (!owners[i]) continue;
      // A dialog is listed at its own node's placement. Its dimAlpha stays 0 unless its dim is
      // placed after that, as the search below finds only dialogs already listed.
      if (&node == owners[i]->node.Peek() && placed[i].widget) dialogs.push_back({owners[i], placed[i].alpha, 0});
      if (placed[i].widget == owners[i]->dim.Peek()) {
        const auto found = std::ranges::find(dialogs, owners[i], &Drawn::cover);
        if (found != dialogs.end()) found->dimAlpha = placed[i].alpha * owners[i]->dim->color.a;
      }
    }
    // Hidden: wholly under one in front, itself opaque.
    for (size_t b = 0; b < dialogs.size(); ++b) {
      for (size_t f = b + 1; f < dialogs.size() && !dialogs[b].isHidden; ++f) {
        dialogs[b].isHidden = Covers(dialogs[f], dialogs[b], placed);
      }
    }
    // Their dims go into the next one drawn, when it can take them: the same colour, not fading.
    std::vector<Drawn*> waiting;
    // The last dialog has none in front and so is never hidden: whatever waits always meets a
    // drawn dialog.
    for (Drawn& dialog : dialogs) {
      if (dialog.isHidden) {
        waiting.push_back(&dialog);
        continue;
      }
      if (waiting.empty()) continue;
      const Color dim = dialog.cover->dim->color;
      // If this fails, the waiting dialogs simply stay drawn, dims and all, since isDrawn is
      // cleared only below.
      const bool takes = dialog.alpha >= kOpaque && std::ranges::all_of(waiting, [&](const Drawn* hidden) {
                           return Vec3(hidden->cover->dim->color.Rgba()) == Vec3(dim.Rgba());
                         });
      if (takes) {
        // Multiplies what each dim lets through. Two dims of 0.68 let through 0.32 * 0.32, about
        // 0.10, so the one left is drawn at about 0.90.
        float clear = 1 - dialog.dimAlpha;
        for (Drawn* hidden : waiting) {
          clear *= 1 - hidden->dimAlpha;
          hidden->cover->node->Get<Panel>()->isDrawn = false;
        }
        dialog.cover->Darken(1 - clear);
      }
      waiting.clear();
    }
  }

  // True only if each placement inside the back dialog, bar its root node and its dim, falls
  // within the front card or title. Anything that can't be judged, such as a missing card, counts
  // as not covered.
  static bool Covers(const Drawn& front, const Drawn& back, const std::vector<Placement>& placed) {
    const DialogCover& f = *front.cover;
    const DialogCover& b = *back.cover;
    if (front.alpha < kOpaque || !f.card || f.card->color.a < kOpaque || !b.card) return false;
    const Rect card = BoxOf(*f.card);
    const std::optional<Rect> title = f.title ? std::optional(BoxOf(*f.title)) : std::nullopt;
    for (const Placement& each : placed) {
      const Node& node = each.widget ? *each.widget->node : *each.drawable->node;
      // Goes by ancestry, not by owner, so dialogs nested in the back one are tested too.
      if (!node.IsInside(b.node)) continue;
      if (each.drawable) return false;  // particles may fly anywhere
      const Widget* widget = each.widget;
      // The dim reaches far beyond any card, and Hide makes up for it.
      if (widget == b.dim.Peek() || &node == b.node.Peek()) continue;
      const Rect box = BoxOf(*widget);
      if (widget == b.card.Peek()) {
        if (!IsWithin(box, card)) return false;
      } else if (b.title && node.IsInside(b.title->node)) {
        // The badge and its parts are held against the front title, not the card; with no title in
        // front, they stay in sight.
        if (!title || !IsWithin(box, *title)) return false;
      } else if (!IsWithin(box, card)) {  // what lies on a card keeps clear of its round corners
        return false;
      }
    }
    return true;
  }
};

void DialogCover::OnEnable() { System::Use<DialogCovers>().shown.push_back(this); }

void DialogCover::OnDisable() {
  // Once off the list, Layout no longer restores this dialog, so it would keep a darkened dim when
  // shown again.
  Restore();
  if (auto* covers = System::Existing<DialogCovers>()) std::erase(covers->shown, Handle(this));
}

void DialogCover::Darken(float alpha) {
  // Only the first call saves the colour; a second one before Restore would save the darkened one.
  if (!isDarkened_) ownDim_ = dim->color;
  isDarkened_ = true;
  dim->color = ownDim_.WithAlpha(alpha);
}

// May be called when nothing was changed: the colour is put back only after a Darken, as ownDim_
// holds nothing of use before. isDrawn is set regardless, so a listed dialog's panel can't be kept
// undrawn from elsewhere.
void DialogCover::Restore() {
  if (const auto panel = node->Get<Panel>()) panel->isDrawn = true;
  if (dim && std::exchange(isDarkened_, false)) dim->color = ownDim_;
}

}  // namespace look
