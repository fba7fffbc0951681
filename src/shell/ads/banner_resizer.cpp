/*
 * Keeps the strip behind a banner in step with AdSettings: its init event sizes and shows the
 * strip, its other event hides it.
 */
#include "shell/ads/banner_resizer.hpp"

namespace shell {

void BannerResizer::OnEnable() {
  AdSettings::OnAdsInitEvent.Add(this, &BannerResizer::Resize);
  AdSettings::OnAdsNotInitEvent.Add(this, &BannerResizer::Hide);
}

void BannerResizer::OnDisable() {
  AdSettings::OnAdsInitEvent.RemoveAll(this);
  AdSettings::OnAdsNotInitEvent.RemoveAll(this);
}

void BannerResizer::Start() {
  // Inactive nodes are searched too, so a strip saved switched off is still found.
  if (!banner) banner = node->GetInChildren<UISprite>(Inactive::Include);
  banner->color = bannerDefaultColor;
  adSettings = AdSettings::Instance;
  Hide();
}

void BannerResizer::Resize() {
  banner->size = Vec2(kScreenWidth, adSettings->BannerSize().y) + Vec2(heightOffset);
  DebugLog("Banner strip: {} x {}", banner->size.x, banner->size.y);
  banner->node->SetActive(true);
}

}  // namespace shell
