/*
 * Builds the title and the offline notice that bonus pages share, and plays their bounce.
 */
#include "economy/bonuses/page_parts.hpp"

#include "engine/tween/sequence.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/panel.hpp"

namespace economy {

look::LabelView PageTitle(Handle<Node> page, const Text& text, look::Hue hue) {
  return look::Label(page, text, look::Style::Headline).Font(54).Outline(look::kSwatches[hue].lip).OneLine().At(0, 474);
}

look::GroupView OfflineNotice(Handle<Node> parent, std::string name) {
  const auto notice = look::Group(parent, std::move(name)).Hidden();
  notice->Add<Panel>();
  // Invisible for 0.3 seconds and solid after 0.5.
  AddTween<TweenAlpha>(notice, 0, 1, 0.2f)->delay = 0.3f;
  notice->Add<RestartTweensOnEnable>();
  return notice;
}

void Bounce(Handle<Node> node) {
  // Two bounces at once would fight over the scale. One cut short does no harm, as the new one
  // ends at 1.
  Sequence::KillAll(node);
  Sequence(node).RealTime().Then(ScaleTo(node, 1.12f, 0.08f)).Then(ScaleTo(node, 1, 0.6f, Ease::OutElastic));
}

}  // namespace economy
