#pragma once

#include "engine/ui/ui_sprite.hpp"
#include "shell/ads/ad_settings.hpp"
#include "shell/bases/debug_lines.hpp"

namespace shell {

// The strip behind a banner. It shows only once AdSettings reports one, and so stays hidden.
class BannerResizer : public Persistent<BannerResizer>, public DebugLines {
 public:
  Handle<UISprite> banner;  // the first one below the node when absent
  Color bannerDefaultColor = kBlack;
  int heightOffset = 5;

  BannerResizer() { dntDestroyOnLoad = true; }

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Resize();
  void Hide() { banner->node->SetActive(false); }

  Handle<AdSettings> adSettings;
};

}  // namespace shell
